/*
 * Turns each lock's reward into a chain of named, timed handlers. Registration walks the chains in
 * lock order and gives each step its own handler, which runs one action and, unless it is the
 * last, schedules the next by name. Solving a lock calls startLockReward, which only schedules
 * step 1, so registerLockRewards must have run by the time that step falls due.
 */
#include "core/close_buttons.h"
#include "core/module_animations.h"
#include "module/locks.h"
#include "module/reward_chains.h"

namespace perigee {
namespace {

/// How long a lock shows its solved look.
constexpr Milliseconds kSolvedPause = 1s;

/// In the order of the locks.
std::vector<RewardChain> chains() {
  return {
      wakeChip(),
      startEvaUnit(),
      startCareCapsule(),
      startMealMaker(),
      raiseAntenna(),
      lightUp(Map1_3_LCover02_Unlock),
      lightUp(life_wall::kRightBoxUnlocked),
      deployJoint(),
      openArmCover(eva_wall::kArmPanels[0], "Map1_2_LCover_Open"),
      openArmCover(eva_wall::kArmPanels[1], "Map1_2_RCover_Open"),
      lightUp(Map1_3_RCover01_Unlock),
      offerMenus(kDinners, life_wall::kMonitors[1]),
      offerMenus(kTreats, life_wall::kMonitors[2]),
      openCoreModule(),
      wakeCockpit(),
  };
}

/// Such as "CorrectAns02_01".
std::string stepName(int lock, int step) { return numbered(numbered("CorrectAns", lock, "_"), step); }

void registerChain(GameManager& game, int lock, const RewardChain& chain) {
  RewardChain::Action action = [first = chain.first](GameManager& manager) {
    PushButton_Close_AnsCI(manager);
    first(manager);
  };
  int step = 1;
  for (const RewardChain::Step& next : chain.then) {
    // The handler runs the action carried in from the round before, then waits next.delay for the
    // following one. With two entries in then, lock 4 gets CorrectAns04_01 to CorrectAns04_03.
    game.on(stepName(lock, step), [&game, action, delay = next.delay, nextName = stepName(lock, step + 1)] {
      action(game);
      game.after(delay, nextName);
    });
    action = next.run;
    ++step;
  }
  game.on(stepName(lock, step), [&game, action] { action(game); });
}

}  // namespace

void startLockReward(GameManager& game, int lock) { game.after(kSolvedPause, stepName(lock, 1)); }

void registerLockRewards(GameManager& game) {
  int lock = 0;
  for (const RewardChain& chain : chains()) registerChain(game, ++lock, chain);
}

}  // namespace perigee
