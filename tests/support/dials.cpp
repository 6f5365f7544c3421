/*
 * Turns lock dials by repeated taps on their handlers; an entry of 0 leaves its dial alone.
 */
#include "support/dials.h"

namespace perigee {

void turnDials(Driver& driver, int lock, const Dials& turns) {
  for (std::size_t dial = 0; dial < turns.size(); ++dial) {
    for (int turn = 0; turn < turns[dial]; ++turn) driver.tap(dialHandler(lock, dial));
  }
}

void solveLock(Driver& driver, int lock) {
  constexpr Milliseconds kLongestReward = 6s;
  // Locks count from 1, the table from 0.
  turnDials(driver, lock, kLocks[lock - 1].code);
  driver.wait(kLongestReward);
}

}  // namespace perigee
