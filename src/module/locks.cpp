#include "module/locks.h"

#include <memory>
#include <utility>

#include "core/flag_families.h"
#include "module/lock_table.h"

namespace perigee {
namespace {

struct Opener {
  std::string_view button;
  int lock;
};

/// Each sits on something that its lock's reward hides, so none has to ask whether the lock is solved.
constexpr Opener kOpeners[] = {
    {"PushButton_map1_2_Ans02", 2},    {"PushButton_map1_3_Ans03", 3},  {"PushButton_map1_4_Ans04", 4},
    {"PushButton_map1_2_Ans09", 9},    {"PushButton_map1_2_Ans10", 10}, {"PushButton_CI_LU_MM_Ans12", 12},
    {"PushButton_CI_LU_MM_Ans13", 13},
};

/// One lock at play. Its dials are not saved: they live as long as the scene's handlers do.
class Mechanism {
 public:
  Mechanism(GameManager& game, const Lock& lock) : game_(game), lock_(lock) {}

  std::string dialStep() const { return numbered("ChangeAns", lock_.number, "ButtonNO"); }
  std::string solveStep() const { return name("_Correct01"); }

  void pressDial(std::size_t dial) {
    game_.play(lock_.click);
    if (dial >= lock_.dialCount) return;
    pressed_ = dial;
    turnDial();
  }

  /// Turns the dial that was pressed last.
  void turnDial() {
    int& symbol = buttonNO_[pressed_];
    symbol = (symbol + 1) % lock_.symbolCount;
    game_.scene().setPicture({name("button_0"), static_cast<int>(pressed_)}, {name("buttonPicture"), symbol});
    if (lock_.inHatch) game_.setShown(kHatchCloseButton, buttonNO_ != lock_.code);
    if (buttonNO_ == lock_.code) game_.after(500ms, solveStep());
  }

  /// The player may have turned on past the code since this was scheduled.
  void solveIfDialled() const {
    if (buttonNO_ == lock_.code) solve();
  }

  void solve() const {
    bool& solved = game_.state.*kLockSolvedFlags[lock_.number - 1];
    // Counted twice, a lock would release its tier while another is still shut.
    if (solved) return;
    game_.play(UiSound::Success);
    solved = true;
    showLockLook(game_, lock_.number);
    game_.state.*kLockHintFlags[lock_.number - 1] = false;
    ++(game_.state.*lock_.tier);
    startLockReward(game_, lock_.number);
    game_.after(100ms, MakeSavePoint);
  }

 private:
  std::string name(std::string_view suffix) const { return numbered("Ans", lock_.number, suffix); }

  GameManager& game_;
  const Lock& lock_;
  Dials buttonNO_{};
  std::size_t pressed_ = 0;
};

void registerMechanism(GameManager& game, const Lock& lock) {
  const auto mechanism = std::make_shared<Mechanism>(game, lock);
  // A lock answers to as many dial handlers as it has symbols; those beyond its dials only click.
  for (std::size_t dial = 0; std::cmp_less(dial, lock.symbolCount); ++dial) {
    game.on(dialHandler(lock.number, dial), [mechanism, dial] { mechanism->pressDial(dial); });
  }
  game.on(mechanism->dialStep(), [mechanism] { mechanism->turnDial(); });
  game.on(mechanism->solveStep(), [mechanism] { mechanism->solveIfDialled(); });
  game.on(numbered("PushButton_Ans", lock.number, "_DebugCorrect"), [mechanism] { mechanism->solve(); });
}

}  // namespace

void registerLocks(GameManager& game) {
  for (const Lock& lock : kLocks) registerMechanism(game, lock);
  for (const Opener& opener : kOpeners) game.on(opener.button, [&game, &opener] { openLock(game, opener.lock); });
}

}  // namespace perigee
