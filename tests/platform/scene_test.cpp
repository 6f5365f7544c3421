/*
 * Writes tiny scene files, opens them in a real Engine and checks what the loader refuses and how
 * time, taps, clips, layers and templates behave. Each test passes its XML to open, moves the
 * clock by hand with advance, and then reads the draw list or the names that the handlers left in
 * ran. Time stands still between calls to advance, so the expected positions and times are exact.
 */
#include <gmock/gmock.h>

#include "platform/asset_error.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/sdl/desktop.h"
#include "playtest/scratch_folder.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Runs the engine on a scene of a few lines, whose handlers A, B and Chain note when they ran.
class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    for (const char* part : {"pictures", "text", "sounds"}) {
      std::filesystem::create_directory_symlink(assetFolder() / part, assets.path() / part);
    }
    engine.emplace(Host{.assetFolder = assets.path(), .audio = silence, .listener = [](const Event&) {}},
                   [this](Engine& loading, std::string_view) { addHandlers(loading.scene()); });
  }

  void addHandlers(Scene& scene) {
    for (const std::string name : {"A", "B"}) {
      // Notes the handler's name with the engine's time in milliseconds, such as B12, so one
      // comparison checks both order and time.
      scene.addHandler(name, [this, name] { ran.push_back(name + std::to_string(engine->now().count())); });
    }
    scene.addHandler("Chain", [&scene] {
      // Both fall due at the same moment, so only the order of asking can put B before A.
      scene.callAfter(7ms, "B");
      scene.callAfter(7ms, "A");
    });
  }

  Scene& open(const std::string& body) {
    replaceFile(assets.path() / "scenes/Test.xml", "<scene>\n" + body + "</scene>");
    engine->openScene("Test");
    return engine->scene();
  }

  /// Where the first thing drawn is, from the middle of the screen.
  float xAfter(Milliseconds time) {
    // The time adds to that of earlier calls; it is not counted from the start of the scene.
    engine->advance(time);
    return engine->drawList().at(0).transform.origin.x - kScreen.centre().x;
  }

  ScratchFolder assets;
  AudioOutput silence;
  std::optional<Engine> engine;
  std::vector<std::string> ran;
};

TEST_F(SceneTest, MistakesStopTheLoadAndNameTheirLine) {
  // Each pair is a body with one mistake and the word that the message has to contain. All of them
  // run on one engine, so a failed load must leave it able to open the next scene.
  const char* const cases[][2] = {
      {R"(<object area="9 9" tap="Typo"/>)", "Typo"},
      {R"(<object picture="ui/typo"/>)", "ui/typo"},
      {R"(<object text="no.such" box="9 9"/>)", "no.such"},
      {R"(<sound is="S[0]" file="typo"/>)", "typo"},
      {R"(<object onShow="typo"/>)", "typo"},
      {R"(<object with="a[7]"/>)", "a[7]"},
      {R"(<use template="typo"/>)", "typo"},
      {R"(<object is="a[1]"/><object is="a[1]"/>)", "claimed twice"},
      {R"(<object hiden="true"/>)", "hiden"},
      {R"(<object at="1,2"/>)", "1,2"},
      {R"(<object at="${typo}"/>)", "typo"},
      {R"(<object><clip name="c"><track of="typo" x="1"/></clip></object>)", "typo"},
      {R"(<object></objct>)", "mismatch"},
  };
  for (const auto& [body, culprit] : cases) {
    EXPECT_THAT([&] { open(body); }, ThrowsMessage<AssetError>(AllOf(HasSubstr("Test.xml:2"), HasSubstr(culprit))));
  }
}

TEST_F(SceneTest, AskingForWhatTheSceneLacksThrows) {
  Scene& scene = open(R"(<object is="a[0]"/>)");
  EXPECT_THROW(scene.object({"a", 1}), AssetError);
  // The object is there and only the clip is missing; in the last check it is the text that is
  // missing.
  EXPECT_THROW(scene.playClip({"a", 0}, "typo"), AssetError);
  EXPECT_THROW(scene.restartTween("typo"), AssetError);
  EXPECT_THROW(scene.callAfter(1s, "Typo"), AssetError);
  EXPECT_THROW(scene.playSound({"S", 0}), AssetError);
  EXPECT_THROW(scene.setText({"a", 0}, "1"), AssetError);
}

TEST_F(SceneTest, StepsCountFromTheirDueTimeInOrderAndWaitInTheBackground) {
  open("").callAfter(5ms, "Chain");
  engine->setInBackground(true);
  engine->advance(1s);
  engine->setInBackground(false);
  // One step covers both stages. Chain is due at 5 and its calls at 5 + 7 = 12, not at 12 + 7, so
  // they still run within this step. The second spent in the background counts for nothing.
  engine->advance(12ms);
  EXPECT_THAT(ran, ElementsAre("B12", "A12"));
}

TEST_F(SceneTest, ATapGoesToTheTopmostObjectThatTakesTaps) {
  Scene& scene = open(R"(
    <object area="400 400" tap="A"/>
    <object at="100 0" scale="2" mask="100 50"><object area="100 100" tap="B"/></object>
    <object fill="#fff" size="900 900"/>
    <object inert="true"><object area="900 900" tap="B"/></object>
    <object is="cover" hidden="true" area="900 900" blocks="true"/>)");
  // The scaled mask shows 540 to 740 across and 910 to 1010 down, so this tap reaches B.
  engine->tap({560, 960});
  // Within B's area but below its mask, so the tap falls through to A. Neither the white square,
  // which takes no taps, nor the inert object on top stops it.
  engine->tap({560, 1030});
  EXPECT_THAT(ran, ElementsAre("B0", "A0"));
  EXPECT_EQ(engine->tapMap().reachableButtons().size(), 2);
  scene.setShown(scene.object({"cover"}), true);
  EXPECT_THAT(engine->tapMap().reachableButtons(), testing::IsEmpty());
}

TEST_F(SceneTest, ClipsPlayWhileHiddenKeepTheirLastPoseAndEndOneAnother) {
  Scene& scene = open(R"(
    <object is="box" at="10 0" fill="#fff" size="9 9" hidden="true">
      <clip name="slide" ease="linear" x="0:0 1000:100"><cue at="900" call="A"/></clip>
      <clip name="swing" ease="linear" loopFrom="100" x="0:-50 100:0 200:40 300:0"><cue at="200" call="B"/></clip>
      <clip name="dim" opacity="0.5"/>
    </object>)");
  scene.playClip({"box"}, "slide");
  engine->advance(250ms);
  scene.setShown(scene.object({"box"}), true);
  // 500 ms into the slide, 250 of them hidden: 50 along, plus 10 for the object's place.
  EXPECT_FLOAT_EQ(xAfter(250ms), 60);
  scene.playClip({"box"}, "dim");
  // Starting dim ends the slide halfway, yet the object stands at its final 100, plus 10. The
  // slide's cue at 900 is skipped, which is why A is missing from the list below.
  EXPECT_FLOAT_EQ(xAfter(500ms), 110);
  scene.playClip({"box"}, "swing");
  // The loop returns from 300 to 100, so 400 ms is the same as 200 ms, where x is 40. The cue is
  // passed twice, at 1200 and 1400.
  EXPECT_FLOAT_EQ(xAfter(400ms), 50);
  scene.playClip({"box"}, "dim");
  // Ending the swing leaves its last value, 0, so only the object's place remains.
  EXPECT_FLOAT_EQ(xAfter(1s), 10);
  EXPECT_THAT(ran, ElementsAre("B1200", "B1400"));
  EXPECT_EQ(engine->drawList(), (engine->advance(1s), engine->drawList())) << "a still scene needs no new frame";
}

TEST_F(SceneTest, WhatFadesOrShrinksIsOneLayerUntilItRests) {
  Scene& scene = open(R"(
    <template name="panel"><object fill="#fff" size="600 800"><object fill="#f00" size="100 100" at="0 -200"/>
      <clip name="fade_in" ease="linear" opacity="0:0 200:1"/>
      <clip name="fade_to_half" ease="linear" opacity="0:1 200:0.5"/>
      <clip name="shrink" ease="linear" scale="0:1 200:0.5"/>
      <clip name="swell" ease="linear" scale="0:1 200:1.5"/>
      <clip name="breathe" loop="true" opacity="0:1 100:0.5 200:1"/>
    </object></template>
    <use template="panel" is="panel"/>
    <use template="panel" is="wide" size="2000 100"/>
    <object is="lamp" fill="#fff" size="50 50"><clip name="fade_in" ease="linear" opacity="0:0 200:1"/></object>)");
  const DrawList resting = engine->drawList();
  // The first panel gives the first two sprites, the sheet and the square on it.
  const DrawList panel(resting.begin(), resting.begin() + 2);
  const struct {
    const char* object;
    const char* clip;
    // The scale expected halfway through the clip, or nothing where no layer may appear: for a
    // clip that grows or loops, for an object with a single sprite, and for one 2000 wide, more
    // than the screen.
    std::optional<float> layerScale;
  } cases[] = {
      {"panel", "fade_in", 1},          {"panel", "fade_to_half", 1},       {"panel", "shrink", 0.75F},
      {"panel", "swell", std::nullopt}, {"panel", "breathe", std::nullopt}, {"lamp", "fade_in", std::nullopt},
      {"wide", "shrink", std::nullopt},
  };
  for (const auto& [object, clip, layerScale] : cases) {
    scene.playClip({object}, clip);
    engine->advance(100ms);
    const DrawList fading = engine->drawList();
    const auto layer = std::ranges::find_if(fading, [](const Sprite& sprite) { return !sprite.layer.empty(); });
    EXPECT_EQ(layer != fading.end(), layerScale.has_value()) << object << ' ' << clip;
    if (layer != fading.end() && layerScale) {
      // The sprites inside are the same as at rest, with the clip's change held by the layer
      // alone, so they stay equal from frame to frame.
      EXPECT_EQ(layer->layer, panel) << "its pieces at rest, " << clip;
      EXPECT_EQ(layer->transform.scale, (Vec2{*layerScale, *layerScale})) << clip;
      EXPECT_EQ(layer->transform.apply(kScreen.centre()), kScreen.centre()) << "about its pivot, " << clip;
    }
    engine->advance(1s);
    EXPECT_TRUE(std::ranges::all_of(engine->drawList(), [](const Sprite& sprite) { return sprite.layer.empty(); }))
        << object << ' ' << clip << " at rest";
    // Clears what the clip left, such as half opacity, so that the next case starts from the
    // resting pose.
    scene.object({object}).pose = {};
  }
  scene.playClip({"panel"}, "fade_in");  // ends the loop
  engine->advance(1s);
  EXPECT_EQ(engine->drawList(), resting);
}

TEST_F(SceneTest, AShowClipStartsAgainWheneverAParentBringsItOnScreen) {
  Scene& scene = open(R"(
    <object is="lead"/>
    <object with="lead"><object fill="#fff" size="9 9"><clip ease="linear" x="0:0 100:100"/></object></object>)");
  EXPECT_FLOAT_EQ(xAfter(1s), 100);
  scene.setShown(scene.object({"lead"}), false);
  EXPECT_THAT(engine->drawList(), testing::IsEmpty());
  scene.setShown(scene.object({"lead"}), true);
  // The clip had come to rest at 100. Showing lead again starts it from 0 although its own object
  // was never hidden itself, so 30 ms gives 30.
  EXPECT_FLOAT_EQ(xAfter(30ms), 30);
}

TEST_F(SceneTest, TemplatesTakeVariablesOverridesAndChildren) {
  // Each n goes with the x in the same place, so lamp 2 stands at 40 instead of the template's own
  // 1 1. The child given to use lands in the slot inside glass. The last object must be left out
  // by its condition, or a[1] would be claimed twice and the load would throw.
  Scene& scene = open(R"(
    <template name="lamp" n="0"><object is="a[${n}]" at="1 1"><object name="glass"><slot/></object></object></template>
    <each n="1..2" x="30 40"><use template="lamp" n="${n}" at="${x} 0"><object is="b[${n}]"/></use></each>
    <object is="a[1]" if="${debug}"/>)");
  EXPECT_EQ(scene.object({"a", 2}).place.origin, (Vec2{40, 0}));
  EXPECT_EQ(scene.object({"b", 1}).parent, scene.object({"a", 1}).find("glass"));
}

}  // namespace
}  // namespace perigee
