/*
 * Names fixed places in the element arrays for the world outside the module, the companion of
 * module_animations.h. A name is an array and an index, so reordering an array means renumbering
 * its names here. Several arrays share a layout, and the groups below follow it, but left and
 * right do not come in the same order everywhere. Take the place from the name, not from a similar
 * group.
 */
#pragma once

#include "core/elements.h"

// The objects outside the module that the code plays clips on.
namespace perigee {

inline constexpr Element Map2_SAM_Move = map2_SAM[0];
inline constexpr Element Map2_SAM_WingL_ON = map2_SAM[3];
inline constexpr Element Map2_SAM_WingR_ON = map2_SAM[4];
inline constexpr Element Map2_SAM_Hatch_OpenClose01 = map2_SAM[7];
// Left trusses are at 20 to 22 and right ones at 30 to 32, so truss n is at 19 + n or 29 + n.
inline constexpr Element Map2_SAM_TrusL1_Attach01 = map2_SAM[20];
inline constexpr Element Map2_SAM_TrusL2_Attach01 = map2_SAM[21];
inline constexpr Element Map2_SAM_TrusL3_Attach01 = map2_SAM[22];
inline constexpr Element Map2_SAM_TrusR1_Attach01 = map2_SAM[30];
inline constexpr Element Map2_SAM_TrusR2_Attach01 = map2_SAM[31];
inline constexpr Element Map2_SAM_TrusR3_Attach01 = map2_SAM[32];
// Arm n is at 39 + n. Place 44 has no name here, so the joints that follow start at 45 and do not
// continue the count.
inline constexpr Element Map2_SAM_JointArm01_Up = map2_SAM[40];
inline constexpr Element Map2_SAM_JointArm02_Up = map2_SAM[41];
inline constexpr Element Map2_SAM_JointArm03_Up = map2_SAM[42];
inline constexpr Element Map2_SAM_JointArm04_Up = map2_SAM[43];
inline constexpr Element Map2_SAM_JointC_ON = map2_SAM[45];
inline constexpr Element Map2_SAM_JointL_ON = map2_SAM[46];
inline constexpr Element Map2_SAM_JointR_ON = map2_SAM[47];
inline constexpr Element Map2_SAM_CoreM_ON = map2_SAM[48];
// The right arm has 51 to 56 and the left arm the same six parts ten places later. The last three,
// C, L and R, belong to part 3 of the arm, so Map2_SAM_ArmR3_L_ON is on the right arm despite its
// L.
inline constexpr Element Map2_SAM_ArmR1_ON = map2_SAM[51];
inline constexpr Element Map2_SAM_ArmR2_ON = map2_SAM[52];
inline constexpr Element Map2_SAM_ArmR3_ON = map2_SAM[53];
inline constexpr Element Map2_SAM_ArmR3_C_ON = map2_SAM[54];
inline constexpr Element Map2_SAM_ArmR3_L_ON = map2_SAM[55];
inline constexpr Element Map2_SAM_ArmR3_R_ON = map2_SAM[56];
inline constexpr Element Map2_SAM_ArmL1_ON = map2_SAM[61];
inline constexpr Element Map2_SAM_ArmL2_ON = map2_SAM[62];
inline constexpr Element Map2_SAM_ArmL3_ON = map2_SAM[63];
inline constexpr Element Map2_SAM_ArmL3_C_ON = map2_SAM[64];
inline constexpr Element Map2_SAM_ArmL3_L_ON = map2_SAM[65];
inline constexpr Element Map2_SAM_ArmL3_R_ON = map2_SAM[66];
// Arm n is at 70 + n. The right one of the two that end the group comes before the left.
inline constexpr Element Map2_SAM_AnteArm01_Up = map2_SAM[71];
inline constexpr Element Map2_SAM_AnteArm02_Up = map2_SAM[72];
inline constexpr Element Map2_SAM_AnteArm03_Up = map2_SAM[73];
inline constexpr Element Map2_SAM_AnteArm04_Up = map2_SAM[74];
inline constexpr Element Map2_SAM_Reflector_Attach01 = map2_SAM[75];
inline constexpr Element Map2_SAM_AnteArmR_ON = map2_SAM[76];
inline constexpr Element Map2_SAM_AnteArmL_ON = map2_SAM[77];

inline constexpr Element Map2_Cha_Count01 = map2_Chara[6];
inline constexpr Element Map2_Cha_Hide_Count01 = map2_Chara[9];
// Named after map2_5 but found in map2_Chara, so a change to map2_5 does not move it.
inline constexpr Element Cha_map2_5_Move_F01 = map2_Chara[11];

// map2_1, map2_3, map2_7 and map2_9 are laid out alike: Move01 at 1, Disp01 at 2 and the debris at
// 9.
inline constexpr Element Map2_1_UFO_Move01 = map2_1[1];
inline constexpr Element Map2_1_UFO_Disp01 = map2_1[2];
inline constexpr Element Map2_1_Debri_Move01 = map2_1[9];

inline constexpr Element Map2_3_LabModule_Move01 = map2_3[1];
inline constexpr Element Map2_3_LabModule_Disp01 = map2_3[2];
inline constexpr Element Map2_3_Debri_Move01 = map2_3[9];

// The whole is at 0 and level n at 5 * n, so level 3 is at 15. map2_6 uses the same numbers.
inline constexpr Element Map2_4Debris_Move = map2_4[0];
inline constexpr Element Map2_4Debris_Lv1_Move = map2_4[5];
inline constexpr Element Map2_4Debris_Lv2_Move = map2_4[10];
inline constexpr Element Map2_4Debris_Lv3_Move = map2_4[15];

// The name lacks the room's number, but the object is in map2_5.
inline constexpr Element Map2_PowOffDeb_ON = map2_5[0];
inline constexpr Element Map2_5_Deb_Item02_ON = map2_5[9];

inline constexpr Element Map2_6Debris_Move = map2_6[0];
inline constexpr Element Map2_6Debris_Lv1_Move = map2_6[5];
inline constexpr Element Map2_6Debris_Lv2_Move = map2_6[10];
inline constexpr Element Map2_6Debris_Lv3_Move = map2_6[15];

inline constexpr Element Map2_7_RocketDeb_Move01 = map2_7[1];
inline constexpr Element Map2_7_RocketDeb_Disp01 = map2_7[2];
inline constexpr Element Map2_7_Debri_Move01 = map2_7[9];

// Pairs of eyes, wings and legs, right before left: odd places are right and even ones left.
inline constexpr Element Map2_8_CoreM_REye_Wait01 = map2_8[13];
inline constexpr Element Map2_8_CoreM_LEye_Wait01 = map2_8[14];
inline constexpr Element Map2_8_CoreM_RWing_Wait01 = map2_8[15];
inline constexpr Element Map2_8_CoreM_LWing_Wait01 = map2_8[16];
inline constexpr Element Map2_8_CoreM_RLegs_Wait01 = map2_8[17];
inline constexpr Element Map2_8_CoreM_LLegs_Wait01 = map2_8[18];

inline constexpr Element Map2_9_CoreM_Base_Move01 = map2_9[1];
inline constexpr Element Map2_9_CoreM_Base_Disp01 = map2_9[2];
// An extra place that the other three arrays of this layout have no name for here.
inline constexpr Element Map2_9_CoreModule_Disp01 = map2_9[4];
inline constexpr Element Map2_9_Debri_Move01 = map2_9[9];

inline constexpr Element EscDemo_BG_Earth = map2_10[0];
inline constexpr Element EscDemo_SceneMove = map2_10[1];
inline constexpr Element EscDemo_SAM_Phoenix_Move = map2_10[2];
inline constexpr Element EscDemo_SAM_Body01_Move = map2_10[3];
inline constexpr Element EscDemo_SAM_Antena_Move = map2_10[4];
inline constexpr Element EscDemo_SAM_ArmL_Move = map2_10[7];
inline constexpr Element EscDemo_SAM_ArmR_Move = map2_10[8];
// Left wings are at 10 to 12 and right ones at 20 to 22, ten apart like the trusses of map2_SAM.
inline constexpr Element EscDemo_SAM_WingL1_Move = map2_10[10];
inline constexpr Element EscDemo_SAM_WingL2_Move = map2_10[11];
inline constexpr Element EscDemo_SAM_WingL3_Move = map2_10[12];
inline constexpr Element EscDemo_SAM_WingR1_Move = map2_10[20];
inline constexpr Element EscDemo_SAM_WingR2_Move = map2_10[21];
inline constexpr Element EscDemo_SAM_WingR3_Move = map2_10[22];
inline constexpr Element EscDemo_CoreModule_Move = map2_10[30];
// A second core module beside the one at 30, with its parts at 52 to 58 right after it.
inline constexpr Element EscDemo_CoreModule2_Move = map2_10[51];
inline constexpr Element EscDemo_CoreM2_Body01 = map2_10[52];
// Left before right here, the reverse of the same pairs in map2_8. Copying the order from there
// would swap the sides.
inline constexpr Element EscDemo_CoreM2_EyeL_Move = map2_10[53];
inline constexpr Element EscDemo_CoreM2_EyeR_Move = map2_10[54];
inline constexpr Element EscDemo_CoreM2_WingL_Move = map2_10[55];
inline constexpr Element EscDemo_CoreM2_WingR_Move = map2_10[56];
inline constexpr Element EscDemo_CoreM2_LegL_Move = map2_10[57];
inline constexpr Element EscDemo_CoreM2_LegR_Move = map2_10[58];
inline constexpr Element EscDemo_CoreM_Ef01 = map2_10[59];
inline constexpr Element EscDemo_CoreM_Ef02 = map2_10[60];
inline constexpr Element EscDemo_CoreM_Hanging01 = map2_10[68];
inline constexpr Element EscDemo_CoreM_CoverOut01 = map2_10[74];

// Place 5 is Move01 in CI_map2_1, CI_map2_3, CI_map2_7, CI_map2_8 and CI_map2_9 alike.
inline constexpr Element CI_Map2_UFO_Move01 = CI_map2_1[5];
inline constexpr Element CI_Map2_UFO_Alian01 = CI_map2_1[7];

inline constexpr Element CI_Map2_LabM_Move01 = CI_map2_3[5];

// Two hatches with a left and a right half each, at 11 and 12 and at 25 and 26. Opening a hatch
// fully takes both halves.
inline constexpr Element CI_AntennaHatch_L_Open = CI_map2_5[11];
inline constexpr Element CI_AntennaHatch_R_Open = CI_map2_5[12];
inline constexpr Element CI_JointHatch_L_Open = CI_map2_5[25];
inline constexpr Element CI_JointHatch_R_Open = CI_map2_5[26];

inline constexpr Element CI_Map2_Rocket_Move01 = CI_map2_7[5];

inline constexpr Element CI_Map2_Cockpit_Move01 = CI_map2_8[5];
// The names from here to 67 leave gaps, such as 37, 39 and 42, so a place cannot be found by
// counting lines.
inline constexpr Element CI_CockpitM_BG01_Move01 = CI_map2_8[35];
inline constexpr Element CI_CockpitM_BG02_Move01 = CI_map2_8[36];
inline constexpr Element CI_CockpitM_Temperture01 = CI_map2_8[38];
inline constexpr Element CI_CockpitM_Advance01_Move01 = CI_map2_8[40];
inline constexpr Element CI_CockpitM_Advance02_Move01 = CI_map2_8[41];
inline constexpr Element CI_CockpitM_Face_EyeL = CI_map2_8[43];
inline constexpr Element CI_CockpitM_Face_EyeR = CI_map2_8[44];
inline constexpr Element CI_CockpitM_Face_Mouth = CI_map2_8[45];
inline constexpr Element CI_Cockpit_Light01 = CI_map2_8[46];
inline constexpr Element CI_CockpitM_CoreM_Move01 = CI_map2_8[67];

inline constexpr Element CI_Map2_CoreM_Move01 = CI_map2_9[5];

}  // namespace perigee
