#include "core/core_module.h"
#include "core/eva_wall.h"
#include "core/flag_families.h"
#include "module/eva_unit.h"

// The line of the EVA monitor that names the next thing to do.
namespace perigee {
namespace {

/// In the order of the scene's `evaTask` elements.
enum class Task {
  SolveLocks,
  FetchWingParts,
  RaisePower,
  OpenUpperHatch,
  FitDish,
  OpenLowerHatch,
  FetchCoreModule,
  DockCoreModule,
  FitArmParts,
  SwitchArms,
  OpenCoreModule,
  UnlockCockpit,
  FlyHome,
  FetchCocoDecoration,
};

constexpr ElementRange kTaskLines = ElementArray{"evaTask"}.range(0, static_cast<int>(Task::FetchCocoDecoration));
constexpr Element kWingTipsSign{"evaWingTips"};

constexpr int kLocksInATier = 4;

Task wingTask(const State& state, int tier) {
  if (state.*kPowerTiers[tier].complete) return Task::RaisePower;
  const Flags locks = Flags(kLockSolvedFlags).subspan(static_cast<std::size_t>(tier) * kLocksInATier, kLocksInATier);
  return allSet(state, locks) ? Task::FetchWingParts : Task::SolveLocks;
}

/// The upper arms come adrift at once, the forearms and the hands with a lock each.
bool armPartsAdrift(const State& state) {
  return !(state.Flag_ArmL1_Attach && state.Flag_ArmR1_Attach) ||
         (state.PowLv2_Flo >= 1 && !(state.Flag_ArmL2_Attach && state.Flag_ArmR2_Attach)) ||
         (state.PowLv2_Flo >= 2 && !(state.Flag_ArmL3_Attach && state.Flag_ArmR3_Attach));
}

/// Once Coco joins, her decorations drift below the module one at a time, when little is left before the flight home.
bool cocoDecorationAdrift(const State& state) { return state.flag_Item05 && !allSet(state, piecesFoundFlags(kCoco)); }

Task nextTask(const State& state) {
  if (state.PU_Level < 1) return wingTask(state, 0);

  if (!state.flag_Ans05) return Task::OpenUpperHatch;
  if (!state.Flag1_Reflector01_Attach) return Task::FitDish;
  if (!state.flag_Ans08) return Task::OpenLowerHatch;
  if (state.PU_Level == 1) return wingTask(state, 1);

  if (!state.Flag1_CoreM_Attach) return state.Flag1_Deb_CoreM ? Task::DockCoreModule : Task::FetchCoreModule;
  if (armPartsAdrift(state)) return Task::FitArmParts;
  if (!state.Flag1_ArmL_AllAttach || !state.Flag1_ArmR_AllAttach) return Task::SolveLocks;
  if (!eva_wall::armsAutomatic(state)) return Task::SwitchArms;
  if (state.PU_Level == 2) return wingTask(state, 2);

  if (!state.flag_Ans14) return Task::OpenCoreModule;
  if (cocoDecorationAdrift(state)) return Task::FetchCocoDecoration;
  return state.flag_Ans15 ? Task::FlyHome : Task::UnlockCockpit;
}

}  // namespace

void showNextTask(GameManager& game) {
  const State& state = game.state;
  game.showOnly(kTaskLines, static_cast<int>(nextTask(state)));
  game.setShown(kWingTipsSign, state.Flag0_Pow_Lv3 && !state.Flag1_PowLv3_AllAttach);
}

}  // namespace perigee
