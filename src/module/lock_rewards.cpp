#include "module/lock_rewards.h"

#include "core/close_buttons.h"
#include "core/module_animations.h"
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
      lightUp(map1_4[83]),
      deployJoint(),
      openArmCover(40, Map1_2_LCoverAns09_PowON, "Map1_2_LCover_Open"),
      openArmCover(50, Map1_2_RCoverAns10_PowON, "Map1_2_RCover_Open"),
      lightUp(Map1_3_RCover01_Unlock),
      offerMenus({.lockMark = CI_map1_4[14],
                  .menus = CI_map1_4[3],
                  .light = CI_map1_4[6],
                  .wallLockMark = map1_4[69],
                  .wallLamps = {map1_4[61], map1_4[62]}}),
      offerMenus({.lockMark = CI_map1_4[15],
                  .menus = CI_map1_4[4],
                  .light = CI_map1_4[7],
                  .wallLockMark = map1_4[59],
                  .wallLamps = {map1_4[51], map1_4[52]}}),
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
