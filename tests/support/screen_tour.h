#pragma once

#include "autoplay/hand.h"
#include "support/game_test.h"

namespace perigee {

/// Goes by taps through the screens that a player meets: the three walkthroughs to their endings, every room at every
/// power level, and every page of the settings, galleries, collection, companions, hints and answers. It calls `look`
/// whenever what a tap brought has come to rest, and whenever the texts of a film that plays on have held still.
class ScreenTour : public GameTest {
 protected:
  /// Where the tour is, for a message.
  std::string where() const { return place_; }
  void takeTheWhole();
  virtual void look() = 0;
  /// The game has started again, with pictures of its own.
  virtual void gameRestarted() {}

 private:
  void playTo(int ending);
  /// Looks at the texts on screen now and then, while the walkthroughs wait.
  void glance();
  void visitRooms(int level);
  void readSettingsAndGalleries();
  void readCollection();
  void readCompanions(bool owned);
  void readLockPages();
  /// The status page and each of its gauges' pages, with the care due and done, at low, high and full power.
  void readStatus();
  /// Each monitor on the wall in view that tells what to do next.
  void readMonitors();
  /// The status page's page for each meal.
  void readMeals();
  void readCareMenu();
  /// Each companion's comment, worried and pleased.
  void readMoods();
  /// Every line of the EVA monitor's list of what to do next.
  void readEvaTasks();
  void readDebugPanel();
  /// The hatch before the power comes on, and what the character says of it.
  void readDarkHatch();
  /// The power unit repaired but not yet switched on, and the companions met so far with their jobs undone.
  void readUnpoweredModule();
  /// Each ending's opening shot, before the player lands.
  void readEndingOpenings();
  /// The scan's advice to a pilot who is unfit in every way, before the walkthrough's own scan; the pilot is as well
  /// again after.
  void readUnfitScan();
  void restartWith(const State& progress);
  /// Sets what each companion's mood hangs on.
  void feelWell(bool well);
  /// Asks for a hint, then for the answer.
  void askAbout(std::string_view button);
  void tapAndLook(std::string_view button);
  void settleAndLook();
  void lookAt(std::string place);
  DrawList textsOnScreen();
  /// Waits a little for the texts on screen to hold still.
  DrawList stillTexts();

  Hand hand_{*this};
  std::string lastTap_;
  std::string place_;
  Milliseconds nextGlance_{0};
  DrawList lastGlance_;
  /// The texts that were on screen at the last look.
  DrawList lastLook_;
  int stillGlances_ = 0;
  bool scannedUnfit_ = false;
};

}  // namespace perigee
