#include "core/scene_names.h"
#include "platform/sdl/camera.h"
#include "support/game_test.h"
#include "support/progress.h"

// Checks that hold for every scene as a whole.
namespace perigee {
namespace {

class WholeSceneTest : public GameTest, public testing::WithParamInterface<std::string_view> {
 protected:
  WholeSceneTest() { load(GetParam()); }

  std::vector<std::string> handlerNames() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : engine().scene().handlers()) names.push_back(name);
    std::ranges::sort(names);
    return names;
  }

  void callEveryHandlerFrom(const State& progress) {
    for (const std::string& name : handlerNames()) {
      if (GetParam() == kGameScene) state() = progress;
      ASSERT_NO_THROW(call(name)) << name;
      ASSERT_NO_THROW(wait(100ms)) << name;
      if (engine().scene().name() != GetParam()) load(GetParam());
    }
    wait(10s);
    if (engine().scene().name() != GetParam()) load(GetParam());
  }
};

/// A misspelt step, clip, tween or element throws, so this finds it before a player does.
TEST_P(WholeSceneTest, EveryHandlerFindsWhatItNames) {
  callEveryHandlerFrom({});
  if (GetParam() != kGameScene) return;
  for (int level = 0; level <= 4; ++level) callEveryHandlerFrom(poweredModule(level));
  State everything = poweredModule(4);
  for (const SaveField& field : allFields(everything)) {
    if (bool* const* flag = std::get_if<bool*>(&field.value)) **flag = true;
  }
  callEveryHandlerFrom(everything);
}

TEST_P(WholeSceneTest, EveryTextFitsItsBoxAndItsFontInEveryLanguage) {
  EXPECT_THAT(findMisfits(engine()), testing::IsEmpty());
}

/// Its size as the scene has laid it out, whatever clips are doing.
Vec2 restingScale(const SceneObject& object) {
  const Vec2 outer = object.parent == nullptr ? Vec2{1, 1} : restingScale(*object.parent);
  return {outer.x * std::abs(object.place.scale.x), outer.y * std::abs(object.place.scale.y)};
}

TEST_P(WholeSceneTest, EveryButtonIsLargeEnoughForAFinger) {
  engine().scene().content().root->forEach([](const SceneObject& object) {
    if (object.handlers.empty() || object.handlers.front().starts_with("PushButton_Xdebug")) return;
    const Vec2 scale = restingScale(object);
    EXPECT_GE(std::min(object.tapArea->width() * scale.x, object.tapArea->height() * scale.y), 143.5F)
        << object.handlers.front();
  });
}

TEST_P(WholeSceneTest, EveryTextIsLargeEnoughToRead) {
  engine().scene().content().root->forEach([](const SceneObject& object) {
    if (!object.caption) return;
    EXPECT_GE(static_cast<float>(object.caption->size) * restingScale(object).y, 35.5F)
        << object.caption->key << object.caption->value << " in " << object.parent->name;
  });
}

INSTANTIATE_TEST_SUITE_P(Scenes, WholeSceneTest,
                         testing::Values(kTitleScene, kGameScene, kEndingScenes[0], kEndingScenes[1], kEndingScenes[2]),
                         [](const auto& scene) { return std::string(scene.param); });

}  // namespace
}  // namespace perigee
