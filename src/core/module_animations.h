/*
 * Names fixed places in the module's element arrays, so that callers can play a clip on an object
 * without repeating its number. A name means whatever stands at its index, so these numbers have
 * to change together with the arrays. module_light.cpp builds constexpr lists from the names,
 * which therefore have to stay constexpr themselves. Where a name exists for both map1_1 and
 * map1_1a, or for both map1_4 and map1_4a, its index is the same in the two arrays. Some places
 * have a second name elsewhere: map1_4[10] is also kSocketCover in life_wall.h.
 */
#pragma once

#include "core/elements.h"

// The objects inside the module that the code plays clips on.
namespace perigee {

inline constexpr Element Map1_1_PowerON = map1_1[0];
inline constexpr Element Map1_1_MainMonitor_Move = map1_1[2];
inline constexpr Element Map1_1_MainMonitor_PowerON = map1_1[3];
inline constexpr Element Map1_1_LevelMonitor_ON = map1_1[35];
// The meters take neighbouring places, 41 and 42 for one and 45 and 46 for the other. The second
// name of a pair starts with a small letter, so the two differ in more than their ending.
inline constexpr Element Map1_1_RMeter_ON = map1_1[41];
inline constexpr Element map1_1_RMeter_Pow_ON = map1_1[42];
inline constexpr Element Map1_1_LMeter_ON = map1_1[45];
inline constexpr Element map1_1_LMeter_Pow_ON = map1_1[46];
inline constexpr Element Map1_1_Use01Tip_ON = map1_1[61];
// The floating parts stand three places apart, at 66, 69 and 72, and map1_1a repeats these
// numbers.
inline constexpr Element Map1_1_Float_MeterR = map1_1[66];
inline constexpr Element Map1_1_Float_MeterL = map1_1[69];
inline constexpr Element Map1_1_Float_LvMonitor = map1_1[72];

inline constexpr Element Map1_1a_PowerON = map1_1a[0];
inline constexpr Element Map1_1a_MainMonitor_Move = map1_1a[2];
// Unlike Map1_1_MainMonitor_PowerON, this is not in the surface lists of module_light.cpp. The
// dark look and the flicker name it on lines of their own.
inline constexpr Element Map1_1a_MainMonitor_PowerON = map1_1a[3];
inline constexpr Element map1_1a_RMeter_Pow_ON = map1_1a[42];
inline constexpr Element map1_1a_LMeter_Pow_ON = map1_1a[46];
// This and the next have no namesake in map1_1. Both are lit when the scene starts, so
// Map1_Pow_LightON passes them over.
inline constexpr Element Map1_1a_BG_Top_PowerON = map1_1a[58];
inline constexpr Element Map1_1a_BG_Buttom_PowerON = map1_1a[59];
inline constexpr Element Map1_1a_Float_MeterR = map1_1a[66];
inline constexpr Element Map1_1a_Float_MeterL = map1_1a[69];
inline constexpr Element Map1_1a_Float_LvMonitor = map1_1a[72];

inline constexpr Element Map1_2_PowerON = map1_2[0];
inline constexpr Element Map1_2_EVAMonitor_PowON = map1_2[3];
// Places 7 to 17 run without a gap, right side before left, with the paddle after the trusses of
// its side. CI_map1_2 orders its own set differently, so no single offset leads from one to the
// other.
inline constexpr Element Map1_2_EVAM_Truss_R01 = map1_2[7];
inline constexpr Element Map1_2_EVAM_Truss_R02 = map1_2[8];
inline constexpr Element Map1_2_EVAM_Truss_R03 = map1_2[9];
inline constexpr Element Map1_2_EVAM_Paddle_R07 = map1_2[10];
inline constexpr Element Map1_2_EVAM_Truss_L01 = map1_2[11];
inline constexpr Element Map1_2_EVAM_Truss_L02 = map1_2[12];
inline constexpr Element Map1_2_EVAM_Truss_L03 = map1_2[13];
inline constexpr Element Map1_2_EVAM_Paddle_L07 = map1_2[14];
inline constexpr Element Map1_2_EVAM_Antena01 = map1_2[15];
inline constexpr Element Map1_2_EVAM_Joint01 = map1_2[16];
inline constexpr Element Map1_2_EVAM_CoreModule01 = map1_2[17];
inline constexpr Element Map1_2_CoverT_Move = map1_2[25];
// Lit from the start of the scene, while Map1_2_CoverB_PowON is among the surfaces that
// Map1_Pow_LightON has to light.
inline constexpr Element Map1_2_CoverT_PowON = map1_2[26];
inline constexpr Element Map1_2_CoverB_Move = map1_2[27];
inline constexpr Element Map1_2_CoverB_PowON = map1_2[28];
inline constexpr Element Map1_2_LCoverAns09_PowON = map1_2[46];
inline constexpr Element Map1_2_RCoverAns10_PowON = map1_2[56];
// Takes the clips "Map1_2_EMUnitM_Off", "Map1_2_EMUnitM_Up" and "Map1_2_EMUnitM_On" as the light
// changes. The dark look sends the general "Map1_PowerOFF" to its neighbour at 61 instead.
inline constexpr Element Map1_2_EMUnitMonitor_Move = map1_2[60];
inline constexpr Element Map1_2_EMUnitMonitor_PowON = map1_2[61];
inline constexpr Element Map1_2_LMonitor_ON = map1_2[70];
inline constexpr Element Map1_2_RMonitor_ON = map1_2[80];
inline constexpr Element Map1_2_Float_RMoniter_ON = map1_2[101];
inline constexpr Element Map1_2_Float_LMoniter_ON = map1_2[106];

inline constexpr Element Map1_3_PowerON = map1_3[0];
inline constexpr Element Map1_3_CC_LightOff_PowON = map1_3[2];
inline constexpr Element Map1_3_CareCapsule_Move = map1_3[3];
inline constexpr Element Map1_3_CC_Door_PowON = map1_3[4];
inline constexpr Element Map1_3_CareCapsule_Grass = map1_3[5];
inline constexpr Element Map1_3_Ans03Cover_PowON = map1_3[19];
// The four covers are laid out alike in blocks of ten: Move at the start, Unlock four places on
// and CTG_Set seven on. For this one that gives 20, 24 and 27, and for Map1_3_RCover02_Move 50, 54
// and 57.
inline constexpr Element Map1_3_LCover01_Move = map1_3[20];
inline constexpr Element Map1_3_LCover01_Unlock = map1_3[24];
inline constexpr Element Map1_3_L1_CTG_Set = map1_3[27];
inline constexpr Element Map1_3_LCover02_Move = map1_3[30];
inline constexpr Element Map1_3_LCover02_Unlock = map1_3[34];
inline constexpr Element Map1_3_L2_CTG_Set = map1_3[37];
inline constexpr Element Map1_3_RCover01_Move = map1_3[40];
inline constexpr Element Map1_3_RCover01_Unlock = map1_3[44];
inline constexpr Element Map1_3_R1_CTG_Set = map1_3[47];
inline constexpr Element Map1_3_RCover02_Move = map1_3[50];
inline constexpr Element Map1_3_RCover02_Unlock = map1_3[54];
inline constexpr Element Map1_3_R2_CTG_Set = map1_3[57];
inline constexpr Element Map1_3_L_StockCover_PowON = map1_3[61];
inline constexpr Element Map1_3_R_StockCover_PowON = map1_3[71];
inline constexpr Element Map1_3_L_Light_Lv04 = map1_3[78];
inline constexpr Element Map1_3_R_Light_Lv04 = map1_3[79];
inline constexpr Element Map1_3_L_Light_Set = map1_3[80];
inline constexpr Element Map1_3_L_Light_ON = map1_3[81];
inline constexpr Element Map1_3_R_Light_Set = map1_3[82];
inline constexpr Element Map1_3_R_Light_ON = map1_3[83];
// Three places apart like the floating parts of the other walls: 86, 89 and 92.
inline constexpr Element Map1_3_Float_LLight_ON = map1_3[86];
inline constexpr Element Map1_3_Float_RLight_ON = map1_3[89];
inline constexpr Element Map1_3_Float_SopeCTG_ON = map1_3[92];

inline constexpr Element Map1_4_PowerON = map1_4[0];
inline constexpr Element Map1_4_MM_BioTank_PowON = map1_4[3];
inline constexpr Element Map1_4_MM_BioTankGrass_PowON = map1_4[4];
inline constexpr Element Map1_4_MM_LMGauge_PowON = map1_4[6];
// The same place as kLeftGaugeGlow in life_wall.h, just as 9 is kRightGaugeGlow. The running unit
// shows both, so hiding one under this name also hides the glow there.
inline constexpr Element Map1_4_MM_LMGauge_Ef_ON = map1_4[7];
inline constexpr Element Map1_4_MM_RMGauge_PowON = map1_4[8];
inline constexpr Element Map1_4_MM_RMGauge_Ef_ON = map1_4[9];
inline constexpr Element Map1_4_MM_CTGSocket_PowON = map1_4[10];
// Follows kLeftLamp at 12, as 15 follows kRightLamp at 14.
inline constexpr Element Map1_4_MM_LLight_PowON = map1_4[13];
inline constexpr Element Map1_4_MM_RLight_PowON = map1_4[15];
// Stands one place before the monitor's screen: 40 here, and kMonitors[0] starts at 41. The other
// two are at 50 and 60, before 51 and 61. kMonitors goes by menu group, so its second entry is the
// one at 61.
inline constexpr Element Map1_4_MM_MonitorL_Set = map1_4[40];
inline constexpr Element Map1_4_MM_MonitorR_Set = map1_4[50];
inline constexpr Element Map1_4_MM_MonitorC_Set = map1_4[60];
// The left box has 71 to 73, with its lamp in the middle, and its button at 76. The right box has
// the same layout ten places later.
inline constexpr Element Map1_4_MM_LStock_PowON = map1_4[71];
inline constexpr Element Map1_4_StockBoxL_OpenEf01 = map1_4[73];
inline constexpr Element Map1_4_MM_RStock_PowON = map1_4[81];
// Also kRightBoxUnlocked, which life_wall.cpp shows or hides by flag_Ans07. Its left counterpart
// at 73 appears from power level 1 without such a condition.
inline constexpr Element Map1_4_StockBoxR_OpenEf01 = map1_4[83];
inline constexpr Element Map1_4_Float_MonitorC_ON = map1_4[91];
inline constexpr Element Map1_4_Float_MonitorL_ON = map1_4[94];
inline constexpr Element Map1_4_Float_MonitorR_ON = map1_4[97];
// Cube n is at 100 + n, so cube 7 is at 107. Place 100 is the tray itself, kTray.
inline constexpr Element Map1_4_MealCube01_Come = map1_4[101];
inline constexpr Element Map1_4_MealCube02_Come = map1_4[102];
inline constexpr Element Map1_4_MealCube03_Come = map1_4[103];
inline constexpr Element Map1_4_MealCube04_Come = map1_4[104];
inline constexpr Element Map1_4_MealCube05_Come = map1_4[105];
inline constexpr Element Map1_4_MealCube06_Come = map1_4[106];
inline constexpr Element Map1_4_MealCube07_Come = map1_4[107];
inline constexpr Element Map1_4_MealCube08_Come = map1_4[108];
inline constexpr Element Map1_4_MealCube09_Come = map1_4[109];
inline constexpr Element Map1_4_MealCube10_Come = map1_4[110];
inline constexpr Element Map1_4_MealCube11_Come = map1_4[111];
inline constexpr Element Map1_4_MealCube12_Come = map1_4[112];

inline constexpr Element Map1_4a_PowerON = map1_4a[0];
inline constexpr Element Map1_4a_MM_BioTank_PowON = map1_4a[3];
inline constexpr Element Map1_4a_MM_BioTankGrass_PowON = map1_4a[4];
inline constexpr Element Map1_4a_MM_LMGauge_PowON = map1_4a[6];
inline constexpr Element Map1_4a_MM_RMGauge_PowON = map1_4a[8];
inline constexpr Element Map1_4a_MM_CTGSocket_PowON = map1_4a[10];
// This and the next exist under map1_4a alone, and both start lit like the pair of map1_1a.
inline constexpr Element Map1_4a_BG_Top_PowerON = map1_4a[38];
inline constexpr Element Map1_4a_BG_Buttom_PowerON = map1_4a[39];
inline constexpr Element Map1_4a_MM_MonitorL_Set = map1_4a[40];
inline constexpr Element Map1_4a_MM_MonitorR_Set = map1_4a[50];
inline constexpr Element Map1_4a_MM_MonitorC_Set = map1_4a[60];
inline constexpr Element Map1_4a_MM_LStock_PowON = map1_4a[71];
inline constexpr Element Map1_4a_MM_RStock_PowON = map1_4a[81];
inline constexpr Element Map1_4a_Float_MonitorC_ON = map1_4a[91];
inline constexpr Element Map1_4a_Float_MonitorL_ON = map1_4a[94];
inline constexpr Element Map1_4a_Float_MonitorR_ON = map1_4a[97];

inline constexpr Element Map1_H_Move01 = map1_H[0];
inline constexpr Element Map1_Hatch01_PowerON = map1_H[4];
inline constexpr Element Map1_HatchBG_PowerON = map1_H[8];
inline constexpr Element Map1_H_EMUnit01 = map1_H[9];
inline constexpr Element Map1_Hatch_Move = map1_H[10];
// Side n is at 10 + n, which puts side 3 at 13. The latches follow from 15, so there is no room
// for a fifth side.
inline constexpr Element Map1_H1_PowerON = map1_H[11];
inline constexpr Element Map1_H2_PowerON = map1_H[12];
inline constexpr Element Map1_H3_PowerON = map1_H[13];
inline constexpr Element Map1_H4_PowerON = map1_H[14];
// The four latches get their clips apart from the surfaces, because the flicker sends them
// straight to "Map1_PowerON" while the surfaces play "Map1_OFFtoON".
inline constexpr Element Map1_H_RockR1_PowerON = map1_H[15];
inline constexpr Element Map1_H_RockR2_PowerON = map1_H[16];
inline constexpr Element Map1_H_RockL1_PowerON = map1_H[17];
inline constexpr Element Map1_H_RockL2_PowerON = map1_H[18];
inline constexpr Element Map1_H_GoEVA_Cha = map1_H[19];

inline constexpr Element Map1_W_Move01 = map1_W[0];
inline constexpr Element Map1_Window1_PowerON = map1_W[1];
inline constexpr Element Map1_W_Float_Item01 = map1_W[7];
// Numbered like the hatches, side n at 10 + n. From 15 on come the companions that moves.cpp shows
// at the window.
inline constexpr Element Map1_W1_PowerON = map1_W[11];
inline constexpr Element Map1_W2_PowerON = map1_W[12];
inline constexpr Element Map1_W3_PowerON = map1_W[13];
inline constexpr Element Map1_W4_PowerON = map1_W[14];

// The six trusses come first, at 4 to 9, and then the two paddles. Truss R1 is 4 here and 7 in
// map1_2, but L1 is 7 here and 11 there.
inline constexpr Element CI_Map1_2EVAM_TrussR1 = CI_map1_2[4];
inline constexpr Element CI_Map1_2EVAM_TrussR2 = CI_map1_2[5];
inline constexpr Element CI_Map1_2EVAM_TrussR3 = CI_map1_2[6];
inline constexpr Element CI_Map1_2EVAM_TrussL1 = CI_map1_2[7];
inline constexpr Element CI_Map1_2EVAM_TrussL2 = CI_map1_2[8];
inline constexpr Element CI_Map1_2EVAM_TrussL3 = CI_map1_2[9];
inline constexpr Element CI_Map1_2EVAM_PaddleR7 = CI_map1_2[10];
inline constexpr Element CI_Map1_2EVAM_PaddleL7 = CI_map1_2[11];
inline constexpr Element CI_Map1_2EVAM_Amtenna1 = CI_map1_2[12];
inline constexpr Element CI_Map1_2EVAM_BottomArms1 = CI_map1_2[13];
inline constexpr Element CI_Map1_2EVAM_CtrlModule1 = CI_map1_2[14];
// The number in the name does not give the place: 05 is at 23, 08 at 27 and 14 at 32.
inline constexpr Element CI_EVAU_MM_Que05_ON = CI_map1_2[23];
inline constexpr Element CI_EVAU_MM_Que08_ON = CI_map1_2[27];
inline constexpr Element CI_EVAU_MM_Que14_ON = CI_map1_2[32];

// Even numbers only, packed without gaps: number n is at 40 + n / 2, so 08 is at 44.
inline constexpr Element CI_LU_RecipeCTG02_Set = CI_map1_4[41];
inline constexpr Element CI_LU_RecipeCTG04_Set = CI_map1_4[42];
inline constexpr Element CI_LU_RecipeCTG06_Set = CI_map1_4[43];
inline constexpr Element CI_LU_RecipeCTG08_Set = CI_map1_4[44];
inline constexpr Element CI_LU_RecipeCTG10_Set = CI_map1_4[45];
inline constexpr Element CI_LU_RecipeCTG12_Set = CI_map1_4[46];

inline constexpr Element CI_Map1_W_QueRotation = CI_map1_W[1];

}  // namespace perigee
