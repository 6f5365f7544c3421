#pragma once

#include "core/eva_wall.h"
#include "module/life_unit.h"

// What the locks open or wake when they are solved.
namespace perigee {

/// Every chain begins by closing the lock's panel; `first` is what else its first step does.
struct RewardChain {
  using Action = std::function<void(GameManager&)>;
  struct Step {
    /// Counted from the step before.
    Milliseconds delay;
    Action run;
  };

  Action first;
  std::vector<Step> then;
};

inline void nothingElse(GameManager& /*game*/) {}

// Inside the module.
RewardChain wakeChip();
RewardChain startEvaUnit();
RewardChain startCareCapsule();
RewardChain startMealMaker();
RewardChain lightUp(Element lamp);
RewardChain openArmCover(const eva_wall::ArmPanel& arm, std::string_view clip);
RewardChain offerMenus(const MenuGroup& group, const life_wall::MenuMonitor& monitor);

// Outside.
RewardChain raiseAntenna();
RewardChain deployJoint();
RewardChain openCoreModule();
RewardChain wakeCockpit();

}  // namespace perigee
