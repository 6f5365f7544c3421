#pragma once

#include <set>

#include "support/game_test.h"

namespace perigee {

/// The pictures and words that something draws, each as often as it does.
using Look = std::multiset<std::string>;

/// Plays at one of the module's walls.
class WallTest : public GameTest {
 protected:
  /// Wall 1 to 4.
  explicit WallTest(int wall) : wall_(wall) {}

  void startHere(State progress);

  /// Wherever it lies on the canvas.
  Look lookOf(const SceneObject& object);
  Look lookOf(Element element) { return lookOf(engine().scene().object(element)); }
  /// Leaves out the bubbles and glows, which start only once the player has arrived, and the chip behind the monitor.
  Look wallLook();
  /// Where the wall has no copy, the wall's own.
  Look copyLook();

  /// The wall has changed since this was last asked, and its copy with it. After a relaunch it looks the same and has
  /// the same buttons, and it looks the same even before the player has come to it. This relaunches the game.
  void expectNewLookToLast(std::string_view stage);

 private:
  Look steadyLookOf(ElementArray wall);
  std::multiset<std::string> buttonNames();

  int wall_;
  Look previous_;
};

}  // namespace perigee
