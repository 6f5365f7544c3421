/*
 * Brings the scene into line with the state when play starts or resumes. `resumeGame` first
 * completes the state, with first-start values and implied flags, and only then draws power,
 * light, locks, room, items and badge from it; drawing earlier would show outdated flags. Two
 * parts run late: the map display after 100 ms and the removal of the start fade after two
 * seconds.
 */
#include "core/startup.h"

#include "core/bars.h"
#include "core/flag_families.h"
#include "core/lock_panel.h"
#include "core/module_light.h"
#include "core/music.h"
#include "core/power_wall.h"
#include "core/room_display.h"

namespace perigee {
namespace {

constexpr int kFirstStamina = 3;

void StartFadeOFF(GameManager& game) { game.hide(kStartFade); }

void StartMapDisplay(GameManager& game) { DisplayMap(game); }

void applyFirstStart(State& state) {
  state.Flag_Body_Clean = state.Flag_Body_Refresh = state.Flag_Body_Relax = true;
  state.Life_Stamina = kFirstStamina;
  // Makes `resumeGame` skip this function the next time it meets this state, so stamina already
  // spent isn't refilled.
  state.StartStatus = true;
}

/// Some flags are set by a later step than those they follow from. A save in between would lose them for good.
void setImpliedFlags(State& state) {
  // The `|=` can set the flag but never clear it: a whole already marked complete stays so.
  const auto complete = [&state](const Assembly& whole) { state.*whole.complete |= allSet(state, whole.parts); };
  std::ranges::for_each(kUnits, complete);
  std::ranges::for_each(kPowerTiers, complete);
  complete(kSystemPaddles);
  state.Flag1_TopArm_ON |= state.flag_Ans05;
  state.Flag1_UnderJoint_ON |= state.flag_Ans08;
  state.Flag1_CoreM_HatchOpen |= state.flag_Ans14;
  for (const CompanionFlags& companion : kCompanionFlags) {
    // Decorations count towards completion only once their companion is owned.
    if (state.*companion.owned) complete({companion.complete, companion.decorations});
  }
}

/// A game resumes at a wall, or at the airlock if it was saved there or outside.
std::optional<int> roomToResumeIn(int saved) {
  if (saved >= MAP_1_1 && saved <= MAP_1_4) return saved;
  // Carries the offset from one group of rooms to the other: `MAP_1_W3` is 2 past `MAP_1_W1` and
  // becomes `MAP_1_1` + 2. This needs both groups to be numbered consecutively in the same order,
  // as does the next line.
  if (saved >= MAP_1_W1 && saved <= MAP_1_W4) return saved - MAP_1_W1 + MAP_1_1;
  if (saved >= MAP_1_H2 && saved <= MAP_1_H4) return saved - MAP_1_H1 + MAP_1_1;
  if (saved == MAP_1_H1 || (saved >= MAP_2_1 && saved <= MAP_2_10)) return MAP_1_H1;
  return std::nullopt;
}

void resumeIn(GameManager& game, int room) {
  game.state.MapNo = room;
  if (room != MAP_1_4) {
    game.state.inModule = true;
    game.state.inSpace = false;
  }
  game.after(100ms, StartMapDisplay);
  BGMCtrl(game);
}

}  // namespace

void resumeGame(GameManager& game) {
  State& state = game.state;
  game.after(2s, StartFadeOFF);
  if (!state.StartStatus) applyFirstStart(state);
  setImpliedFlags(state);
  game.hide(kPanelBlocker, kRoomBlocker);
  power_wall::restoreSystem(game);
  if (state.Flag1_Pow_LightON) {
    Map1_Pow_LightON(game);
  } else {
    Map1_Pow_LightOFF(game);
  }
  showModuleProgress(game);
  for (int lock = 1; lock <= kLockCount; ++lock) showLockLook(game, lock);
  if (!roomToResumeIn(state.MapNo)) resumeIn(game, MAP_1_1);
  if (const auto room = roomToResumeIn(state.MapNo)) resumeIn(game, *room);
  UIItemIcon_Update(game);
  markDecorationsToFit(game);
  // Grade 0 means that no exit has been reached, so no badge is shown.
  if (const int grade = bestExit(state)) showExitBadge(game, grade);
}

void registerStartup(GameManager& game) {
  game.on({HANDLER(StartFadeOFF), HANDLER(StartMapDisplay), HANDLER(Map1_Pow_LightOFF), HANDLER(Map1_Pow_LightON),
           HANDLER(UIItemIcon_Update)});
}

}  // namespace perigee
