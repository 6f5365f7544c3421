/*
 * Builds the table of errands and tells which of them a state makes due. Rows written by hand join
 * others worked out from the tables of recipes, power tiers and companions, and `lastingErrands`
 * puts the whole together on its first call. Nothing here taps or changes the state: `dueIn` looks
 * at flags and the power level, and leaves room and ending to the caller. The gift and the steps
 * of leaving stay out of the table, because they have no `done` flag.
 */
#include "autoplay/errands.h"

#include "core/flag_families.h"
#include "core/floating_parts.h"
#include "core/rooms.h"

// The walkthrough, as what must be done where and after what. It has no fixed order, so it can be joined anywhere.
namespace perigee {
namespace {

using Errands = std::vector<Errand>;
using S = State;

constexpr int kStaminaToLeave = 3;

// Locks count from 1 and the array from 0, so `solved(15)` reads entry 14. Zero, which stands for
// no lock in an `Errand`, must not be passed.
constexpr Flag solved(int lock) { return kLockSolvedFlags[lock - 1]; }

// Takes `done` and `lock` from one number, so that they cannot disagree. The values go in by
// position, so a field added in the middle of `Errand` would shift them here, in `repair` and in
// the rows below.
Errand lock(int number, int room, std::vector<std::string> buttons, std::vector<Flag> needs, int level = 0) {
  return {room, std::move(buttons), solved(number), std::move(needs), level, number};
}

Errand repair(int room, std::string button, const FloatingPart& part) {
  return {room, {std::move(button)}, part.secured, {&S::Flag1_Pow_LightON}};
}

// Each row: the room, the buttons, what tells that it is done, what it needs, and from which power level.
// clang-format off
Errands wayOut() {
  // A row comes due by its `needs` and `level`, not by its place in the list. Fields left off at
  // the end keep their defaults: no needs, level 0, no lock, and `Ending::Good`, which makes these
  // rows part of every ending. A button may recur: `Map1_2_EVAMonitor` serves three rows, each
  // with its own `done` and needs.
  return {
      {MAP_1_1, {"Map1_1_MM_PowerON"}, &S::Flag1_SysPow_Start},
      {MAP_2_5, {"Map2_5_PowOffDeb_TR01"}, kSystemPaddleFlags[0], {&S::Flag1_SysPow_Start}},
      {MAP_2_5, {"Map2_5_PowOffDeb_TL01"}, kSystemPaddleFlags[1], {&S::Flag1_SysPow_Start}},
      {MAP_2_5, {"Map2_5_PowOffDeb_BR01"}, kSystemPaddleFlags[2], {&S::Flag1_SysPow_Start}},
      {MAP_2_5, {"Map2_5_PowOffDeb_BL01"}, kSystemPaddleFlags[3], {&S::Flag1_SysPow_Start}},
      {MAP_1_1, {"Map1_1_MM_LightON01"}, &S::Flag1_Pow_LightON, {&S::Flag1_PowOFF_AllAttach}},
      repair(MAP_1_1, "Map1_1_FloatMeterR01", kRightMeter),
      repair(MAP_1_1, "Map1_1_FloatMeterL01", kLeftMeter),
      repair(MAP_1_1, "Map1_1_FloatLvMonitor01", kLevelMonitor),
      repair(MAP_1_W1, "Map1_W_Item01_Get", kWindowItem),
      repair(MAP_1_2, "Map1_2_Float_R_Monitor", kEvaRightMonitor),
      repair(MAP_1_2, "Map1_2_Float_L_Monitor", kEvaLeftMonitor),
      repair(MAP_1_3, "Map1_3_Float_L_Light", kCareLeftLight),
      repair(MAP_1_3, "Map1_3_Float_R_Light", kCareRightLight),
      repair(MAP_1_3, "Map1_3_Float_SoapCTG", kSoapCartridge),
      repair(MAP_1_4, "Map1_4_Float_MMMonitor_C", kLifeCentreMonitor),
      repair(MAP_1_4, "Map1_4_Float_MMMonitor_L", kLifeLeftMonitor),
      repair(MAP_1_4, "Map1_4_Float_MMMonitor_R", kLifeRightMonitor),
      lock(1, kAnyRoom, {"UI_Item01ON", "CI_Item01_ItemButton"}, {&S::flag_Item01}),
      {MAP_1_1, {"Map1_1_Use01"}, &S::flag_Use01, {solved(1), &S::Flag_PowerUnit_Ready}},
      lock(2, MAP_1_2, {"map1_2_Ans02"}, {&S::Flag0_Power_ON, &S::Flag_EVAUnit_Ready}),
      lock(3, MAP_1_3, {"map1_3_Ans03"}, {&S::Flag0_Power_ON, &S::Flag_BodyUnit_Ready}),
      lock(4, MAP_1_4, {"map1_4_Ans04"}, {&S::Flag0_Power_ON, &S::Flag_LifeUnit_Ready}),
      {MAP_1_3, {"map1_3_L_Socket01", "map1_3_LSocket_SoapCTG01"}, &S::Flag1_CleanFunction, {solved(3), &S::Flag_CareCTG_Soap_Get}},
      {MAP_2_5, {"Map2_5_Item02_Get"}, &S::flag_Item02, {&S::Flag0_Power_ON}},

      lock(6, MAP_1_3, {"map1_3_L_Socket02_Ans06"}, {}, 1),
      lock(7, MAP_1_4, {"map1_4_StockBoxR"}, {}, 1),
      {MAP_2_5, {"Map2_5_Use02_1", "CI_map2_5_Use02_1"}, &S::flag_Use02, {&S::flag_Item02}, 1},
      lock(5, MAP_2_5, {"Map2_5_Use02_1", "CI_map2_5_Ans05"}, {&S::flag_Use02}),
      {MAP_2_2, {"Map2_2_Reflector_Attach"}, &S::Flag1_Reflector01_Attach, {solved(5)}},
      {MAP_2_1, {"Map2_1_Deb_BlackCTG"}, &S::Flag_CareCTG_Black_Get, {}, 1},
      {MAP_1_3, {"map1_3_L_Socket02_Ans06", "map1_3_LSocket_BlackCTG01"}, &S::Flag1_SleepFunction, {solved(6), &S::Flag_CareCTG_Black_Get}},
      {MAP_1_2, {"Map1_2_EVAMonitor"}, &S::Flag1_EVAU_Rader_ON, {&S::Flag1_Reflector01_Attach}},
      {MAP_2_5, {"Map2_5_Use02_2", "CI_map2_5_Use02_2"}, &S::flag_Use02_2, {&S::Flag1_EVAU_Rader_ON}},
      lock(8, MAP_2_5, {"Map2_5_Use02_2", "CI_map2_5_Ans08"}, {&S::flag_Use02_2}),

      lock(11, MAP_1_3, {"map1_3_R_Socket01"}, {}, 2),
      lock(12, MAP_1_4, {"Map1_4_MealCubeMaker", "CI_LU_MM_Ans12"}, {}, 2),
      {MAP_2_9, {"Map2_9_CoreModule", "CI_Map2_Deb_CoreM1"}, &S::Flag1_Deb_CoreM, {}, 2},
      {MAP_2_8, {"map2_8_CoreM_Attach"}, &S::Flag1_CoreM_Attach, {&S::Flag1_Deb_CoreM}},
      {MAP_1_2, {"Map1_2_EVAMonitor"}, &S::Flag1_EVA_Arms_Start, {&S::Flag1_CoreM_Attach}},
      {MAP_2_8, {"map2_8_ArmL1_Attach"}, &S::Flag_ArmL1_Attach, {&S::Flag1_EVA_Arms_Start}},
      {MAP_2_8, {"map2_8_ArmR1_Attach"}, &S::Flag_ArmR1_Attach, {&S::Flag1_EVA_Arms_Start}},
      {MAP_2_8, {"map2_8_ArmL2_Attach"}, &S::Flag_ArmL2_Attach, {&S::Flag_ArmL1_Attach, solved(11), solved(12)}},
      {MAP_2_8, {"map2_8_ArmR2_Attach"}, &S::Flag_ArmR2_Attach, {&S::Flag_ArmR1_Attach, solved(11), solved(12)}},
      {MAP_2_8, {"map2_8_ArmL3_Attach"}, &S::Flag_ArmL3_Attach, {&S::Flag_ArmL2_Attach, solved(11), solved(12)}},
      {MAP_2_8, {"map2_8_ArmR3_Attach"}, &S::Flag_ArmR3_Attach, {&S::Flag_ArmR2_Attach, solved(11), solved(12)}},
      lock(9, MAP_1_2, {"map1_2_Ans09"}, {&S::Flag1_ArmL_AllAttach}),
      lock(10, MAP_1_2, {"map1_2_Ans10"}, {&S::Flag1_ArmR_AllAttach}),
      {MAP_1_2, {"map1_2_LArm_ChangAuto"}, &S::Flag1_ArmL_Auto, {solved(9)}},
      {MAP_1_2, {"map1_2_RArm_ChangAuto"}, &S::Flag1_ArmR_Auto, {solved(10)}},

      {MAP_1_2, {"Map1_2_EVAMonitor"}, &S::Flag1_CoreM_ON, {&S::Flag1_ArmL_Auto, &S::Flag1_ArmR_Auto}, 3},
      {MAP_2_8, {"map2_8_CoreModule"}, &S::flag_Item05, {&S::Flag1_CoreM_ON}},
      lock(14, MAP_2_8, {"map2_8_CoreModule"}, {&S::flag_Item05}),
      lock(15, MAP_2_8, {"map2_8_CoreModule", "CI_Map2_Cockpit_Ans15"}, {solved(14)}),
  };
}

// These rows still say `Ending::Good` by default; `listErrands` raises them all to
// `Ending::Perfect`.
Errands extras() {
  return {
      {MAP_1_4, {"map1_4_StockBoxR", "map1_4_ReciCTG02_Que11"}, &S::Flag_RecipeCTG02_Get, {solved(7)}},
      {MAP_2_2, {"Map2_2_Item03_Get"}, &S::flag_Item03, {&S::flag_Use02}},
      {MAP_2_3, {"map2_3_ReciCTG04"}, &S::Flag_RecipeCTG04_Get, {}, 1},
      {MAP_1_3, {"map1_3_StockBoxR01", "Map1_3_Get_AromaCTG"}, &S::Flag_CareCTG_Aroma_Get, {&S::flag_Item03}, 2},
      {MAP_1_3, {"map1_3_R_Socket01", "map1_3_RSocket_AromaCTG01"}, &S::Flag1_RelaxFunction, {solved(11), &S::Flag_CareCTG_Aroma_Get}},
      {MAP_2_7, {"map2_7_ReciCTG06"}, &S::Flag_RecipeCTG06_Get, {}, 2},
      {MAP_2_9, {"map2_9_ReciCTG08"}, &S::Flag_RecipeCTG08_Get, {}, 2},
      {MAP_2_7, {"Map2_7_TreeRocket", "CI_Map2_Rocket_Item04_Get"}, &S::flag_Item04, {&S::flag_Use03}, 2},
      lock(13, MAP_1_4, {"Map1_4_MealCubeMaker", "CI_LU_MM_Ans13"}, {}, 3),
      {MAP_2_2, {"map2_2_ReciCTG10"}, &S::Flag_RecipeCTG10_Get, {}, 3},
      {MAP_2_3, {"Map2_3_LabModule", "CI_Map2_LabM_Use04", "CI_Map2_LabM_Plant01"}, &S::flag_Deb_Plant01, {&S::flag_Item04}, 3},
      {MAP_2_1, {"Map2_1_UFO", "CI_Map2_UFO_Get_AllInOneCTG"}, &S::Flag_CareCTG_AllInOne_Get, {}, 3},
      {MAP_2_1, {"Map2_1_UFO", "CI_map2_UFO_Get_ReciCTG12"}, &S::Flag_RecipeCTG12_Get, {&S::Flag_CareCTG_AllInOne_Get}},
      {MAP_1_3, {"map1_3_R_Socket02", "map1_3_RSocket_AllInOneCTG01"}, &S::Flag1_ALLFunction, {&S::Flag_CareCTG_AllInOne_Get}},
  };
}
// clang-format on

void addRecipes(Errands& errands) {
  // The first of the six found flags goes with inserted flag 1 and the last with 11, so the even
  // entries of `kRecipeInsertedFlags` go unused here.
  constexpr auto kFound = flagRun<6>(&S::Flag_RecipeCTG02_Get);
  for (std::size_t recipe = 0; recipe < kFound.size(); ++recipe) {
    // All six share their room and buttons, so only `needs` and `done` tell them apart.
    errands.push_back({.room = MAP_1_4,
                       .buttons = {"map1_4_RecipeCTGSocket", "CI_LU_RecipeCTGSockets"},
                       .done = kRecipeInsertedFlags[2 * recipe + 1],
                       .needs = {kFound[recipe]},
                       .ending = Ending::Perfect});
  }
}

/// The pieces of both wings that a tier's locks set adrift, and the rise in power that they bring.
void addTier(Errands& errands, int tier) {
  // A tier of two pieces has one paddle for each wing. Any other is read as six: the left truss,
  // the right truss, two left paddles, two right paddles.
  const Flags pieces = kPowerTiers[tier].parts;
  const bool isTip = pieces.size() == 2;
  const Ending ending = isTip ? Ending::Perfect : Ending::Good;
  std::vector<Flag> needs;
  // Tiers count from 0 and locks from 1, so tier 1 waits for locks 5 to 8. A tip at tier 3 waits
  // for 13 to 15, and lock 13 is among the extras, so the tip has to be left to the perfect ending
  // too.
  for (int lock = 4 * tier + 1; lock <= 4 * tier + (isTip ? 3 : 4); ++lock) needs.push_back(solved(lock));
  for (const int side : {0, 1}) {
    const auto add = [&](const std::string& kind, int number, Flag attached) {
      const std::string name = (side == 0 ? "Map2_4_PUDeb_" + kind + 'L' : "Map2_6_PUDeb_" + kind + 'R');
      errands.push_back({.room = side == 0 ? MAP_2_4 : MAP_2_6,
                         .buttons = {numbered(name, number, "_Attach")},
                         .done = attached,
                         .needs = needs,
                         .ending = ending});
    };
    // Paddle numbers run on from tier to tier: 1 and 2 in tier 0, 5 and 6 in tier 2, then 7 at the
    // tip.
    add(isTip ? "Paddel" : "Truss", isTip ? 7 : tier + 1, pieces[side]);
    if (isTip) continue;
    // Past the two trusses, side 0 finds its paddles at indexes 2 and 3, and side 1 at 4 and 5.
    for (const int paddle : {1, 2}) add("Paddel", 2 * tier + paddle, pieces[1 + 2 * side + paddle]);
  }
  // Only the flag of the present level is set, so this `done` turns false again at the next rise.
  // The need for the flag of `tier` is what keeps the errand from coming due a second time.
  errands.push_back({.room = MAP_1_1,
                     .buttons = {"Map1_1_MainMonitor", "CI_PUMM_PowLvUp"},
                     .done = kPowerLevelFlags[tier + 1],
                     .needs = {kPowerLevelFlags[tier], kPowerTiers[tier].complete},
                     .ending = ending});
}

/// Finds each of a companion's decorations and puts it on. Two complete companions make a great exit.
void addDecorations(Errands& errands, int companion, int area, Flag released) {
  constexpr int kFittedBackwards = 3;
  const Ending ending = companion <= 2 ? Ending::Great : Ending::Perfect;
  for (int piece = 1; piece <= 3; ++piece) {
    // Each companion has three flags in a row: 0 to 2 for companion 1, 12 to 14 for companion 5.
    const Flag found = kPieceFoundFlags[3 * companion + piece - 4];
    // Relies on the `MAP_2_` rooms having consecutive numbers, so that area 7 gives `MAP_2_7`.
    errands.push_back({.room = MAP_2_1 + area - 1,
                       .buttons = {"map2_" + std::to_string(area) + "_Deb_I" + std::to_string(companion) + "Dc" +
                                   std::to_string(piece)},
                       .done = found,
                       .needs = {released},
                       .level = 1,
                       .ending = ending});
    const int slot = companion == kFittedBackwards ? 4 - piece : piece;
    // The button goes by slot but `done` goes by piece: piece 1 of companion 3 has the button of
    // slot 3 and the flag at index 0. Needing `found`, the `done` of the errand above, puts
    // finding before fitting.
    errands.push_back({.room = kAnyRoom,
                       .buttons = {numbered("UI_Item", companion, "ON"),
                                   numbered("CI_Item", companion, numbered("_Deco", slot, "Button"))},
                       .done = kCompanionFlags[companion - 1].decorations[piece - 1],
                       .needs = {found},
                       .ending = ending});
  }
}

Errands listErrands() {
  Errands errands = wayOut();
  for (Errand& extra : extras()) {
    extra.ending = Ending::Perfect;
    errands.push_back(std::move(extra));
  }
  addRecipes(errands);
  // Each tier also reads the level flag after its own, so there must be one more level than there
  // are tiers.
  for (int tier = 0; tier < std::ssize(kPowerTiers); ++tier) addTier(errands, tier);
  addDecorations(errands, 1, 1, &S::flag_Use01);
  addDecorations(errands, 2, 3, &S::flag_Use02_2);
  addDecorations(errands, 3, 7, &S::flag_Use03);
  addDecorations(errands, 4, 9, &S::flag_Use04);
  addDecorations(errands, 5, 8, &S::flag_Item05);
  return errands;
}

}  // namespace

// Without a `done` an errand stays due for as long as its needs hold. The level is a minimum, so a
// row for level 1 is still due at level 3.
bool Errand::dueIn(const State& state) const {
  return !(done != nullptr && state.*done) && allSet(state, needs) && state.PU_Level >= level;
}

// The list lives until the program ends and is never changed, so references to its errands stay
// valid.
const Errands& lastingErrands() {
  static const Errands errands = listErrands();
  return errands;
}

const Errand& giftErrand() {
  // With `done` left null, this is still due after it has been carried out, so the caller must
  // remember that it was. It needs `Flag_RecipeCTG12`, not the `_Get` flag that marks the recipe
  // as found.
  static const Errand gift{.room = MAP_2_1,
                           .buttons = {"Map2_1_UFO", "CI_Map2_UFO_Alian01", "CI_Map2_AlianCheck_Yes"},
                           .needs = {&S::Flag1_ALLFunction, &S::Flag_RecipeCTG12},
                           .ending = Ending::Perfect};
  return gift;
}

// The first thing lacking decides, so the caller should ask again after each step. With both flags
// set, a stamina of 2 gives the meal and 3 gives the escape.
const Errand& leavingErrand(const State& state) {
  static const Errand wash{MAP_1_3, {"Map1_3_CareCapsule01", "CI_BUCC_Menu_Clean", "CI_BUCC_Clean_ON"}};
  static const Errand sleep{MAP_1_3, {"Map1_3_CareCapsule01", "CI_BUCC_Menu_Sleep", "CI_BUCC_Sleep_ON"}};
  static const Errand eat{MAP_1_4,
                          {"Map1_4_MealCubeMaker", "CI_LU_MM_Menu1_01", "CI_LU_MM_StartMaking", "map1_4_MealCubeGet"}};
  static const Errand escape{
      MAP_2_8, {"map2_8_CoreModule", "CI_Map2_Cockpit_VitalScan", "CI_Map2_Cockpit_ExitCheck", "ExitCheck_Yes"}};
  if (!state.Flag_Body_Clean) return wash;
  if (!state.Flag_Body_Refresh) return sleep;
  return state.Life_Stamina < kStaminaToLeave ? eat : escape;
}

}  // namespace perigee
