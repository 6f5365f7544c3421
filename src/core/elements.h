/*
 * Gives the game scene's objects compile-time names, so that other code picks them by index or
 * range instead of by string. An ElementArray is set up from a name and indexed where it is used;
 * an Element is a single object, either an entry of such an array or one with a name of its own.
 * The strings have to match the scene's files, so a constant may be renamed but its string may
 * not.
 */
#pragma once

#include "platform/element.h"

// The game scene's objects, under the names that its files give them.
namespace perigee {

// Fixed to the screen.
inline constexpr ElementArray BGM_obj{"BGM_obj"};
inline constexpr ElementArray screenFade{"screenFade"};
inline constexpr ElementArray ButtonBlockObjs{"ButtonBlockObjs"};
// Entries 2 to 4 are the exit badges, of which showExitBadge shows one.
inline constexpr ElementArray UpperUI{"UpperUI"};
// A companion's empty slot is at its number and the filled one ten higher.
inline constexpr ElementArray UI_Item{"UI_Item"};
inline constexpr ElementArray MoveButton{"MoveButton"};
// Bubbles 1 and 2 have their lines at 11 to 13 and 21 to 23, in the order of the moments they
// speak of.
inline constexpr ElementArray CI_Comment{"CI_Comment"};
inline constexpr ElementArray map2_Chara{"map2_Chara"};

// Rooms.
inline constexpr ElementArray BGPanelCtrl{"BGPanelCtrl"};
inline constexpr ElementArray map1_1{"map1_1"};
inline constexpr ElementArray map1_1a{"map1_1a"};
inline constexpr ElementArray map1_2{"map1_2"};
// The care wall's indices are named in both care_wall.h and care_wall_look.cpp, so a change of
// order in this array touches both.
inline constexpr ElementArray map1_3{"map1_3"};
inline constexpr ElementArray map1_4{"map1_4"};
inline constexpr ElementArray map1_4a{"map1_4a"};
inline constexpr ElementArray map1_H{"map1_H"};
inline constexpr ElementArray map1_W{"map1_W"};
// Holds the docked core module, dormant at 14 and powered at 15, and its door, open at 17 and shut
// at 18.
inline constexpr ElementArray map2_SAM{"map2_SAM"};
inline constexpr ElementArray map2_1{"map2_1"};
inline constexpr ElementArray map2_2{"map2_2"};
inline constexpr ElementArray map2_3{"map2_3"};
inline constexpr ElementArray map2_4{"map2_4"};
inline constexpr ElementArray map2_5{"map2_5"};
inline constexpr ElementArray map2_6{"map2_6"};
inline constexpr ElementArray map2_7{"map2_7"};
// Loose decorations are at 1 to 3 and the worn ones at 13 to 18, in pairs that do not follow the
// same order.
inline constexpr ElementArray map2_8{"map2_8"};
inline constexpr ElementArray map2_9{"map2_9"};
inline constexpr ElementArray map2_10{"map2_10"};

// Close-ups.
inline constexpr ElementArray CI_map1_1{"CI_map1_1"};
inline constexpr ElementArray CI_map1_2{"CI_map1_2"};
inline constexpr ElementArray CI_EVAU_DebriRader{"CI_EVAU_DebriRader"};
inline constexpr ElementArray CI_map1_3{"CI_map1_3"};
inline constexpr ElementArray CI_map1_4{"CI_map1_4"};
inline constexpr ElementArray CI_map1_W{"CI_map1_W"};
// The last digit of this name and of its neighbours goes into the names of close handlers, so the
// strings matter beyond finding the object.
inline constexpr ElementArray CI_map2_1{"CI_map2_1"};
inline constexpr ElementArray CI_map2_2{"CI_map2_2"};
inline constexpr ElementArray CI_map2_3{"CI_map2_3"};
inline constexpr ElementArray CI_map2_4{"CI_map2_4"};
inline constexpr ElementArray CI_map2_5{"CI_map2_5"};
inline constexpr ElementArray CI_map2_6{"CI_map2_6"};
inline constexpr ElementArray CI_map2_7{"CI_map2_7"};
inline constexpr ElementArray CI_map2_8{"CI_map2_8"};
// Entry 0 is the root, which outlasts the paper at 1 and 10 while the visit goes on; 2 is the way
// back.
inline constexpr ElementArray CI_map2_9{"CI_map2_9"};
inline constexpr ElementArray CI_map2_10{"CI_map2_10"};
inline constexpr ElementArray CI_UnitCheck{"CI_UnitCheck"};
inline constexpr ElementArray CI_exitCheck{"CI_exitCheck"};
inline constexpr ElementArray CI_result{"CI_result"};

// Panels.
inline constexpr ElementArray CI_Setting{"CI_Setting"};
// In each gallery 0 is the panel, 1 to 10 are hidden when a picture closes, and 11 is the grid.
inline constexpr ElementArray CI_Gallery01{"CI_Gallery01"};
inline constexpr ElementArray CI_Gallery02{"CI_Gallery02"};
inline constexpr ElementArray CI_Gallery03{"CI_Gallery03"};
inline constexpr ElementArray CI_Cha_Module{"CI_Cha_Module"};
inline constexpr ElementArray CI_Cha_EMUnit{"CI_Cha_EMUnit"};
inline constexpr ElementArray CI_Collect{"CI_Collect"};
// Pages are ten apart from 10 to 50, while their comments start at 62 and are five apart.
inline constexpr ElementArray CI_Items{"CI_Items"};
inline constexpr ElementArray CI_Debug{"CI_Debug"};

// Hints and answers.
inline constexpr ElementArray ADCheck{"ADCheck"};
// Hint arrays are hidden from index 0 and answer arrays from 1, up to the same last index: 17
// here, 5 for items and uses, 15 for locks.
inline constexpr ElementArray HintCI_Collect{"HintCI_Collect"};
inline constexpr ElementArray HintCI_Items{"HintCI_Items"};
inline constexpr ElementArray HintCI_Use{"HintCI_Use"};
inline constexpr ElementArray HintCI_Ans{"HintCI_Ans"};
inline constexpr ElementArray AnswerCI_Collect{"AnswerCI_Collect"};
inline constexpr ElementArray AnswerCI_Items{"AnswerCI_Items"};
inline constexpr ElementArray AnswerCI_Use{"AnswerCI_Use"};
inline constexpr ElementArray AnswerCI_Ans{"AnswerCI_Ans"};

// Labels.
inline constexpr Element Map2_Cha_ActivityLimit{"Map2_Cha_ActivityLimit"};
inline constexpr Element Map2_ChaHide_ActivityLimit{"Map2_ChaHide_ActivityLimit"};
inline constexpr Element CI_EVAUnit_Level{"CI_EVAUnit_Level"};
inline constexpr Element CI_EVA_EMUnitLevel{"CI_EVA_EMUnitLevel"};
inline constexpr Element CI_EVA_EMUnit_ActivityLimit{"CI_EVA_EMUnit_ActivityLimit"};
inline constexpr Element CI_PU_MM_PowLv_Num{"CI_PU_MM_PowLv_Num"};
inline constexpr Element Map1_H_EVAUnitLevel{"Map1_H_EVAUnitLevel"};
inline constexpr Element Map1_2_EMULevel{"Map1_2_EMULevel"};

/// The canvas that holds every room.
inline constexpr Element panelMaps{"panelMaps"};
// A second name for the same object, not a second canvas: whatever is done to one shows on the
// other.
inline constexpr Element MapMove01 = panelMaps;

// Entries 0 and 10 of one array, so module and outside arrows can be shown apart from each other.
inline constexpr Element kModuleArrows = MoveButton[0];
inline constexpr Element kOutsideArrows = MoveButton[10];

/// While one is shown, nothing under it takes taps.
inline constexpr Element kPanelBlocker = ButtonBlockObjs[0];
inline constexpr Element kRoomBlocker = ButtonBlockObjs[1];

// The fades are told apart by index alone, so a new one belongs at the end; inserted earlier, it
// would shift the names after it to the wrong object.
inline constexpr Element kStartFade = screenFade[0];
inline constexpr Element kAirlockFade = screenFade[1];
inline constexpr Element kVisitFade = screenFade[2];
inline constexpr Element kOutOfMovesOverlay = screenFade[3];
inline constexpr Element kTitleFade = screenFade[4];
inline constexpr Element kEscapeFade = screenFade[5];

}  // namespace perigee
