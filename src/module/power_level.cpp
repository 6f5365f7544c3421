/*
 * Plays a timed charge and then moves the power unit up a level. The button's handler takes the
 * button away and puts a blocker up, and the later stages are scheduled in turn: battery cells,
 * charged line, raise, number and music. raiseTo writes the new level 3.9 s after the press (200 +
 * 3200 + 500 ms).
 */
#include "core/flag_families.h"
#include "core/music.h"
#include "core/power_wall.h"
#include "module/power_unit.h"

// The level-up button, its count-up and the raise.
namespace perigee {
namespace {

using namespace power_wall;

/// The battery's cells follow it.
constexpr Element kBattery = CI_map1_1[20];
constexpr int kBatteryCells = 6;
constexpr Element kChargingLine = CI_map1_1[27];
constexpr Element kChargedLine = CI_map1_1[28];

constexpr Element kTickSound = SE_BG[13];

// Clearing the whole family first leaves one level flag set, so the close-up, which walks those
// flags, makes its offer for a single level. The level must be a valid index into
// kPowerLevelFlags.
void raiseTo(GameManager& game, int level) {
  State& state = game.state;
  clearAll(state, kPowerLevelFlags);
  state.*kPowerLevelFlags[level] = true;
  state.PU_Level = level;
  if (level < kTopLevel) state.EMU_Level = level + 1;

  showCloseUpWingRows(game, level);
  scheduleTierChecks(game, level);
  showLevelBars(game, level);
  game.showBoth(kLevelRaisedMark);
  // Without this the wall would tell of full power only on the next visit.
  if (level == kTopLevel) game.showBoth(kFullPowerMark);
  showWingRows(game, level);
  Map1_1_MM_PowON_Check(game);
  game.hideBoth(kLevelReadyMark);
  turnNeedles(game, level);
  game.after(100ms, MakeSavePoint);
}

void PU_PowLvUp02(GameManager& game) {
  game.setNumber(CI_PU_MM_PowLv_Num, game.state.PU_Level);
  BGMCtrl(game);
}

void PU_PowLvUp01(GameManager& game) {
  game.hide(kPanelBlocker);
  game.show(kPowerAdvice, kPowerDiagramHull);
  // raiseTo writes PU_Level, so the next turn tests the new level: from 0 with tiers 0 and 1
  // complete, one press ends at level 2.
  for (int tier = 0; tier < kTopLevel; ++tier) {
    if (game.state.PU_Level == tier && game.state.*kPowerTiers[tier].complete) raiseTo(game, tier + 1);
  }
  game.after(200ms, PU_PowLvUp02);
}

void PU_PowLvUp_Wait07(GameManager& game) {
  game.play(UiSound::StepDone);
  game.hide(kChargingLine);
  game.show(kChargedLine);
  game.after(500ms, PU_PowLvUp01);
}

// Used both to register and to schedule a cell's step, so the names agree. A seventh cell would
// take the name of the charged step.
std::string chargeStep(int cell) { return numbered("PU_PowLvUp_Wait", cell); }

void chargeCell(GameManager& game, int cell) {
  game.play(kTickSound);
  game.show(CI_map1_1[kBattery.index + cell]);
}

void PU_PowLvUp_Wait00(GameManager& game) {
  game.show(kBattery, kChargingLine);
  // Cells light at 500 to 3000 ms, so the sixth is there before the 3200 ms step.
  for (int cell = 1; cell <= kBatteryCells; ++cell) game.after(cell * 500ms, chargeStep(cell));
  game.after(3200ms, PU_PowLvUp_Wait07);
}

void PushButton_CI_PUMM_PowLvUp(GameManager& game) {
  game.play(UiSound::Open);
  game.show(kPanelBlocker, kPowerAdvice);
  game.hide(kLevelUpButton);
  game.after(200ms, PU_PowLvUp_Wait00);
}

}  // namespace

void registerPowerLevel(GameManager& game) {
  game.on({HANDLER(PushButton_CI_PUMM_PowLvUp), HANDLER(PU_PowLvUp_Wait00), HANDLER(PU_PowLvUp_Wait07),
           HANDLER(PU_PowLvUp01), HANDLER(PU_PowLvUp02)});
  for (int cell = 1; cell <= kBatteryCells; ++cell) {
    game.on(chargeStep(cell), [&game, cell] { chargeCell(game, cell); });
  }
}

}  // namespace perigee
