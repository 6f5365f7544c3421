#include "support/screen_tour.h"

#include "autoplay/auto_player.h"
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

}  // namespace

void ScreenTour::takeTheWhole() {
  hand_.afterTap = [this](std::string_view handler) { lastTap_ = handler; };
  // What steps bring after a tap's own look may be there only until the next tap.
  hand_.beforeTap = [this](std::string_view handler) {
    if (handler == lastTap_) return;
    const DrawList texts = stillTexts();
    if (texts != lastLook_) lookAt("before " + std::string(handler));
  };
  hand_.afterFrame = [this] { glance(); };
  place_ = "the title, asking for consent";
  settleAndLook();
  playTo(static_cast<int>(Ending::Good));
  playTo(static_cast<int>(Ending::Great));
  std::filesystem::remove(saveFile());
  relaunch();
  playTo(static_cast<int>(Ending::Perfect));

  tapAndWait({"PushButton_StartGame"}, 15s);
  if (canTap("CloseAdvert")) tap("CloseAdvert");
  state().admob_ON = true;
  readSettingsAndGalleries();
  readCollection();
  readCompanions(/*owned=*/true);
  readLockPages();

  for (int level = 0; level <= 4; ++level) visitRooms(level);
  State progress = litModule();
  progress.admob_ON = true;
  startWith(progress);
  readCompanions(/*owned=*/false);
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
  DrawList texts = textsOnScreen();
  if (texts != lastGlance_) {
    lastGlance_ = std::move(texts);
    stillGlances_ = 0;
  } else if (++stillGlances_ == kStillGlances && lastGlance_ != lastLook_) {
    lookAt(engine().scene().name() + " playing on after " + lastTap_);
  }
}

void ScreenTour::visitRooms(int level) {
  startWith(poweredModule(level));
  for (int wall = 1; wall <= 4; ++wall) {
    place_ = "wall " + std::to_string(wall) + " at power level " + std::to_string(level);
    settleAndLook();
    for (const auto& [there, back] : {std::pair{"PushButton_MapMove_Up", "PushButton_MapMove_Down"},
                                      std::pair{"PushButton_MapMove_Down", "PushButton_MapMove_Up"}}) {
      if (!canTap(there)) continue;
      tapAndLook(there);
      tapAndWait({back}, kSettle);
    }
    tapAndWait({"PushButton_MapMove_Right"}, kSettle);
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
