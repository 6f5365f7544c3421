/*
 * Checks the outside of the module: fitting loose pieces, the signs on what cannot be used yet,
 * and the two dark hatches that need the lantern. Tests put a State in place, arrive in an area
 * without flying there, tap, and then compare the flags, the elements on view and the times of the
 * sounds. Loose pieces belong to an area's own array, such as map2_4, and turn into elements of
 * map2_SAM once they are fitted. The fixture for the hatches builds on the general one and adds a
 * common start in area 5.
 */
#include "core/flag_families.h"
#include "core/lock_panel.h"
#include "core/room_display.h"
#include "platform/draw_list.h"
#include "support/dials.h"
#include "support/game_test.h"
#include "support/progress.h"

namespace perigee {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Exterior : public GameTest {
 protected:
  /// Puts the character into an area, as if it had just flown there.
  void arriveIn(int area) {
    // Sets by hand what a flight would have left behind; area 8 becomes MapNo 28. The area's own
    // check runs before DisplayMap, and the events of both are dropped so that a test sees just
    // what it causes itself.
    state().inSpace = true;
    state().ActivityLimit = 3;
    state().MapNo = 20 + area;
    call("map2_" + std::to_string(area) + "_FloatDebCheck");
    DisplayMap(game());
    takeEvents();
  }

  // Checks both sides of the limit. One millisecond before `time` nothing can be tapped and the
  // arrows are hidden; at `time` the blocker is gone and the arrows are back. With 3 s that means
  // 2999 and 3000 ms.
  void expectInputHeldFor(std::string_view button, Milliseconds time) {
    tap(button);
    wait(time - 1ms);
    EXPECT_THAT(buttons(), testing::IsEmpty()) << button;
    EXPECT_FALSE(shown(kOutsideArrows)) << button;
    wait(1ms);
    EXPECT_FALSE(shown(kRoomBlocker)) << button;
    EXPECT_TRUE(shown(kOutsideArrows)) << button;
  }

  /// How many times `element` and what it holds draw the picture now.
  int drawnIn(Element element, std::string_view picture) {
    // The result is not needed. The call poses the scene before the sprites are gathered from it.
    engine().scene().posedRoot();
    DrawList sprites;
    appendSprites(engine().scene().object(element), engine().localization().current(), sprites);
    return static_cast<int>(std::ranges::count_if(
        sprites, [&](const Sprite& sprite) { return sprite.picture != nullptr && sprite.picture->name == picture; }));
  }

  // Fitted wing pieces are elements 20 to 39: 20 to 29 on the left and 30 to 39 on the right. The
  // result is in ascending order.
  std::vector<int> mountedWingPieces() {
    std::vector<int> mounted;
    for (int piece = 20; piece <= 39; ++piece) {
      if (visible(map2_SAM[piece])) mounted.push_back(piece);
    }
    return mounted;
  }
};

// The tiers below `level` are already fitted. With four locks counted for each tier, the pieces of
// tier `level` are all adrift and can be taken in any order that their trusses allow.
State withTierReleased(int level) {
  State progress = poweredModule(level);
  progress.PowLv0_Flo = progress.PowLv1_Flo = progress.PowLv2_Flo = progress.PowLv3_Flo = 4;
  return progress;
}

TEST_F(Exterior, EveryWingPieceGoesToItsOwnPlaceAndTheLastCompletesItsTier) {
  // `name` is the part of the handler's name that differs, `area` is where the piece drifts, and
  // `mounted` is its index in map2_SAM once it is on.
  struct Piece {
    std::string name;
    int area;
    int mounted;
  };
  // In the order of each tier's flags.
  const std::vector<Piece> tiers[] = {
      {{"TrussL01", 4, 20},
       {"TrussR01", 6, 30},
       {"PaddelL01", 4, 23},
       {"PaddelL02", 4, 24},
       {"PaddelR01", 6, 33},
       {"PaddelR02", 6, 34}},
      {{"TrussL02", 4, 21},
       {"TrussR02", 6, 31},
       {"PaddelL03", 4, 25},
       {"PaddelL04", 4, 26},
       {"PaddelR03", 6, 35},
       {"PaddelR04", 6, 36}},
      {{"TrussL03", 4, 22},
       {"TrussR03", 6, 32},
       {"PaddelL05", 4, 27},
       {"PaddelL06", 4, 28},
       {"PaddelR05", 6, 37},
       {"PaddelR06", 6, 38}},
      {{"PaddelL07", 4, 29}, {"PaddelR07", 6, 39}},
  };
  // Each tier starts from a fresh state with nothing of its own fitted. The flags of the lower
  // tiers are set, but their pieces are not put on view here, so `expected` lists only what this
  // round has fitted.
  for (int tier = 0; tier < 4; ++tier) {
    startWith(withTierReleased(tier));
    std::vector<int> expected;
    for (const Piece& piece : tiers[tier]) {
      SCOPED_TRACE(piece.name);
      EXPECT_FALSE(state().*kPowerTiers[tier].complete);
      const std::string button = "PushButton_Map2_" + std::to_string(piece.area) + "_PUDeb_" + piece.name + "_Attach";
      arriveIn(piece.area);
      expectInputHeldFor(button, 3s);
      EXPECT_FALSE(canTap(button));
      // The number of pieces fitted so far is the index of the present one's flag. This must be
      // read before the piece is added to `expected`, and it is why the table follows the order of
      // the flags.
      EXPECT_TRUE(state().*kPowerTiers[tier].parts[expected.size()]);
      expected.push_back(piece.mounted);
      // Compared without regard to order, since the table goes from 20 to 30 and back to 23.
      EXPECT_THAT(mountedWingPieces(), testing::UnorderedElementsAreArray(expected));
    }
    EXPECT_TRUE(state().*kPowerTiers[tier].complete);
    // The sound that marks a finished tier, in place of the one for a single piece.
    EXPECT_THAT(happened(EventKind::Sound), Contains("SE_UI[10]"));
  }
}

TEST_F(Exterior, APaddleWaitsForTheTrussOfItsOwnSideAndTier) {
  State progress = withTierReleased(1);
  // Only the left truss of the tier is on, which must not help the right side.
  progress.Flag_TrussL02_Attach = true;
  startWith(progress);
  arriveIn(6);
  // The refusal is this one sound. The flag stays unset, and the same paddle is accepted further
  // down, once the right truss is on.
  EXPECT_THAT(soundsOf("PushButton_Map2_6_PUDeb_PaddelR04_Attach"), ElementsAre("0 SE_UI[5]"));
  EXPECT_FALSE(state().Flag_PaduleR04_Attach);
  EXPECT_THAT(soundsOf("PushButton_Map2_6_PUDeb_TrussR02_Attach"),
              ElementsAre("0 SE_UI[7]", "0 SE_BG[7]", "1000 SE_UI[13]", "2000 SE_UI[6]"));
  EXPECT_THAT(soundsOf("PushButton_Map2_6_PUDeb_PaddelR04_Attach"),
              ElementsAre("0 SE_UI[7]", "1000 SE_BG[8]", "2000 SE_UI[6]"));
}

TEST_F(Exterior, WhileOnePieceIsFittedTheOthersStayWithoutTheirGlowUntilTheyCanBeTaken) {
  startWith(withTierReleased(0));
  arriveIn(4);
  const auto glowing = [this] {
    int count = 0;
    // Counts the glows that can be seen under the wing's parent element, whichever piece they
    // belong to.
    engine().scene().object(map2_4[0]).forEach([&count](const SceneObject& object) {
      if (object.name == "asking" && object.visible()) ++count;
    });
    return count;
  };
  // The paddles wait for the truss, and ask only once it is on.
  EXPECT_EQ(glowing(), 1);
  tap("PushButton_Map2_4_PUDeb_TrussL01_Attach");
  // The waits add up to 100, 1100 and 2900 ms after the tap. The last 100 ms below complete the
  // three seconds of fitting, when both paddles start to ask.
  for (const Milliseconds time : {100ms, 1000ms, 1800ms}) {
    wait(time);
    EXPECT_EQ(glowing(), 0);
    // The glow goes, but the paddles themselves must stay in sight.
    EXPECT_TRUE(visible(map2_4[2]) && visible(map2_4[3]));
  }
  wait(100ms);
  EXPECT_EQ(glowing(), 2);
  EXPECT_TRUE(canTap("PushButton_Map2_4_PUDeb_PaddelL01_Attach"));
}

TEST_F(Exterior, GoingOutAfterALaunchShowsExactlyTheAttachedPieces) {
  State progress = poweredModule(1);
  progress.Flag_TrussR02_Attach = progress.Flag_PaduleR04_Attach = true;
  startWith(progress);
  call("GoEVA04");
  // The first tier makes up 20, 23, 24, 30, 33 and 34. The two flags set above add the right truss
  // 31 and its paddle 36, and nothing else may appear.
  EXPECT_THAT(mountedWingPieces(), ElementsAre(20, 23, 24, 30, 31, 33, 34, 36));
}

TEST_F(Exterior, TheFourthSystemPaddleCompletesTheSetInAnyOrder) {
  startWith({.MapNo = 10, .StartStatus = true, .inModule = true});
  state().Flag1_SysPow_Start = true;
  call("GoEVA04");
  // Lets the way out finish before the first tap.
  wait(6s);
  // The top left paddle is kept for last. With three fitted, the whole set must not count as
  // complete yet.
  for (const auto& [corner, mounted] : {std::pair{"BL", 10}, {"TR", 9}, {"BR", 11}}) {
    EXPECT_THAT(soundsOf("PushButton_Map2_5_PowOffDeb_" + std::string(corner) + "01"),
                ElementsAre("0 SE_UI[7]", "0 SE_BG[7]", "1000 SE_BG[8]", "2000 SE_UI[6]"));
    EXPECT_TRUE(visible(map2_SAM[mounted])) << corner;
  }
  EXPECT_FALSE(state().Flag_PowOFFDeb2_Attach || state().Flag1_PowOFF_AllAttach);
  // The completing sound comes 0.3 s after the fourth paddle's fitting has ended at 2 s.
  EXPECT_THAT(soundsOf("PushButton_Map2_5_PowOffDeb_TL01"), Contains("2300 SE_UI[10]"));
  EXPECT_TRUE(state().Flag1_PowOFF_AllAttach);
}

TEST_F(Exterior, TheReflectorIsFittedToTheRaisedAntenna) {
  State progress = poweredModule(1);
  progress.Flag1_TopArm_ON = true;
  startWith(progress);
  arriveIn(2);
  expectInputHeldFor("PushButton_Map2_2_Reflector_Attach", 3s);
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[7]", "SE_UI[13]", "SE_UI[6]"));
  EXPECT_TRUE(state().Flag1_Reflector01_Attach);
  EXPECT_TRUE(visible(map2_SAM[75]));
  // The loose reflector disappears as the fitted one, 75, takes its place.
  EXPECT_FALSE(visible(map2_2[1]));
}

TEST_F(Exterior, TheCoreModuleIsJoinedButTakesNoTapsUntilItIsPowered) {
  State progress = poweredModule(2);
  progress.Flag1_Deb_CoreM = true;
  startWith(progress);
  arriveIn(8);
  expectInputHeldFor("PushButton_map2_8_CoreM_Attach", 2500ms);
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[13]", "SE_BG[33]", "SE_UI[6]"));
  EXPECT_TRUE(state().Flag1_CoreM_Attach);
  EXPECT_TRUE(visible(map2_SAM[14]));
  // Once joined, the module can no longer be fitted, but it cannot be entered either at level 2.
  EXPECT_FALSE(canTap("PushButton_map2_8_CoreM_Attach") || canTap("PushButton_map2_8_CoreModule"));
}

TEST_F(Exterior, EachRobotArmIsBuiltFromTheShoulderOn) {
  State progress = withTierReleased(2);
  progress.Flag1_Deb_CoreM = progress.Flag1_CoreM_Attach = progress.Flag1_EVA_Arms_Start = true;
  startWith(progress);
  arriveIn(8);
  // `whole` is the base of the arm's fitted pieces: the right arm's are 51 to 53 and the left
  // arm's 61 to 63.
  for (const auto& [side, whole, complete] :
       {std::tuple{"R", 50, &State::Flag1_ArmR_AllAttach}, {"L", 60, &State::Flag1_ArmL_AllAttach}}) {
    const std::string button = "PushButton_map2_8_Arm" + std::string(side);
    for (int piece = 1; piece <= 3; ++piece) {
      EXPECT_FALSE(state().*complete);
      // Every piece further out is tried first and has to be refused, so the arm cannot be built
      // out of order.
      for (int later = piece + 1; later <= 3; ++later) {
        EXPECT_THAT(soundsOf(button + std::to_string(later) + "_Attach"), ElementsAre("0 SE_UI[5]"));
      }
      expectInputHeldFor(button + std::to_string(piece) + "_Attach", 1100ms);
      // The third piece finishes the arm and gets the completing sound, the other two the ordinary
      // one.
      EXPECT_THAT(happened(EventKind::Sound),
                  ElementsAre("SE_UI[7]", "SE_UI[13]", piece == 3 ? "SE_UI[10]" : "SE_UI[6]"));
      EXPECT_TRUE(visible(map2_SAM[whole + piece]));
      EXPECT_FALSE(canTap(button + std::to_string(piece) + "_Attach"));
    }
    EXPECT_TRUE(state().*complete);
  }
}

// A piece that is fitted onto another shows a padlock, and no glow, until that one is on: an arm's forearm and hand
// wait for the piece before them, and a wing's paddles for the truss of their tier.
TEST_F(Exterior, APieceIsPadlockedWithoutItsGlowUntilWhatItFitsOntoIsOn) {
  // Loose pieces by the sign they should carry. A piece in either list must show that sign and not
  // the other.
  struct Signs {
    std::vector<Element> padlocked;
    std::vector<Element> asking;
  };
  // `before` is checked on arrival and `after` once `fit` has been tapped and `fitting` has
  // passed. An empty `fit` means that nothing is tapped, so both checks look at the same
  // situation.
  struct Case {
    std::string_view what;
    State progress;
    int area;
    Signs before;
    std::string_view fit;
    Milliseconds fitting;
    Signs after;
  };
  State arms = withTierReleased(2);
  arms.Flag1_Deb_CoreM = arms.Flag1_CoreM_Attach = arms.Flag1_EVA_Arms_Start = true;
  State secondTrussOn = withTierReleased(1);
  secondTrussOn.Flag_TrussL02_Attach = true;
  // clang-format off
  const Case cases[] = {
      {"right arm", arms, 8, {{map2_8[10], map2_8[11]}, {map2_8[9]}},
       "PushButton_map2_8_ArmR1_Attach", 1100ms, {{map2_8[11]}, {map2_8[10]}}},
      {"left wing, first tier", withTierReleased(0), 4, {{map2_4[2], map2_4[3]}, {map2_4[1]}},
       "PushButton_Map2_4_PUDeb_TrussL01_Attach", 3100ms, {{}, {map2_4[2], map2_4[3]}}},
      {"right wing, last tier", withTierReleased(2), 6, {{map2_6[12], map2_6[13]}, {map2_6[11]}},
       "PushButton_Map2_6_PUDeb_TrussR03_Attach", 3100ms, {{}, {map2_6[12], map2_6[13]}}},
      // Going out again after the game was closed, the signs follow the saved flags.
      {"truss on before going out", secondTrussOn, 4, {{}, {map2_4[7], map2_4[8]}}, "", 0ms, {{}, {map2_4[7], map2_4[8]}}},
  };
  // clang-format on
  const auto expectSigns = [&](const Signs& signs) {
    // Past the glow's fade in.
    wait(200ms);
    // Counting the drawn pictures also catches a sign that is drawn twice.
    for (const Element loose : signs.padlocked) {
      EXPECT_EQ(drawnIn(loose, "ui/padlock"), 1) << loose.index;
      EXPECT_EQ(drawnIn(loose, "ui/halo_amber"), 0) << loose.index;
    }
    for (const Element loose : signs.asking) {
      EXPECT_EQ(drawnIn(loose, "ui/padlock"), 0) << loose.index;
      EXPECT_EQ(drawnIn(loose, "ui/halo_amber"), 1) << loose.index;
    }
  };
  for (const Case& piece : cases) {
    SCOPED_TRACE(piece.what);
    startWith(piece.progress);
    // Runs after the state is set and before the arrival, so that the module outside matches the
    // flags first.
    call("map2_SAM_AttachCheck");
    arriveIn(piece.area);
    expectSigns(piece.before);
    if (!piece.fit.empty()) tapAndWait({piece.fit}, piece.fitting);
    expectSigns(piece.after);
  }
}

TEST_F(Exterior, AClosedBayShowsWhatItWaitsFor) {
  // `done` lists the flags set on top of the level. `waits` must name the signs in the order in
  // which the loop below looks for them, as the two lists are compared in order.
  struct Stage {
    int level;
    std::vector<Flag> done;
    std::vector<std::string_view> waits;
  };
  // clang-format off
  const Stage stages[] = {
      {0, {}, {"antennaBayPowerNeeded", "jointBayWaitsDish"}},
      {1, {}, {"jointBayWaitsDish"}},
      {1, {&State::Flag1_TopArm_ON, &State::Flag1_Reflector01_Attach}, {"jointBayWaitsRadar"}},
      {2, {&State::Flag1_TopArm_ON, &State::Flag1_Reflector01_Attach, &State::Flag1_EVAU_Rader_ON}, {}},
  };
  // clang-format on
  for (const Stage& stage : stages) {
    State progress = poweredModule(stage.level);
    for (const Flag flag : stage.done) progress.*flag = true;
    startWith(progress);
    arriveIn(5);
    std::vector<std::string_view> waits;
    for (const std::string_view sign : {"antennaBayPowerNeeded", "jointBayWaitsDish", "jointBayWaitsRadar"}) {
      if (visible(Element{sign})) waits.push_back(sign);
    }
    EXPECT_EQ(waits, stage.waits) << "level " << stage.level << ", " << stage.done.size() << " done";
  }
}

// The signs on the closed bays and the sleeping core module answer a tap with the refusal, and nothing else.
TEST_F(Exterior, WhatWaitsRefusesATap) {
  State docked = withTierReleased(2);
  docked.Flag1_Deb_CoreM = docked.Flag1_CoreM_Attach = true;
  State dockedAtLevel3 = poweredModule(3);
  dockedAtLevel3.Flag1_Deb_CoreM = dockedAtLevel3.Flag1_CoreM_Attach = true;
  // `signs` is how many buttons refuse in that area: two closed bays in area 5, one sleeping core
  // module in area 8.
  struct Case {
    State progress;
    int area;
    int signs;
    /// What the sleeping core module shows that it waits for, if it is there.
    std::vector<std::string_view> coreWaits;
  };
  const Case cases[] = {{poweredModule(0), 5, 2, {}},
                        {docked, 8, 1, {"coreModulePowerNeeded"}},
                        {dockedAtLevel3, 8, 1, {"coreModuleWaitsForMonitor"}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.area);
    startWith(test.progress);
    arriveIn(test.area);
    EXPECT_EQ(buttonsBoundTo("PushButton_NotYet"), test.signs);
    std::vector<std::string_view> coreWaits;
    for (const std::string_view sign : {"coreModulePowerNeeded", "coreModuleWaitsForMonitor"}) {
      if (visible(Element{sign})) coreWaits.push_back(sign);
    }
    EXPECT_EQ(coreWaits, test.coreWaits);
    tapAndWait({"PushButton_NotYet"});
    std::vector<std::string> answers;
    for (const Event& event : takeEvents()) {
      // Steps are gathered along with the sounds, so a refusal that also moved the game on would
      // add an entry and fail.
      if (event.kind == EventKind::Sound || event.kind == EventKind::Step) answers.push_back(event.name);
    }
    EXPECT_THAT(answers, ElementsAre("SE_UI[5]"));
  }
}

TEST_F(Exterior, AWorkingArmShowsWholeAndMovesEveryJoint) {
  startWith(poweredModule(2));
  call("Map2_SAM_ArmR_Work01");
  // While working, the arm is drawn by 56 and not by the pieces it was built from. The left arm
  // has not been fitted, so its first piece, 61, stays hidden.
  EXPECT_TRUE(visible(map2_SAM[56]));
  EXPECT_FALSE(visible(map2_SAM[61]));
  EXPECT_THAT(happened(EventKind::Clip),
              ElementsAre("Map2_SAM_Arm_R1_Work", "Map2_SAM_Arm_R2_Work", "Map2_SAM_Arm_R3_Work",
                          "Map2_SAM_Arm_R3L_Work", "Map2_SAM_Arm_R3R_Work"));
}

class DarkHatches : public Exterior {
 protected:
  // Level 1 with the radar running opens both hatches, and the lantern has not been found. Tests
  // that need it set flag_Item02 themselves.
  void SetUp() override {
    State progress = poweredModule(1);
    progress.Flag1_EVAU_Rader_ON = true;
    startWith(progress);
    arriveIn(5);
  }
};

TEST_F(DarkHatches, WithoutTheLanternTheBugStays) {
  // The joint's first, whose view stays switched on under the antenna's.
  for (const auto& [use, answer] : {std::pair{"Use02_2", "0 SE_UI[5]"}, {"Use02_1", "0 SE_BG[26]"}}) {
    // The way to the hatch sounds the same for both: two sounds for the view and then the bug at
    // 2.4 s, as long as the hatch is dark.
    EXPECT_THAT(soundsOf("PushButton_Map2_5_" + std::string(use)),
                ElementsAre("0 SE_UI[0]", "1900 SE_UI[1]", "2400 SE_BG[26]"));
    // Tapping the hook without the lantern answers with a single sound, a different one for each
    // hatch, and changes no flag.
    EXPECT_THAT(soundsOf("PushButton_CI_map2_5_" + std::string(use)), ElementsAre(answer));
    EXPECT_EQ(buttons().size(), 2) << "the hook and the close button";
    tap("PushButton_Close_CI_Map2_5");
  }
  EXPECT_FALSE(state().flag_Use02 || state().flag_Use02_2);
}

// The hook's card shows the lantern's shadow under a padlock until Lumi is in the item bar, and her face after.
TEST_F(DarkHatches, TheHookShowsWhetherTheLanternIsAtHand) {
  // Looks at the card on the hook, whose pictures tell which of its two faces is on.
  const auto cardShows = [&](std::string_view picture) { return drawnIn(CI_map2_5[4], picture) > 0; };
  tapAndWait({"PushButton_Map2_5_Use02_1"}, 2100ms);
  EXPECT_TRUE(cardShows("ui/padlock") && cardShows("cast/companion2_asleep"));
  EXPECT_FALSE(cardShows("cast/companion2_awake") || cardShows("ui/halo_amber"));
  tap("PushButton_Close_CI_Map2_5");

  state().flag_Item02 = true;
  // Called after setting the flag, because the card goes by what is in the item bar and this
  // brings the bar up to date.
  call("UIItemIcon_Update");
  tapAndWait({"PushButton_Map2_5_Use02_1"}, 2100ms);
  EXPECT_TRUE(cardShows("cast/companion2_awake") && cardShows("ui/halo_amber"));
  EXPECT_FALSE(cardShows("ui/padlock"));
}

TEST_F(DarkHatches, TheLanternLightsEachInTurnAndUncoversItsLock) {
  state().flag_Item02 = true;
  // Each entry ties a hatch to its lock, the flag that lights it, and the element of map2_5 that
  // marks it as dark.
  for (const auto& [use, lock, lit, mark] :
       {std::tuple{"Use02_2", 8, &State::flag_Use02_2, 13}, {"Use02_1", 5, &State::flag_Use02, 11}}) {
    SCOPED_TRACE(use);
    const std::string approach = "PushButton_Map2_5_" + std::string(use);
    const std::string opener = numbered("PushButton_CI_map2_5_Ans", lock);
    EXPECT_TRUE(visible(map2_5[mark]));
    expectInputHeldFor(approach, 2100ms);
    wait(1s);
    // Arriving is not enough, even after a further second: the hatch stays dark and its lock out
    // of reach until the hook is tapped.
    EXPECT_FALSE(state().*lit || canTap(opener));
    EXPECT_THAT(soundsOf("PushButton_CI_map2_5_" + std::string(use)),
                ElementsAre("100 SE_UI[12]", "900 SE_UI[13]", "1000 SE_BG[28]", "2000 SE_BG[29]", "3000 SE_UI[6]"));
    EXPECT_TRUE(state().*lit && canTap(opener));
    EXPECT_FALSE(visible(map2_5[mark]));

    tap("PushButton_Close_CI_Map2_5");
    // The second visit lacks the bug's sound at 2.4 s, since the hatch is lit now.
    EXPECT_THAT(soundsOf(approach), ElementsAre("0 SE_UI[0]", "1900 SE_UI[1]"));
    tap(opener);
    // Locks are numbered from 1 and the flags from 0, so lock 5 has its hint flag at index 4.
    EXPECT_TRUE(visible(lockPanel(lock)[1]) && state().*kLockHintFlags[lock - 1]);
    tapAndWait({"PushButton_Close_AnsCI", "PushButton_Close_CI_Map2_5"});
  }
}

// Whoever flew home before the reward would get the outside arrows indoors.
TEST_F(DarkHatches, OnceItsLockShowsTheCodeAHatchIsLeftOnlyByTheReward) {
  // Both hatches count as lit from the start, so the locks can be opened without the lantern.
  state().flag_Use02 = state().flag_Use02_2 = true;
  for (const auto& [use, lock] : {std::pair{"Use02_1", 5}, {"Use02_2", 8}}) {
    const std::string opener = numbered("PushButton_CI_map2_5_Ans", lock);
    tapAndWait({"PushButton_Map2_5_" + std::string(use), opener}, 3s);
    turnDials(*this, lock, kLocks[lock - 1].code);
    // Turns the first dial one step beyond the code, so closing the panel must not count as
    // solved.
    turnDials(*this, lock, {1});
    tap("PushButton_Close_AnsCI");
    EXPECT_TRUE(canTap("PushButton_Close_CI_Map2_5")) << "turned past the code";

    tapAndWait({opener});
    // Completes the circle for the first dial: 1 step too many and symbolCount - 1 more bring it
    // back to the code. With ten symbols that would be 1 + 9 = 10 steps.
    turnDials(*this, lock, {kLocks[lock - 1].symbolCount - 1});
    tap("PushButton_Close_AnsCI");
    // From here the close button is withheld until the reward has run. Seven seconds later the
    // arrows outside can be tapped again.
    EXPECT_FALSE(canTap("PushButton_Close_CI_Map2_5"));
    wait(7s);
    EXPECT_TRUE(canTap("PushButton_Map2Move_Left"));
  }
}

}  // namespace
}  // namespace perigee
