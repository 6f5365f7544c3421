#pragma once

#include <array>

#include "core/game_manager.h"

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

/// A menu group of the meal-cube maker, in its close-up and on its wall.
struct MenuGroup {
  Element lockMark;
  Element menus;
  Element light;
  Element wallLockMark;
  std::array<Element, 2> wallLamps;
};

// Inside the module.
RewardChain wakeChip();
RewardChain startEvaUnit();
RewardChain startCareCapsule();
RewardChain startMealMaker();
RewardChain lightUp(Element lamp);
RewardChain openArmCover(int bay, Element cover, std::string_view clip);
RewardChain offerMenus(const MenuGroup& group);

// Outside.
RewardChain raiseAntenna();
RewardChain deployJoint();
RewardChain openCoreModule();
RewardChain wakeCockpit();

}  // namespace perigee
