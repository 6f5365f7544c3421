/*
 * Finds a lock's panel by number, opens it and shows whether the lock is solved.
 */
#include "core/lock_panel.h"

#include "core/flag_families.h"

namespace perigee {
namespace {

// Places within a panel's array. showLockLook shows one of the two and hides the other.
constexpr int kLockedLook = 4;
constexpr int kSolvedLook = 5;

}  // namespace

ElementArray lockPanel(int lock) {
  static constexpr std::string_view kNames[kLockCount] = {"CI_Ans01", "CI_Ans02", "CI_Ans03", "CI_Ans04", "CI_Ans05",
                                                          "CI_Ans06", "CI_Ans07", "CI_Ans08", "CI_Ans09", "CI_Ans10",
                                                          "CI_Ans11", "CI_Ans12", "CI_Ans13", "CI_Ans14", "CI_Ans15"};
  // Locks count from 1 and the names from 0, so lock 4 gives "CI_Ans04". A 0 or a 16 would read
  // outside the table.
  return {kNames[lock - 1]};
}

void openLock(GameManager& game, int lock) {
  game.play(UiSound::Move);
  game.show(lockPanel(lock).range(0, 1));
  game.state.*kLockHintFlags[lock - 1] = true;
}

void showLockLook(GameManager& game, int lock) {
  const bool solved = game.state.*kLockSolvedFlags[lock - 1];
  game.setShown(lockPanel(lock)[kLockedLook], !solved);
  game.setShown(lockPanel(lock)[kSolvedLook], solved);
}

}  // namespace perigee
