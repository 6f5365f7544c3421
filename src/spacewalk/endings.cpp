/*
 * Runs the three endings from one shared script, with a row of kEndings supplying names, objects,
 * music and sounds. Starting shows who came home, then the fade lifts and the land button appears;
 * landing schedules sounds, music and the finale, and either closing button leads to the title.
 * Steps are scheduled by name, and step() puts the ending's prefix on those that need it. The
 * third ending overrides the finale and the farewell to add the stowaway, the growing seed and an
 * endless round of bugs.
 */
#include "spacewalk/endings.h"

#include "core/game_manager.h"
#include "core/links.h"
#include "core/scene_names.h"
#include "core/state.h"
#include "platform/engine.h"
#include "platform/save_file.h"

namespace perigee {

// What sets one ending apart. forestSound and reviewSound are indexes into this row's own sounds,
// because the same effect sits at different places in different endings.
struct EndingPlan {
  std::string_view stepPrefix;
  std::string_view landButton;
  ElementArray objects;
  ElementArray music;
  ElementArray sounds;
  int forestSound;
  int reviewSound;
};

namespace {

constexpr ElementArray Ending3obj{"Ending3obj"};
constexpr ElementArray SE_End3{"SE_End3"};

// The row for ending n is at n - 1, so the order matters. The land button can't be built from the
// prefix, as the first two endings share its name.
constexpr EndingPlan kEndings[] = {
    {.stepPrefix = "End01_",
     .landButton = "PushButton_End1Demo_End",
     .objects = {"Ending1obj"},
     .music = {"End1_BGMobj"},
     .sounds = {"SE_End1"},
     .forestSound = 3,
     .reviewSound = 0},
    {.stepPrefix = "End02_",
     .landButton = "PushButton_End1Demo_End",
     .objects = {"Ending2obj"},
     .music = {"End2_BGMobj"},
     .sounds = {"SE_End2"},
     .forestSound = 3,
     .reviewSound = 1},
    {.stepPrefix = "End03_",
     .landButton = "PushButton_End3Demo_End",
     .objects = Ending3obj,
     .music = {"End3_BGMobj"},
     .sounds = SE_End3,
     .forestSound = 4,
     .reviewSound = 1},
};

// Every ending's objects.
constexpr int kOpeningFade = 0;
constexpr int kLeavingFade = 1;
constexpr int kLeavingBlocker = 2;
constexpr int kOpeningMusic = 3;
constexpr int kLandButton = 4;
constexpr int kOpeningWords = 5;
constexpr int kCoreModule = 6;
constexpr int kSky = 7;
constexpr int kSea = 8;
constexpr int kCloudBank = 9;
constexpr int kLanding = 11;
constexpr int kClosingCard = 15;
/// Shown when any of the four small companions came home: their basket hangs under the parachute.
constexpr int kSmallCompanionsHome = 40;
/// One mark for each who may come home, in the order of `kHomecomers`; their figures follow it.
constexpr int kFirstHomecomer = 41;

/// The five companions and the seed.
constexpr Flag kHomecomers[] = {&State::flag_Item01_Cha1, &State::flag_Item02_Cha2, &State::flag_Item03_Cha3,
                                &State::flag_Item04_Cha4, &State::flag_Item05_Cha5, &State::flag_Deb_Plant01};
// Counts the leading entries of kHomecomers, so the small companions must stay first in that list.
constexpr std::size_t kSmallCompanions = 4;

// Its music.
constexpr int kWind = 1;
constexpr int kSurf = 2;
constexpr int kTheme = 3;
constexpr int kForest = 4;

// Its sounds.
constexpr int kTapSound = 0;
constexpr int kOpenSound = 1;

// The perfect ending's own.
constexpr Element End3_CutIn_Seed01 = Ending3obj[12];
constexpr Element kWatering = Ending3obj[13];
constexpr Element kSeedGlow = Ending3obj[14];
constexpr Element kSleepingSeed = Ending3obj[16];
constexpr Element kSprout = Ending3obj[17];
constexpr Element kFallingSeed = Ending3obj[18];
constexpr Element kStowaway = Ending3obj[20];
constexpr ElementRange kBugs = Ending3obj.range(21, 33);
// Visits each of the elements 21 to 33 once, in a scattered order, so that neighbours in the list
// aren't neighbours in turn.
constexpr int kBugOrder[] = {21, 24, 27, 31, 22, 25, 28, 32, 23, 26, 29, 33, 30};
constexpr std::size_t kBugTurns = std::size(kBugOrder);

constexpr Element kSproutSound = SE_End3[2];
constexpr Element kCloseSound = SE_End3[3];
constexpr Element kBugSound = SE_End3[5];
constexpr Element kSeedFallSound = SE_End3[6];
constexpr Element kSeedLandSound = SE_End3[7];

// Wraps the turn and counts from 1: turn 12 gives number 13 and turn 13 gives number 1 again,
// which closes the circle.
std::string bugStep(std::size_t turn) {
  return numbered("End03_DarkBug", static_cast<int>(turn % kBugTurns) + 1, "_ON");
}

}  // namespace

// Expects a number from 1 to 3, with no check here. The reference stays valid because kEndings has
// static storage.
EndingManager::EndingManager(Engine& engine, int number) : Component(engine), ending_(kEndings[number - 1]) {}

std::string EndingManager::step(std::string_view suffix) const {
  return std::string(ending_.stepPrefix).append(suffix);
}

// Names without the prefix are the same in every ending; those made with step() differ.
void EndingManager::registerHandlers() {
  on(step("BGMON"), [this] { show(ending_.objects[kOpeningMusic]); });
  on("StartFade_Off", [this] { StartFade_Off(); });
  on(ending_.landButton, [this] { land(); });
  on(step("InForestSE_ON"), [this] {
    play(ending_.sounds[ending_.forestSound]);
    hide(ending_.music[kSurf]);
  });
  on(step("EndBGM_ON"), [this] { show(ending_.music[kTheme], ending_.music[kForest]); });
  on(step("EndingStart01"), [this] { show(ending_.objects[kClosingCard]); });
  on("PushButton_Continue", [this] { leave(); });
  on("PushButton_Restart", [this] { leave(); });
  on(step("BGMOFF"), [this] { hide(ending_.objects[kOpeningMusic]); });
  on("LoadTitleScene", [this] { engine().loadScene(kTitleScene); });
  on("PushButton_Review", [this] {
    play(ending_.sounds[ending_.reviewSound]);
    engine().openLink(kReviewLink);
  });
}

/// Those who came home were counted and saved as the escape began. The file is only read here.
void EndingManager::welcomeHome() {
  // A local state filled from the save file; it is used for this display and dropped on return.
  State homecoming;
  SaveFile(engine().saveFolder() / kSaveFileName, engine().journal()).restore(savedFields(homecoming));
  bool smallCompanions = false;
  for (std::size_t who = 0; who < std::size(kHomecomers); ++who) {
    const bool came = homecoming.*kHomecomers[who];
    // Entry 0 controls object 41 and the seed, entry 5, object 46. Using setShown also hides the
    // figures of those who didn't come.
    setShown(ending_.objects[kFirstHomecomer + static_cast<int>(who)], came);
    if (who < kSmallCompanions) smallCompanions = smallCompanions || came;
  }
  setShown(ending_.objects[kSmallCompanionsHome], smallCompanions);
}

void EndingManager::start() {
  welcomeHome();
  after(3s, step("BGMON"));
  after(3s, "StartFade_Off");
}

// The land button appears only here, so the landing can't be started from it during the opening
// fade.
void EndingManager::StartFade_Off() {
  hide(ending_.objects[kOpeningFade], ending_.objects[kCloudBank]);
  show(ending_.objects[kLandButton]);
}

void EndingManager::land() {
  const ElementArray& objects = ending_.objects;
  play(ending_.sounds[kTapSound]);
  hide(objects[kLandButton], objects[kOpeningWords], ending_.music[kWind]);
  animate(objects[kCoreModule], "End_CoreM_Move01");
  animate(objects[kSky], "End_BG_Sky_Move01");
  animate(objects[kSea], "End_BG_Sea_Move01");
  show(objects[kLanding]);
  after(3s, step("InForestSE_ON"));
  after(5s, step("EndBGM_ON"));
  // Virtual, so the third ending can put its own events in place of the closing card.
  scheduleFinale();
}

void EndingManager::scheduleFinale() { after(7s, step("EndingStart01")); }

void EndingManager::leave() {
  play(ending_.sounds[kOpenSound]);
  // Does nothing by default; the third ending brings out all its bugs before the fade.
  bidFarewell();
  show(ending_.objects[kLeavingBlocker]);
  after(2s, step("BGMOFF"));
  show(ending_.objects[kLeavingFade]);
  // Comes 1500 ms after the opening music is stopped, so the scene changes in silence from that
  // track.
  after(3500ms, "LoadTitleScene");
}

void End3Manager::registerHandlers() {
  // The shared steps are still needed, because the third ending changes only what follows the
  // landing.
  EndingManager::registerHandlers();
  on("End03_DrakBug0_ON", [this] { End03_DrakBug0_ON(); });
  on("DarkBug_ON", [this] { DarkBug_ON(); });
  on("End03_Seed_Drop", [this] { End03_Seed_Drop(); });
  on("End3_SeedLandingSE", [this] { play(kSeedLandSound); });
  on("End03_ItemSeed_Check01", [this] { End03_ItemSeed_Check01(); });
  on("End03_ItemSeed_Check02", [this] { End03_ItemSeed_Check02(); });
  on("End03_ItemSeed_Check03", [this] { End03_ItemSeed_Check03(); });
  on("End03_ItemSeed_Check04", [this] { End03_ItemSeed_Check04(); });
  on("End03_ItemSeed_Check05", [this] { End03_ItemSeed_Check05(); });
  for (std::size_t turn = 0; turn < kBugTurns; ++turn) on(bugStep(turn), [this, turn] { peepOut(turn); });
}

// Replaces the card that other endings show at 7 s. Here it waits for End03_ItemSeed_Check04, 9 +
// 3 + 1 + 1 + 1.5 = 15.5 s after the land button.
void End3Manager::scheduleFinale() { after(9s, "End03_DrakBug0_ON"); }

void End3Manager::End03_DrakBug0_ON() {
  show(kStowaway);
  play(kBugSound);
  // The seed drops at 300 ms and its landing sounds at 300 + 1600 = 1900 ms, before the cut-in
  // opens at 3 s.
  after(300ms, "End03_Seed_Drop");
  after(3s, "End03_ItemSeed_Check01");
}

void End3Manager::End03_Seed_Drop() {
  show(kFallingSeed);
  play(kSeedFallSound);
  after(1600ms, "End3_SeedLandingSE");
}

void End3Manager::End03_ItemSeed_Check01() {
  play(SE_End3[kOpenSound]);
  show(End3_CutIn_Seed01);
  animate(End3_CutIn_Seed01, "End3_CI_SeedUse_ON");
  after(1s, "End03_ItemSeed_Check02");
}

void End3Manager::End03_ItemSeed_Check02() {
  show(kWatering);
  after(1s, "End03_ItemSeed_Check03");
}

void End3Manager::End03_ItemSeed_Check03() {
  play(kSproutSound);
  show(kSeedGlow);
  // The sleeping seed and the sprout change places under the glow.
  hide(kSleepingSeed);
  show(kSprout);
  after(1500ms, "End03_ItemSeed_Check04");
}

void End3Manager::End03_ItemSeed_Check04() {
  play(kCloseSound);
  animate(End3_CutIn_Seed01, "End3_CI_SeedUse_OFF");
  // The cut-in is hidden only in the next step, which leaves its closing clip 5 s to play.
  after(5s, "End03_ItemSeed_Check05");
  show(Ending3obj[kClosingCard]);
}

void End3Manager::End03_ItemSeed_Check05() {
  hide(End3_CutIn_Seed01);
  after(6s, bugStep(0));
}

/// The bugs take turns for as long as the player stays.
void End3Manager::peepOut(std::size_t turn) {
  show(Ending3obj[kBugOrder[turn]]);
  // Hides the bug of the turn before. Adding kBugTurns first keeps the unsigned sum from falling
  // below zero: turn 0 gives (0 + 13 - 1) % 13 = 12, element 30, while turn 1 shows 24 and hides
  // 21.
  hide(Ending3obj[kBugOrder[(turn + kBugTurns - 1) % kBugTurns]]);
  after(3s, bugStep(turn + 1));
}

void End3Manager::DarkBug_ON() { show(kBugs); }

}  // namespace perigee
