/*
 * Names single members of the CI_Items, CI_Collect and CI_Cha_EMUnit families as compile-time
 * constants, so that clips can be played on them by name instead of by index.
 */
#pragma once

#include "core/elements.h"

// The objects of the player's panels that the code plays clips on.
namespace perigee {

// The index is the item's number times ten, plus one: item 3 is at 31. A wrong index would still
// compile as long as the family has it, and would simply animate another object.
inline constexpr Element CI_Item01ON_Get = CI_Items[11];
inline constexpr Element CI_Item02ON_Get = CI_Items[21];
inline constexpr Element CI_Item03ON_Get = CI_Items[31];
inline constexpr Element CI_Item04ON_Get = CI_Items[41];
inline constexpr Element CI_Item05ON_Get = CI_Items[51];

// Here the index is the number in the name plus ten, from 01 at 11 to 28 at 38.
inline constexpr Element CI_Collect_Debri01 = CI_Collect[11];
inline constexpr Element CI_Collect_Debri02 = CI_Collect[12];
inline constexpr Element CI_Collect_Debri03 = CI_Collect[13];
inline constexpr Element CI_Collect_Debri04 = CI_Collect[14];
inline constexpr Element CI_Collect_Debri05 = CI_Collect[15];
inline constexpr Element CI_Collect_Debri06 = CI_Collect[16];
inline constexpr Element CI_Collect_Debri07 = CI_Collect[17];
inline constexpr Element CI_Collect_Debri08 = CI_Collect[18];
inline constexpr Element CI_Collect_Debri09 = CI_Collect[19];
inline constexpr Element CI_Collect_Debri10 = CI_Collect[20];
inline constexpr Element CI_Collect_Debri11 = CI_Collect[21];
// The names step from 11 to 13 and the indices from 21 to 23, so the offset of ten holds on both
// sides of the step.
inline constexpr Element CI_Collect_Debri13 = CI_Collect[23];
inline constexpr Element CI_Collect_Debri14 = CI_Collect[24];
inline constexpr Element CI_Collect_Debri15 = CI_Collect[25];
inline constexpr Element CI_Collect_Debri16 = CI_Collect[26];
inline constexpr Element CI_Collect_Debri17 = CI_Collect[27];
inline constexpr Element CI_Collect_Debri18 = CI_Collect[28];
inline constexpr Element CI_Collect_Debri19 = CI_Collect[29];
inline constexpr Element CI_Collect_Debri20 = CI_Collect[30];
inline constexpr Element CI_Collect_Debri21 = CI_Collect[31];
inline constexpr Element CI_Collect_Debri22 = CI_Collect[32];
inline constexpr Element CI_Collect_Debri23 = CI_Collect[33];
inline constexpr Element CI_Collect_Debri24 = CI_Collect[34];
inline constexpr Element CI_Collect_Debri25 = CI_Collect[35];
inline constexpr Element CI_Collect_Debri26 = CI_Collect[36];
inline constexpr Element CI_Collect_Debri27 = CI_Collect[37];
inline constexpr Element CI_Collect_Debri28 = CI_Collect[38];

// This index follows neither of the two patterns above.
inline constexpr Element CI_EMUnitM_AcLim_Count = CI_Cha_EMUnit[19];

}  // namespace perigee
