/*
 * Tests wall 3 with its care capsule, four cartridge sockets and two stock boxes. A test calls
 * begin to load a State and stand at the wall, then taps buttons by name and reads back flags,
 * timed sounds and the pictures drawn. A socket is known by its index throughout, and a fitted
 * cartridge adds its program to the capsule's menu. Power comes from poweredModule, while the
 * cartridges found and fitted are set apart from it.
 */
#include <set>

#include "core/care_wall.h"
#include "core/flag_families.h"
#include "support/dials.h"
#include "support/progress.h"
#include "support/wall_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr std::string_view kCapsule = "PushButton_Map1_3_CareCapsule01";
constexpr std::string_view kSoap = "PushButton_Map1_3_Float_SoapCTG";
constexpr std::string_view kAroma = "PushButton_Map1_3_Get_AromaCTG";
constexpr std::string_view kLeftBox = "PushButton_map1_3_StockBoxL01";
constexpr std::string_view kRightBox = "PushButton_map1_3_StockBoxR01";
constexpr std::string_view kPaper = "PushButton_Map1_3_StockBoxL_Que12";
constexpr std::string_view kArrow = "PushButton_MapMove_Left";

struct Socket {
  std::string_view cover;
  std::string_view insert;
  Flag cartridge;
};

// The order matters: index n also selects kCareFunctionFlags[n] and the fitted cartridge map1_3[11
// + n], and it sets the power level from which the cover opens. Moving a row would pair a socket
// with the flag of another.
constexpr Socket kSockets[] = {
    {"PushButton_map1_3_L_Socket01", "PushButton_map1_3_LSocket_SoapCTG01", &State::Flag_CareCTG_Soap_Get},
    {"PushButton_map1_3_L_Socket02_Ans06", "PushButton_map1_3_LSocket_BlackCTG01", &State::Flag_CareCTG_Black_Get},
    {"PushButton_map1_3_R_Socket01", "PushButton_map1_3_RSocket_AromaCTG01", &State::Flag_CareCTG_Aroma_Get},
    {"PushButton_map1_3_R_Socket02", "PushButton_map1_3_RSocket_AllInOneCTG01", &State::Flag_CareCTG_AllInOne_Get},
};

class Care : public WallTest {
 protected:
  Care() : WallTest(3) {}

  /// At the care wall, with the cartridges of the first `installed` sockets in.
  void begin(State progress, int installed = 0) {
    // Sets the found flag together with the fitted one, so the State stays consistent. The State
    // is a copy, so the caller's own is unchanged. At most four can be installed, the length of
    // kSockets.
    for (int n = 0; n < installed; ++n) progress.*kSockets[n].cartridge = progress.*kCareFunctionFlags[n] = true;
    startHere(progress);
  }

  // The insert button can be tapped only after the cover has opened. Five seconds outlast the 4200
  // ms for which an insertion keeps all buttons away.
  void install(const Socket& socket) { tapAndWait({socket.cover, socket.insert}, 5s); }

  void run(const std::string& program) {
    // Seven seconds cover the longest programs: their door opens again at 5200 ms and the status
    // panel follows 1500 ms later, at 6700 ms. Before that there is no panel to close. The
    // program's cartridge must be fitted, or its menu entry is absent.
    tapAndWait({kCapsule, "PushButton_CI_BUCC_Menu_" + program, "PushButton_CI_BUCC_" + program + "_ON"}, 7s);
    tap("PushButton_Close_Cha_inModule");
  }
};

TEST_F(Care, NothingOnTheWallWorksInTheDarkAndEachLevelPowersMore) {
  State dark = litModule();
  dark.Flag1_Pow_LightON = false;
  begin(dark);
  for (const auto button : {kSoap, kCapsule, kLeftBox, kRightBox}) EXPECT_FALSE(canTap(button)) << button;

  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE(level);
    begin(poweredModule(level));
    EXPECT_EQ(canTap(kCapsule), level >= 1);
    EXPECT_EQ(canTap(kLeftBox) || canTap(kRightBox), level >= 2);
    int shut = 0;
    for (int n = 0; n < 4; ++n) {
      const bool opens = canTap(kSockets[n].cover);
      EXPECT_EQ(opens, level >= std::max(n, 1)) << n;
      shut += opens ? 0 : 1;
    }
    // Adds up the refusing buttons. At level 0 four covers and two boxes give 6, at level 1
    // sockets 2 and 3 and both boxes give 4, at level 2 only socket 3 is left, and at level 3
    // none.
    const int boxesWaiting = level < 2 ? 2 : 0;
    EXPECT_EQ(buttonsBoundTo("PushButton_NotYet"), shut + boxesWaiting)
        << "the covers that do not open, and the boxes that wait for power, refuse";
  }
  begin(poweredModule(0));
  EXPECT_THAT(soundsOf("PushButton_NotYet", 1s), ElementsAre("0 SE_UI[5]"));
  begin(poweredModule(3), 4);
  EXPECT_EQ(buttonsBoundTo("PushButton_NotYet"), 0) << "a fitted cartridge is not refused";
}

TEST_F(Care, CoversRefuseWithoutTheSoapOrShowTheirLock) {
  State progress = poweredModule(2);
  // Cleared so that the second cover shows lock 6 instead of opening.
  progress.flag_Ans06 = false;
  begin(progress);
  EXPECT_THAT(soundsOf(kSockets[0].cover, 2s), ElementsAre("0 SE_UI[5]"));

  tapAndWait({kSockets[1].cover});
  EXPECT_TRUE(canTap("PushButton_Ans6_1") && state().Hint_Ans06);
  tapAndWait({"PushButton_Close_AnsCI", kSockets[2].cover});
  EXPECT_TRUE(canTap("PushButton_Ans11_1") && state().Hint_Ans11);
  tapAndWait({"PushButton_Close_AnsCI"});
  for (const Socket& socket : kSockets) EXPECT_FALSE(canTap(socket.insert));
}

TEST_F(Care, EachSocketOpensAndTakesOnlyItsOwnCartridge) {
  // Each text is the time in milliseconds after the tap, then the sound. The last sound falls at
  // 1500 ms, exactly where the listening below ends, so soundsOf has to include the end of its
  // span.
  const Names twoClicks = {"0 SE_UI[4]", "200 SE_UI[13]", "1200 SE_UI[13]", "1500 SE_BG[4]"};
  const Names openings[] = {
      {"0 SE_UI[4]", "200 SE_UI[13]", "1500 SE_BG[4]"}, {"0 SE_UI[13]", "300 SE_BG[4]"}, twoClicks, twoClicks};
  begin(poweredModule(3));
  // The first cover refuses until the soap has been found, so the flag is needed before the loop
  // starts.
  state().Flag_CareCTG_Soap_Get = true;
  for (int n = 0; n < 4; ++n) {
    const Socket& socket = kSockets[n];
    SCOPED_TRACE(socket.cover);
    EXPECT_EQ(soundsOf(socket.cover, 1500ms), openings[n]);
    // Takes the cartridge away once the cover is open, so the insert must refuse and leave the
    // fitted flag clear. Giving it back lets the same button succeed, which shows that the open
    // socket has survived the refusal.
    state().*socket.cartridge = false;
    EXPECT_THAT(soundsOf(socket.insert, 1s), ElementsAre("0 SE_UI[5]"));
    EXPECT_FALSE(state().*kCareFunctionFlags[n]);

    state().*socket.cartridge = true;
    EXPECT_THAT(soundsOf(socket.insert, 4199ms),
                ElementsAre("0 SE_UI[4]", "200 SE_UI[6]", "2200 SE_UI[13]", "2200 SE_BG[4]"));
    EXPECT_TRUE(state().*kCareFunctionFlags[n]);
    // At 4199 ms input is still held back; the one millisecond that follows brings the arrow and
    // the fitted cartridge.
    EXPECT_THAT(buttons(), IsEmpty());
    wait(1ms);
    EXPECT_TRUE(canTap(kArrow) && visible(map1_3[11 + n]));
    EXPECT_FALSE(canTap(socket.cover) || canTap(socket.insert));
  }
}

// A socket that stands open before its cartridge is found must not offer it as if it lay there to be taken.
TEST_F(Care, AnOpenSocketOffersOnlyAFoundCartridgeAndAShadowBefore) {
  // True while the socket shows the shadow of a cartridge not yet found. The pictures sit at
  // map1_3[39], [49] and [59] for sockets 1, 2 and 3. Every call also checks that exactly one of
  // the two signs is drawn, so a socket with both or neither fails.
  const auto offersShadow = [&](int n) {
    const Look look = lookOf(map1_3[10 * (n + 2) + 9]);
    EXPECT_NE(look.contains("ui/padlock"), look.contains("ui/sparkle")) << n;
    return look.contains("ui/padlock");
  };
  State progress = poweredModule(3);
  // Needed further down: without this flag the right box stays shut and the aroma cartridge cannot
  // be reached.
  progress.flag_Item03 = true;
  for (int n = 1; n < 4; ++n) progress.*kSockets[n].cartridge = false;
  begin(progress);
  for (int n = 1; n < 4; ++n) {
    tapAndWait({kSockets[n].cover}, 2s);
    EXPECT_TRUE(canTap(kSockets[n].insert) && offersShadow(n));
  }

  // The aroma cartridge is found on this wall, while its socket waits.
  tapAndWait({kRightBox}, 3s);
  tapAndWait({kAroma, "PushButton_Close_CollectCI"});
  // A cartridge taken on this wall changes its socket at once, without leaving and coming back.
  EXPECT_FALSE(offersShadow(2));

  // The others are found outside, and are offered once the player is back.
  state().Flag_CareCTG_Black_Get = true;
  // Setting the flag redraws nothing by itself, so the shadow stays until the wall is entered
  // again.
  EXPECT_TRUE(offersShadow(1));
  tapAndWait({kArrow, "PushButton_MapMove_Right"});
  EXPECT_FALSE(offersShadow(1));
  EXPECT_TRUE(offersShadow(3));
}

TEST_F(Care, TheRightBoxIsStuckUntilOiledAndGivesItsCartridgeOnce) {
  const auto doorShowsCartridge = [&] { return lookOf(map1_3[71]).contains("care_unit/door_aroma"); };
  begin(poweredModule(2));
  EXPECT_TRUE(doorShowsCartridge());
  EXPECT_THAT(soundsOf(kRightBox, 3s), IsEmpty());
  EXPECT_FALSE(state().flag_Use03 || canTap(kAroma));

  state().flag_Item03 = true;
  // The sounds at 550 and 1500 ms belong to the first opening, the one with the oil. Buttons are
  // away until 2500 ms, so the list of buttons is still empty one millisecond earlier.
  EXPECT_THAT(soundsOf(kRightBox, 2499ms), ElementsAre("550 SE_BG[14]", "1500 SE_BG[15]"));
  EXPECT_THAT(buttons(), IsEmpty());
  wait(1ms);
  tapAndWait({kAroma});
  EXPECT_TRUE(state().flag_Use03 && state().Flag_CareCTG_Aroma_Get && visible(CI_Collect[0]));

  tapAndWait({"PushButton_Close_CollectCI", kArrow, "PushButton_MapMove_Right"});
  EXPECT_FALSE(doorShowsCartridge());
  // Once flag_Use03 is set the oiling is skipped, and a single sound at 1000 ms remains. The box
  // still opens, but its cartridge has been taken and must not be offered twice.
  EXPECT_THAT(soundsOf(kRightBox, 3s), ElementsAre("1000 SE_UI[6]"));
  EXPECT_FALSE(canTap(kAroma));
}

TEST_F(Care, ABoxWearsItsGripOnlyWhileATapOpensIt) {
  const auto wears = [&](Element door, const char* picture) { return lookOf(door).contains(picture); };
  const Element left = map1_3[61];
  const Element right = map1_3[71];
  begin(poweredModule(1));
  EXPECT_FALSE(wears(left, "module/grip") || wears(right, "module/grip"));

  begin(poweredModule(2));
  EXPECT_TRUE(wears(left, "module/grip"));
  EXPECT_TRUE(wears(right, "ui/padlock") && !wears(right, "module/grip")) << "stuck without Olly";
  tapAndWait({kLeftBox}, 2s);
  EXPECT_FALSE(wears(left, "module/grip"));

  State withOlly = poweredModule(2);
  withOlly.flag_Item03 = true;
  begin(withOlly);
  EXPECT_TRUE(wears(right, "module/grip") && !wears(right, "ui/padlock"));
  EXPECT_TRUE(wears(right, "care_unit/oil_drop")) << "asks for Olly's oil";
  // A plain tap, with no wait after it, so the next line looks while the opening is still under
  // way.
  tap(kRightBox);
  EXPECT_FALSE(visible(care_wall::kRightBoxWantsOil)) << "the oil is on its way";

  State oiled = withOlly;
  // This flag alone records the oiling; the drop disappears and the grip stays.
  oiled.flag_Use03 = true;
  begin(oiled);
  EXPECT_TRUE(wears(right, "module/grip") && !wears(right, "care_unit/oil_drop"));
}

TEST_F(Care, TheLeftBoxShutsWithItsPaperAndKeepsItsDoorHoweverSoon) {
  // The shorter pause lets the taps on the box and its paper follow each other after 300 ms. Both
  // paces must end with the door drawn, the box ready to open again and the paper out of reach.
  for (const Milliseconds pause : {2000ms, 300ms}) {
    SCOPED_TRACE(pause.count());
    begin(poweredModule(2));
    tapAndWait({kLeftBox, kPaper}, pause);
    EXPECT_TRUE(visible(CI_map1_3[15]));
    tapAndWait({"PushButton_Close_CI_Map1_3"}, 2s);
    EXPECT_TRUE(wallLook().contains("care_unit/left_door"));
    EXPECT_TRUE(canTap(kLeftBox));
    EXPECT_FALSE(canTap(kPaper));
  }
}

TEST_F(Care, LeavingTheWallShutsBothBoxesAndOnlyTheLeftDoorIsHeard) {
  State progress = poweredModule(2);
  progress.flag_Use03 = true;
  begin(progress);
  tapAndWait({kLeftBox, kRightBox}, 2s);
  EXPECT_TRUE(canTap(kPaper) && canTap(kAroma));
  // SE_BG[4] appears once although two boxes shut.
  EXPECT_THAT(soundsOf(kArrow, 1s), ElementsAre("0 SE_UI[1]", "0 SE_BG[4]", "1000 SE_UI[13]", "1000 SE_UI[13]"));
  EXPECT_FALSE(state().Flag_Map1_3StockL_Open || state().Flag_Map1_3StockR_Open);
  tapAndWait({"PushButton_MapMove_Right"}, 2s);
  EXPECT_TRUE(canTap(kLeftBox) && canTap(kRightBox));
  EXPECT_FALSE(canTap(kPaper) || canTap(kAroma));
}

TEST_F(Care, TheMenuOffersWhatIsInstalledOnePageAtATime) {
  // Two cartridges make Clean and Sleep available, while Aroma and ALLinOne stay away. Going from
  // the Sleep page to the Clean page also checks that pages replace each other.
  begin(poweredModule(2), 2);
  tapAndWait({kCapsule, "PushButton_CI_BUCC_Menu_Sleep", "PushButton_CI_BUCC_Menu_Clean"});
  EXPECT_TRUE(canTap("PushButton_CI_BUCC_Clean_ON"));
  EXPECT_FALSE(visible(CI_map1_3[7]) || visible(CI_map1_3[16]));
  EXPECT_FALSE(canTap("PushButton_CI_BUCC_Menu_Aroma") || canTap("PushButton_CI_BUCC_Menu_ALLinOne"));
  tapAndWait({"PushButton_Close_CI_Map1_3", kCapsule});
  // The page chosen before is not remembered when the capsule is opened again.
  EXPECT_FALSE(canTap("PushButton_CI_BUCC_Clean_ON"));
}

TEST_F(Care, EachProgramLooksAndSoundsItsOwnWayAndEndsOnTheStatusPanel) {
  struct Case {
    std::string name;
    // Counted from the tap that starts the program. The closing sounds are worked out from it
    // below, so the sounds listed for a case are just those of the program itself.
    Milliseconds doorOpensAgain;
    Names sounds;
    std::set<std::string> weather;
    /// Clean, refreshed, relaxed.
    std::array<bool, 3> done;
  };
  const Case cases[] = {
      {"Clean", 5200ms, {"3200 SE_BG[17]"}, {"water"}, {true, false, false}},
      {"Sleep", 4200ms, {"3200 SE_BG[18]"}, {"night"}, {false, true, false}},
      {"Aroma", 4200ms, {"3200 SE_BG[19]"}, {"garden"}, {false, false, true}},
      {"ALLinOne",
       5200ms,
       {"3300 SE_BG[17]", "3950 SE_BG[18]", "4700 SE_BG[19]"},
       {"water", "night", "garden"},
       {true, true, true}},
  };
  begin(poweredModule(4), 4);
  for (const Case& program : cases) {
    SCOPED_TRACE(program.name);
    // Clears what the previous program achieved, so the status panel can show only the effect of
    // this one.
    state().Flag_Body_Clean = state().Flag_Body_Refresh = state().Flag_Body_Relax = false;
    tapAndWait({kCapsule, "PushButton_CI_BUCC_Menu_" + program.name});
    const Milliseconds start = engine().now();
    EXPECT_THAT(soundsOf("PushButton_CI_BUCC_" + program.name + "_ON", 3s),
                ElementsAre("0 SE_UI[4]", "200 SE_UI[3]", "200 SE_BG[16]"));

    std::set<std::string> weather;
    // Takes over at 3 s, where soundsOf stopped, and samples every 100 ms until the status panel
    // is due: 6700 ms for Clean, 5700 ms for Sleep. No button may exist in that time. The set
    // keeps which pictures were seen, not their order or how long they lasted.
    for (; engine().now() < start + program.doorOpensAgain + 1500ms; wait(100ms)) {
      ASSERT_THAT(buttons(), IsEmpty());
      EXPECT_FALSE(visible(map1_3[15]));
      for (const std::string kind : {"water", "night", "garden"}) {
        if (wallLook().contains("care_programs/" + kind)) weather.insert(kind);
      }
    }
    EXPECT_EQ(weather, program.weather);
    Names sounds = program.sounds;
    const auto at = [&program](Milliseconds later) { return std::to_string((program.doorOpensAgain + later).count()); };
    // For Clean this adds 5200 SE_UI[6], 5200 SE_BG[16] and 6700 SE_UI[2]. The three sounds of the
    // start are not in the list, having been checked by soundsOf above.
    sounds.insert(sounds.end(), {at(0ms) + " SE_UI[6]", at(0ms) + " SE_BG[16]", at(1500ms) + " SE_UI[2]"});
    EXPECT_EQ(timeline(EventKind::Sound, start), sounds);
    // Indexes 15, 17 and 19 follow the order of done: clean, refreshed, relaxed.
    EXPECT_EQ((std::array{visible(CI_Cha_Module[15]), visible(CI_Cha_Module[17]), visible(CI_Cha_Module[19])}),
              program.done);
    tap("PushButton_Close_Cha_inModule");
    EXPECT_TRUE(canTap(kArrow) && visible(map1_3[15]));
  }
}

TEST_F(Care, TheWallLooksTheSameAfterARelaunchAtEveryLevel) {
  State progress = poweredModule(0);
  // Puts the wall back to its unmended state, so that collecting the two floating lights has
  // something to mend.
  progress.Flag_BodUP01_Fix = progress.Flag_BodUP02_Fix = progress.Flag_BodyUnit_Ready = false;
  begin(progress);
  tapAndWait(
      {"PushButton_Map1_3_Float_L_Light", "PushButton_Map1_3_Float_R_Light", kSoap, "PushButton_Close_CollectCI"});
  expectNewLookToLast("mended");

  // This array, locks and programs are all read by level: at level 1, for example, the second
  // cover leads to lock 6 and the Sleep program is run. Only levels 0 to 2 have a lock to solve.
  // Level 4 adds no cartridge and runs Clean again.
  const std::string_view lockOpeners[] = {"PushButton_map1_3_Ans03", kSockets[1].cover, kSockets[2].cover};
  const int locks[] = {3, 6, 11};
  const std::string programs[] = {"Clean", "Sleep", "Aroma", "ALLinOne", "Clean"};
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    progress = poweredModule(level);
    progress.flag_Item03 = true;
    begin(progress, level);
    // Solving comes before fitting and running. At level 0 neither the first cover nor the capsule
    // works until this lock has been opened.
    if (level < 3) {
      tapAndWait({lockOpeners[level]});
      solveLock(*this, locks[level]);
      expectNewLookToLast("lock solved");
    }
    // The program below shuts both boxes again.
    if (level == 2) tapAndWait({kLeftBox, kRightBox}, 3s);
    if (level < 4) {
      if (level == 0) tapAndWait({kSoap, "PushButton_Close_CollectCI"});
      // begin has fitted sockets 0 to level - 1, so the socket with the index of the level is the
      // next free one.
      state().*kSockets[level].cartridge = true;
      install(kSockets[level]);
    }
    run(programs[level]);
    expectNewLookToLast("program run");
  }
}

}  // namespace
}  // namespace perigee
