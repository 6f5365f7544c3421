/*
 * Fits loose parts to the four units and opens a unit's lock cover once the last part is in. A tap
 * on a part leads through mounting and fastening to the check of its unit, each stage on a timer.
 * The check does nothing until all the unit's parts are secured; then it marks the unit ready.
 * Walls 2 to 4 go on to their cover, which needs power, while wall 1 asks for the chip.
 */
#include "module/unit_repair.h"

#include "core/care_wall.h"
#include "core/eva_wall.h"
#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "core/life_wall.h"
#include "core/power_wall.h"
#include "module/hold.h"

namespace perigee {
namespace {

// Without power a cover stays shut; the room display opens it later.

void Ans02Cover_Open01(GameManager& game) { game.state.Flag_EVAUnit_Ans02Cover_Open = true; }
// Runs 100 ms after the cover starts to move, so the flag does not wait for the clip to end.
void Ans03Cover_Open01(GameManager& game) { game.state.Flag_BodyUnit_Ans03Cover_Open = true; }
void Ans04Cover_Open01(GameManager& game) { game.state.Flag_LifeUnit_Ans04Cover_Open = true; }

// Returning first means that a unit without power gets no lock signal or button and keeps its open
// flag unset.
void EVAUnit_Ans02Cover01(GameManager& game) {
  if (!game.state.Flag0_Power_ON) return;
  eva_wall::moveCovers(game, "Open");
  game.show(eva_wall::kLockSignal, eva_wall::kLockButton);
  game.after(100ms, Ans02Cover_Open01);
}

void BodyUnit_Ans03Cover01(GameManager& game) {
  if (!game.state.Flag0_Power_ON) return;
  game.animate(Map1_3_Ans03Cover_PowON, "Map1_3_Ans03Cover_Open");
  game.show(care_wall::kLockSignal, care_wall::kLockButton);
  game.after(100ms, Ans03Cover_Open01);
}

void LifeUnit_Ans04Cover02(GameManager& game) {
  game.play(UiSound::StepDone);
  game.hideBoth(life_wall::kSocketCover);
  releaseModule(game, kRoomBlocker);
}

void LifeUnit_Ans04Cover01(GameManager& game) {
  // This test must come before the hold. The release is in LifeUnit_Ans04Cover02, scheduled below,
  // so returning after the hold would leave the module blocked.
  if (!game.state.Flag0_Power_ON) return;
  holdModule(game, kRoomBlocker);
  game.show(life_wall::kLockSignal, life_wall::kLockButton);
  game.animate({Map1_4_MM_CTGSocket_PowON, Map1_4a_MM_CTGSocket_PowON}, "Map1_4_RCTGCover_Open01");
  game.after(100ms, Ans04Cover_Open01);
  game.after(1s, LifeUnit_Ans04Cover02);
}

/// Marks the unit of wall 1 to 4 ready if all its parts are fitted, and tells whether they are.
bool becomesReady(GameManager& game, int wall) {
  // Walls count from 1 and the table from 0: wall 4 reads kUnits[3], and a wall of 0 would fall
  // outside it.
  const Assembly& unit = kUnits[wall - 1];
  // Stays silent while a part is missing, so the checks after a unit's earlier parts end here.
  if (!allSet(game.state, unit.parts)) return false;
  game.state.*unit.complete = true;
  game.play(UiSound::Success);
  return true;
}

void PowUnit_AllFixCheck(GameManager& game) {
  if (!becomesReady(game, 1)) return;
  // The diagram goes dark for now; the chip's sequence shows it again when power comes on.
  game.hideBoth(power_wall::kDiagram);
  game.hide(power_wall::kRepairsRequest);
  game.show(power_wall::kChipRequest);
}

void EVAUnit_AllFixCheck(GameManager& game) {
  if (!becomesReady(game, 2)) return;
  game.show(eva_wall::kReadyLamp, eva_wall::kEmuDisplayLive);
  // The lock signal goes now and returns together with the lock's button when the cover opens a
  // second later, if there is power.
  game.hide(eva_wall::kLockSignal, eva_wall::kEmuDisplayDead);
  game.after(1s, EVAUnit_Ans02Cover01);
}

void BodyUnit_AllFixCheck(GameManager& game) {
  if (!becomesReady(game, 3)) return;
  game.hide(care_wall::kLockSignal);
  game.after(1s, BodyUnit_Ans03Cover01);
}

void LifeUnit_AllFixCheck(GameManager& game) {
  if (!becomesReady(game, 4)) return;
  for (const life_wall::MenuMonitor& monitor : life_wall::kMonitors) game.showBoth(monitor.screen());
  game.hide(life_wall::kLockSignal);
  game.after(500ms, LifeUnit_Ans04Cover01);
}

struct Repair {
  // Must point to a part that lives as long as the handlers, which keep a reference to it.
  const FloatingPart* part;
  std::string_view button;
  /// Its two fitting steps are this with 01 and 02.
  std::string_view steps;
  // Shared by the parts of one unit, so whichever is secured last completes it, in any order.
  Handler check;
};

constexpr Repair kRepairs[] = {
    {&kRightMeter, "PushButton_Map1_1_FloatMeterR01", "Attach_PUnitMeterR", PowUnit_AllFixCheck},
    {&kLeftMeter, "PushButton_Map1_1_FloatMeterL01", "Attach_PUnitMeterL", PowUnit_AllFixCheck},
    {&kLevelMonitor, "PushButton_Map1_1_FloatLvMonitor01", "Attach_PUnitLvMonitor", PowUnit_AllFixCheck},
    // The names of the EVA unit's steps run crosswise.
    {&kEvaRightMonitor, "PushButton_Map1_2_Float_R_Monitor", "Attach_EVAUnit_LMonitor", EVAUnit_AllFixCheck},
    {&kEvaLeftMonitor, "PushButton_Map1_2_Float_L_Monitor", "Attach_EVAUnit_RMonitor", EVAUnit_AllFixCheck},
    {&kCareLeftLight, "PushButton_Map1_3_Float_L_Light", "Attach_BodyUnit_LLight", BodyUnit_AllFixCheck},
    {&kCareRightLight, "PushButton_Map1_3_Float_R_Light", "Attach_BodyUnit_RLight", BodyUnit_AllFixCheck},
    {&kLifeCentreMonitor, "PushButton_Map1_4_Float_MMMonitor_C", "Attach_LifeUnit_MonitorC", LifeUnit_AllFixCheck},
    {&kLifeLeftMonitor, "PushButton_Map1_4_Float_MMMonitor_L", "Attach_LifeUnit_MonitorL", LifeUnit_AllFixCheck},
    {&kLifeRightMonitor, "PushButton_Map1_4_Float_MMMonitor_R", "Attach_LifeUnit_MonitorR", LifeUnit_AllFixCheck},
};

// Chains tap, mount and fasten by name: 300 + 400 + 600 = 1300 ms from the tap to the check. Each
// row needs its own `steps` text, or two parts would share a handler name. The last handler also
// refers to the row itself, so pass an entry of the static table, not a temporary.
void registerRepair(GameManager& game, const Repair& repair) {
  const FloatingPart& part = *repair.part;
  const std::string mount = numbered(repair.steps, 1);
  const std::string fasten = numbered(repair.steps, 2);
  game.on(repair.button, [&game, &part, mount] {
    game.play(UiSound::Catch);
    game.hideBoth(part.floating);
    game.after(300ms, mount);
  });
  game.on(mount, [&game, &part, fasten] {
    game.play(MachineSound::PartFitted);
    game.showBoth(*part.mounted);
    game.animate(*part.mounted, "Map1_1_MeterON01");
    game.after(400ms, fasten);
  });
  game.on(fasten, [&game, &part, &repair] {
    game.play(UiSound::StepDone);
    // Must be set before the check runs, since the check looks at the flags of the unit's parts;
    // otherwise the last part would not complete it.
    game.state.*part.secured = true;
    game.after(600ms, repair.check);
  });
}

}  // namespace

void registerUnitRepair(GameManager& game) {
  for (const Repair& repair : kRepairs) registerRepair(game, repair);
  game.on({HANDLER(PowUnit_AllFixCheck), HANDLER(EVAUnit_AllFixCheck), HANDLER(BodyUnit_AllFixCheck),
           HANDLER(LifeUnit_AllFixCheck), HANDLER(EVAUnit_Ans02Cover01), HANDLER(BodyUnit_Ans03Cover01),
           HANDLER(LifeUnit_Ans04Cover01), HANDLER(LifeUnit_Ans04Cover02), HANDLER(Ans02Cover_Open01),
           HANDLER(Ans03Cover_Open01), HANDLER(Ans04Cover_Open01)});
}

}  // namespace perigee
