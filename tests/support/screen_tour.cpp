#include "support/screen_tour.h"

#include "autoplay/auto_player.h"
#include "core/elements.h"
#include "core/flag_families.h"
#include "core/lock_panel.h"
#include "core/scene_names.h"
#include "support/progress.h"

namespace perigee {
namespace {

/// Long enough for a panel, a page or a move to finish coming in.
constexpr Milliseconds kSettle = 1500ms;
/// Long enough for what came in since the last look to finish coming in, and too short for what the player is about
/// to tap to go away.
constexpr int kMostGlancesBeforeATap = 7;
/// While a film plays, its texts are weighed once they have held still for a few glances.
constexpr Milliseconds kGlance = 300ms;
constexpr int kStillGlances = 2;
/// A rewarded advert pays after three seconds.
constexpr Milliseconds kWholeAdvert = 3100ms;
constexpr int kCompanions = 5;
constexpr int kGalleries = 3;
constexpr int kPicturesInAGallery = 9;
constexpr int kFinds = 17;
constexpr std::string_view kHintButton = "PushButton_ADCheck_Hints";
constexpr std::string_view kClosePage = "PushButton_Close_CI_Hint";
constexpr int kFullStamina = 4;
/// The power levels at which the status page's spirits read low, high and full.
constexpr int kSpiritLevels[] = {0, 3, 4};
constexpr std::string_view kGaugePages[] = {"PushButton_CI_Cha_StaminaInfo01", "PushButton_CI_Cha_MentalInfo01",
                                            "PushButton_CI_Cha_CleanInfo01", "PushButton_CI_Cha_RefreshInfo01",
                                            "PushButton_CI_Cha_RelaxInfo01"};
constexpr std::string_view kCarePrograms[] = {"Clean", "Sleep", "Aroma", "ALLinOne"};
/// The monitors that tell what to do next, and how to close each.
constexpr std::pair<std::string_view, std::string_view> kMonitors[] = {
    {"PushButton_Map1_1_MainMonitor", "PushButton_Close_CI_Map1_1"},
    {"PushButton_Map1_2_EVAMonitor", "PushButton_Close_CI_Map1_2"},
};
constexpr std::string_view kVitalScan = "PushButton_CI_Map2_Cockpit_VitalScan";
/// From the scan's table to its verdict, and on to where it offers the scan again.
constexpr Milliseconds kScanToVerdict = 5s;
constexpr Milliseconds kVerdictShown = 3s;
/// In the order of the scene's `evaTask` elements.
constexpr int kEvaTasks = 14;

}  // namespace

void ScreenTour::takeTheWhole() {
  hand_.afterTap = [this](std::string_view handler) { lastTap_ = handler; };
  // What steps bring after a tap's own look may be there only until the next tap.
  hand_.beforeTap = [this](std::string_view handler) {
    if (handler == lastTap_) return;
    const DrawList texts = stillTexts();
    if (texts != lastLook_) lookAt("before " + std::string(handler));
    if (handler == kVitalScan && !scannedUnfit_) readUnfitScan();
  };
  hand_.afterFrame = [this] { glance(); };
  place_ = "the title, asking for consent";
  settleAndLook();
  playTo(static_cast<int>(Ending::Good));
  playTo(static_cast<int>(Ending::Great));
  std::filesystem::remove(saveFile());
  relaunch();
  gameRestarted();
  playTo(static_cast<int>(Ending::Perfect));

  tapAndWait({"PushButton_StartGame"}, 15s);
  if (canTap("CloseAdvert")) tap("CloseAdvert");
  state().admob_ON = true;
  readSettingsAndGalleries();
  readCollection();
  readCompanions(/*owned=*/true);
  readMoods();
  readDebugPanel();

  for (int level = 0; level <= 4; ++level) visitRooms(level);
  readStatus();
  readMeals();
  readCareMenu();
  readEvaTasks();
  State progress = litModule();
  progress.admob_ON = true;
  restartWith(progress);
  readMonitors();
  readLockPages();
  readCompanions(/*owned=*/false);
  // Nothing is found yet, so every find offers its hint.
  readCollection();
  readEndingOpenings();
  readDarkHatch();
  readUnpoweredModule();
}

void ScreenTour::playTo(int ending) {
  AutoPlayer player(hand_, static_cast<Ending>(ending));
  while (!player.finished()) {
    const std::string before = lastTap_;
    const int taps = hand_.taps();
    player.takeTurn();
    // A run of taps on one button, as on a dial, shows little new after its first.
    if (hand_.taps() != taps && lastTap_ == before) continue;
    hand_.wait(kSettle);
    lookAt("walkthrough " + std::to_string(ending + 1) + ", " + engine().scene().name() + " after " + lastTap_);
  }
}

void ScreenTour::glance() {
  if (engine().now() < nextGlance_) return;
  nextGlance_ = engine().now() + kGlance;
  // What the start's fade still darkens is not yet in full view, however still its texts hold.
  if (engine().scene().name() == kGameScene && visible(kStartFade)) {
    stillGlances_ = 0;
    return;
  }
  DrawList texts = textsOnScreen();
  if (texts != lastGlance_) {
    lastGlance_ = std::move(texts);
    stillGlances_ = 0;
  } else if (++stillGlances_ == kStillGlances && lastGlance_ != lastLook_) {
    lookAt(engine().scene().name() + " playing on after " + lastTap_);
  }
}

void ScreenTour::visitRooms(int level) {
  restartWith(poweredModule(level));
  for (int wall = 1; wall <= 4; ++wall) {
    place_ = "wall " + std::to_string(wall) + " at power level " + std::to_string(level);
    settleAndLook();
    for (const auto& [there, back] : {std::pair{"PushButton_MapMove_Up", "PushButton_MapMove_Down"},
                                      std::pair{"PushButton_MapMove_Down", "PushButton_MapMove_Up"}}) {
      if (!canTap(there)) continue;
      tapAndLook(there);
      tapAndWait({back}, kSettle);
    }
    readMonitors();
    tapAndWait({"PushButton_MapMove_Right"}, kSettle);
  }
}

void ScreenTour::readMonitors() {
  for (const auto& [monitor, close] : kMonitors) {
    if (!canTap(monitor)) continue;
    tapAndLook(monitor);
    tapAndWait({close}, kSettle);
  }
}

void ScreenTour::readSettingsAndGalleries() {
  tapAndLook("PushButton_UI_Setting");
  tapAndLook("PushButton_LanguageSetting");
  tapAndWait({"PushButton_Close_LanguageCI"});
  for (int gallery = 1; gallery <= kGalleries; ++gallery) {
    const std::string name = numbered("PushButton_Gallery", gallery);
    tapAndLook(name + "Menu");
    for (int picture = 1; picture <= kPicturesInAGallery; ++picture) {
      tapAndLook(numbered(name + "_", picture));
      tapAndWait({"PushButton_Close_GalleryImages"});
    }
    tapAndWait({"PushButton_Close_CI_Gallery"});
  }
  tapAndLook("PushButton_Restart");
  tapAndWait({"PushButton_RestartCheck_No", "PushButton_Close_SettingCI"});
}

void ScreenTour::readCollection() {
  tapAndLook("PushButton_UI_CollectON");
  std::vector<std::string> entries;
  for (const ReachableButton& button : buttons()) {
    const std::string& handler = button.object->handlers.front();
    if (handler.starts_with("PushButton_CI_Collect_Debri")) entries.push_back(handler);
  }
  for (const std::string& entry : entries) {
    tapAndLook(entry);
    tapAndWait({"PushButton_Close_CollectItemInfo"});
  }
  for (int find = 1; find <= kFinds; ++find) askAbout(numbered("PushButton_CI_Collect", find, "_Hint"));
  tapAndWait({"PushButton_Close_CollectCI"});
}

void ScreenTour::readCompanions(bool owned) {
  for (int companion = 1; companion <= kCompanions; ++companion) {
    const std::string button = numbered("PushButton_UI_Item", companion, owned ? "ON" : "OFF");
    if (!canTap(button)) continue;
    tapAndLook(button);
    askAbout(kHintButton);
    tapAndWait({"PushButton_Close_ItemsCI"});
  }
}

void ScreenTour::readLockPages() {
  for (int lock = 1; lock <= kLockCount; ++lock) {
    openLock(game(), lock);
    place_ = "lock " + std::to_string(lock);
    settleAndLook();
    askAbout(kHintButton);
    tapAndWait({"PushButton_Close_AnsCI"});
  }
}

void ScreenTour::readStatus() {
  for (const int level : kSpiritLevels) {
    for (const bool well : {false, true}) {
      State progress = poweredModule(level);
      for (const Flag installed : kCareFunctionFlags) progress.*installed = true;
      restartWith(progress);
      feelWell(well);
      tapAndLook("PushButton_UI_Cha_InModule");
      for (const std::string_view page : kGaugePages) tapAndLook(page);
      tapAndWait({"PushButton_Close_Cha_inModule"}, kSettle);
    }
  }
}

void ScreenTour::readMeals() {
  for (const Flag& order : kMealOrderFlags) {
    tap("PushButton_UI_Cha_InModule");
    state().*order = true;
    call("Cha_MealCubeEat_01");
    place_ = "the status page after a meal";
    settleAndLook();
    tapAndWait({"PushButton_Close_Cha_inModule"}, kSettle);
  }
}

void ScreenTour::readCareMenu() {
  State progress = poweredModule(4);
  for (const Flag installed : kCareFunctionFlags) progress.*installed = true;
  restartWith(progress);
  tapAndWait({"PushButton_MapMove_Right", "PushButton_MapMove_Right"}, kSettle);
  tapAndLook("PushButton_Map1_3_CareCapsule01");
  for (const std::string_view program : kCarePrograms) tapAndLook("PushButton_CI_BUCC_Menu_" + std::string(program));
  tapAndWait({"PushButton_Close_CI_Map1_3"}, kSettle);
}

void ScreenTour::readMoods() {
  for (int companion = 1; companion <= kCompanions; ++companion) {
    const std::string comment = numbered("PushButton_CI_Item", companion, "_Cha_Comment");
    tap(numbered("PushButton_UI_Item", companion, "ON"));
    for (const bool well : {false, true}) {
      feelWell(well);
      tapAndLook(comment);
    }
    tapAndWait({"PushButton_Close_ItemsCI"});
  }
}

void ScreenTour::readEvaTasks() {
  // At power level 0 the monitor also names the first wing sections.
  restartWith(poweredModule(0));
  tapAndWait({"PushButton_MapMove_Right"}, kSettle);
  call("PushButton_Map1_2_EVAMonitor");
  place_ = "the EVA monitor";
  settleAndLook();
  const ElementRange lines = ElementArray{"evaTask"}.range(0, kEvaTasks - 1);
  for (int task = 0; task < kEvaTasks; ++task) {
    game().showOnly(lines, task);
    place_ = "the EVA monitor's task " + std::to_string(task);
    settleAndLook();
  }
  call("PushButton_Close_CI_Map1_2");
}

void ScreenTour::readDebugPanel() {
  call("PushButton_CI_Debug");
  place_ = "the debug panel";
  settleAndLook();
  call("PushButton_Close_DebugCI");
  for (const std::string_view banner : {"Banner1", "Banner2"}) {
    call(std::string(banner) + "Start");
    place_ = std::string(banner);
    settleAndLook();
    call(std::string(banner) + "Destroy");
  }
}

void ScreenTour::readDarkHatch() {
  State dark{.Life_Stamina = 3, .MapNo = 1, .StartStatus = true, .inModule = true};
  restartWith(dark);
  tapAndLook("PushButton_MapMove_Up");
  // With the system switched on, the power unit's monitor asks for the paddles.
  dark.Flag1_SysPow_Start = true;
  restartWith(dark);
  readMonitors();
}

void ScreenTour::readUnpoweredModule() {
  State progress = poweredModule(0);
  progress.Flag0_Power_ON = progress.Flag0_Pow_Lv0 = progress.flag_Use01 = progress.Flag_MainMonitor_Set = false;
  // Every companion but Coco has come, and none has done its job yet.
  for (const Flag owned : {&State::flag_Item02, &State::flag_Item03, &State::flag_Item04}) progress.*owned = true;
  progress.admob_ON = true;
  restartWith(progress);
  readMonitors();
  readCompanions(/*owned=*/true);
  // Pip's cover, put up while Pip had no job done, stays until a first decoration is found.
  state().flag_Use01 = true;
  tapAndLook("PushButton_UI_Item01ON");
  tapAndWait({"PushButton_Close_ItemsCI"});
}

void ScreenTour::readEndingOpenings() {
  for (const std::string_view ending : kEndingScenes) {
    load(ending);
    place_ = "the opening of " + std::string(ending);
    settleAndLook();
  }
}

void ScreenTour::readUnfitScan() {
  scannedUnfit_ = true;
  const State before = state();
  feelWell(false);
  call("CI_Cockpit_VitalScanStart_2");
  wait(kScanToVerdict);
  lookAt("the verdict of an unfit scan");
  wait(kVerdictShown);
  lookAt("the advice of an unfit scan");
  state() = before;
}

void ScreenTour::restartWith(const State& progress) {
  startWith(progress);
  gameRestarted();
}

void ScreenTour::feelWell(bool well) {
  State& now = state();
  now.Life_Stamina = well ? kFullStamina : 0;
  now.Flag_Body_Clean = well;
  now.Flag_Body_Refresh = well;
  now.Flag_Body_Relax = well;
  now.Flag_Condition_OK = well;
}

void ScreenTour::askAbout(std::string_view button) {
  if (!canTap(button)) return;
  for (const std::string_view offer : {"PushButton_ADCheck_Watch", "PushButton_ADCheck_AnswerON"}) {
    tapAndLook(button);
    tap(offer);
    place_ = "the advert for " + std::string(offer);
    settleAndLook();
    wait(kWholeAdvert - kSettle);
    tapAndWait({"CloseAdvert"}, kSettle);
    lookAt(std::string(offer) + " after " + std::string(button));
    tapAndWait({kClosePage});
  }
}

void ScreenTour::tapAndLook(std::string_view button) {
  tap(button);
  place_ = std::string(button);
  settleAndLook();
}

void ScreenTour::settleAndLook() {
  wait(kSettle);
  lookAt(place_);
}

void ScreenTour::lookAt(std::string place) {
  place_ = std::move(place);
  lastLook_ = textsOnScreen();
  look();
}

DrawList ScreenTour::stillTexts() {
  DrawList texts = textsOnScreen();
  for (int glances = 0, still = 0; glances < kMostGlancesBeforeATap && still < kStillGlances; ++glances) {
    wait(kGlance);
    DrawList now = textsOnScreen();
    still = now == texts ? still + 1 : 0;
    texts = std::move(now);
  }
  return texts;
}

DrawList ScreenTour::textsOnScreen() {
  DrawList texts;
  std::ranges::copy_if(engine().drawList(), std::back_inserter(texts),
                       [](const Sprite& sprite) { return sprite.text.has_value(); });
  return texts;
}

}  // namespace perigee
