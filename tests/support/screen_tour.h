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

 private:
  void playTo(int ending);
  /// Looks at the texts on screen now and then, while the walkthroughs wait.
  void glance();
  void visitRooms(int level);
  void readSettingsAndGalleries();
  void readCollection();
  void readCompanions(bool owned);
  void readLockPages();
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
};

}  // namespace perigee
