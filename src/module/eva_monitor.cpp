/*
 * Draws the EVA monitor afresh from the game state whenever its button is pressed: first the
 * diagram tier by tier, then the news of the arms, the questions, the radar and the next task. A
 * look can also move the game on, because delayed steps set flags for the arm parts, the radar and
 * the core module, which later drawings read. The order of drawing counts, since the radar draws
 * some pictures of the diagram a second time.
 */
#include "core/eva_wall.h"
#include "core/flag_families.h"
#include "core/module_animations.h"
#include "module/eva_unit.h"

namespace perigee {
namespace {

using namespace eva_wall;

/// The close-up, the monitor's page, its screen and the module on it.
constexpr ElementRange kMonitor = CI_map1_2.range(0, 3);
// One sign for each of the tiers 0 to 2. The last tier has none, hence the test against kLastTier
// in showTier.
constexpr Element kTierSigns[] = {CI_map1_2[15], CI_map1_2[16], CI_map1_2[17]};
constexpr Element kRadarStartingSign = CI_map1_2[20];
constexpr Element kArmPartsSign = CI_map1_2[24];

constexpr int kCoreModuleTier = 2;
constexpr int kLastTier = 3;

/// A part of the diagram. It is drawn as fitted once all its flags are set.
struct Slot {
  Element picture;
  int tier;
  std::vector<Flag> needs;
  /// For a wing section: its truss and paddles, in the order of `needs`, each drawn over the slot once it is fitted.
  ElementArray pieces{};
};

// clang-format off
const Slot kSlots[] = {
    {CI_Map1_2EVAM_TrussR1, 0, {&State::Flag_TrussR01_Attach, &State::Flag_PaduleR01_Attach, &State::Flag_PaduleR02_Attach},
     ElementArray{"evaSectionPiecesR1"}},
    {CI_Map1_2EVAM_TrussL1, 0, {&State::Flag_TrussL01_Attach, &State::Flag_PaduleL01_Attach, &State::Flag_PaduleL02_Attach},
     ElementArray{"evaSectionPiecesL1"}},
    {CI_Map1_2EVAM_TrussR2, 1, {&State::Flag_TrussR02_Attach, &State::Flag_PaduleR03_Attach, &State::Flag_PaduleR04_Attach},
     ElementArray{"evaSectionPiecesR2"}},
    {CI_Map1_2EVAM_TrussL2, 1, {&State::Flag_TrussL02_Attach, &State::Flag_PaduleL03_Attach, &State::Flag_PaduleL04_Attach},
     ElementArray{"evaSectionPiecesL2"}},
    {CI_Map1_2EVAM_Amtenna1, 1, {&State::Flag1_TopArm_ON, &State::Flag1_Reflector01_Attach}},
    {CI_Map1_2EVAM_TrussR3, 2, {&State::Flag_TrussR03_Attach, &State::Flag_PaduleR05_Attach, &State::Flag_PaduleR06_Attach},
     ElementArray{"evaSectionPiecesR3"}},
    {CI_Map1_2EVAM_TrussL3, 2, {&State::Flag_TrussL03_Attach, &State::Flag_PaduleL05_Attach, &State::Flag_PaduleL06_Attach},
     ElementArray{"evaSectionPiecesL3"}},
    {CI_Map1_2EVAM_BottomArms1, 2, {&State::Flag1_TopArm_ON, &State::Flag1_ArmR_AllAttach, &State::Flag1_ArmL_AllAttach}},
    {CI_Map1_2EVAM_PaddleR7, 3, {&State::Flag_PaduleR07_Attach}},
    {CI_Map1_2EVAM_PaddleL7, 3, {&State::Flag_PaduleL07_Attach}},
};
// clang-format on

void showSlot(GameManager& game, const Slot& slot, bool tierComplete) {
  const State& state = game.state;
  // A complete tier counts as fitted without a look at the single flags.
  showOnMonitor(game, slot.picture, tierComplete || allSet(state, slot.needs));
  if (slot.pieces.name.empty()) return;
  // Piece i goes with needs[i]. With the truss and the first paddle attached but not the second,
  // pieces 0 and 1 are shown, piece 2 is hidden and the slot as a whole is not yet fitted.
  for (std::size_t piece = 0; piece < slot.needs.size(); ++piece) {
    game.setShown(slot.pieces[static_cast<int>(piece)], tierComplete || state.*slot.needs[piece]);
  }
}

void showTier(GameManager& game, int tier) {
  const State& state = game.state;
  const bool complete = state.*kPowerTiers[tier].complete;
  // A tier that is neither complete nor opened by its level flag is left as it is: nothing of it
  // is shown or hidden.
  if (!complete && !(state.*kPowerLevelFlags[tier])) return;
  for (const Slot& slot : kSlots) {
    if (slot.tier == tier) showSlot(game, slot, complete);
  }
  if (tier < kLastTier) game.setShown(kTierSigns[tier], !complete);

  // Two tiers draw the core module. Tier 2 shows it as not fitted once the tier is complete or the
  // under joint is on, and hides it before that. Tier 3 is drawn later and, once reached, decides
  // by Flag1_CoreM_ON.
  if (tier == kLastTier) {
    showOnMonitor(game, CI_Map1_2EVAM_CtrlModule1, state.Flag1_CoreM_ON);
  } else if (tier == kCoreModuleTier && (complete || state.Flag1_UnderJoint_ON)) {
    showOnMonitor(game, CI_Map1_2EVAM_CtrlModule1, false);
  } else if (tier == kCoreModuleTier) {
    game.hide(CI_Map1_2EVAM_CtrlModule1);
  }
}

void CI_Map1_2_EVAM_NoArm_Start1(GameManager& game) { game.state.Flag1_EVA_Arms_Start = true; }

/// The first look at the monitor after the core module is joined sets the arm parts adrift.
void showArmNews(GameManager& game) {
  const State& state = game.state;
  game.setShown(kArmPartsSign, armPartsAwaited(state));
  // The flag comes 300 ms late, so the radar drawn in this same pass still leaves out the arm
  // parts. markArmParts marks them from the next drawing on.
  if (!state.Flag1_EVA_Arms_Start) game.after(300ms, CI_Map1_2_EVAM_NoArm_Start1);
  if (state.Flag1_ArmL_AllAttach && state.Flag1_ArmR_AllAttach) game.setShown(kArmsManualSign, !armsAutomatic(state));
}

void RaderPecoveryOFF01(GameManager& game) {
  game.hide(kRadarStartingSign, kRadarAlert);
  showMonitor(game);
}

void CI_EVAU_MM_RaderRecovery01(GameManager& game) {
  game.state.Flag1_EVAU_Rader_ON = true;
  EVAUnit_MainMonitor_Rader_ON(game);
  game.after(1s, RaderPecoveryOFF01);
}

void showRadar(GameManager& game) {
  if (game.state.Flag1_EVAU_Rader_ON) {
    EVAUnit_MainMonitor_Rader_ON(game);
  } else if (game.state.Flag1_Reflector01_Attach) {
    // On the first look with the reflector attached, the sign appears at once, the radar after 200
    // ms, and the sign goes at 1.2 s. Later looks find the flag set and draw the radar directly.
    game.show(kRadarStartingSign);
    game.after(200ms, CI_EVAU_MM_RaderRecovery01);
  }
  showArmsOnRadar(game);
}

void CI_Map1_2_CoreM_RepairComp(GameManager& game) { game.state.Flag1_CoreM_ON = true; }

/// Given the power, the two arms mend the core module, whose lock is then the next.
void offerCoreModuleQuestion(GameManager& game) {
  if (game.state.PU_Level < 3 || game.state.flag_Ans14) return game.hide(kCoreModuleQuestion.group);
  game.show(kCoreModuleQuestion.group, kCoreModuleQuestion.button);
  game.hide(kCoreModuleQuestion.page);
  // The tiers have already been drawn in this pass, so the mended module shows in the diagram at a
  // later drawing.
  if (!game.state.Flag1_CoreM_ON) game.after(200ms, CI_Map1_2_CoreM_RepairComp);
}

void PushButton_Map1_2_EVAMonitor(GameManager& game) {
  const State& state = game.state;
  game.play(UiSound::Move);
  game.show(kMonitor);
  game.setNumber(CI_EVAUnit_Level, state.PU_Level);
  for (int tier = 0; tier <= kLastTier; ++tier) showTier(game, tier);
  if (state.Flag1_CoreM_Attach) showArmNews(game);
  if (state.PU_Level >= 1) {
    game.setShown(kAntennaQuestion.group, !state.flag_Ans05);
    game.setShown(kAntennaQuestion.button, !state.flag_Ans05);
  }
  // Has to follow the tiers: the radar draws the antenna as fitted and the bottom arms by
  // flag_Ans08, whatever their slots said.
  showRadar(game);
  showNextTask(game);
  if (armsAutomatic(state)) offerCoreModuleQuestion(game);
}

}  // namespace

void registerEvaMonitor(GameManager& game) {
  // EVAUnit_MainMonitor_Rader_ON is called directly above, but it is registered too and so can
  // also run as a named step.
  game.on({HANDLER(PushButton_Map1_2_EVAMonitor), HANDLER(EVAUnit_MainMonitor_Rader_ON),
           HANDLER(CI_EVAU_MM_RaderRecovery01), HANDLER(RaderPecoveryOFF01), HANDLER(CI_Map1_2_EVAM_NoArm_Start1),
           HANDLER(CI_Map1_2_CoreM_RepairComp)});
}

}  // namespace perigee
