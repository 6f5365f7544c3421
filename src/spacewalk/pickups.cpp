/*
 * Ties each thing that can be caught outside to the shared pickup handling, which gets its button,
 * step, object and ownership flag. Cartridges, companions and other single finds stand in a table,
 * where a row names either a collection entry or a companion. Decorations follow a pattern
 * instead, so `registerDecoration` derives their rows from a running number. The order of
 * `kPieceFoundFlags` therefore decides which button goes with which flag.
 */
#include "spacewalk/pickups.h"

#include "core/bars.h"
#include "core/flag_families.h"
#include "panels/collection.h"
#include "panels/pickup.h"

namespace perigee {
namespace {

// clang-format off
constexpr Pickup kPickups[] = {
    {.button = "PushButton_Map2_1_Deb_BlackCTG", .step = "Get_BU_BlackCTG02_01",
     .object = map2_1[5], .owned = &State::Flag_CareCTG_Black_Get, .entry = 2},
    {.button = "PushButton_map2_3_ReciCTG04", .step = "Map2_3_RecipeCTG04_Get01",
     .object = map2_3[5], .owned = &State::Flag_RecipeCTG04_Get, .entry = 6},
    {.button = "PushButton_map2_7_ReciCTG06", .step = "Map2_7_RecipeCTG06_Get01",
     .object = map2_7[5], .owned = &State::Flag_RecipeCTG06_Get, .entry = 7},
    {.button = "PushButton_map2_9_ReciCTG08", .step = "Map2_9_RecipeCTG08_Get01",
     .object = map2_9[5], .owned = &State::Flag_RecipeCTG08_Get, .entry = 8},
    {.button = "PushButton_map2_2_ReciCTG10", .step = "Map2_2_RecipeCTG10_Get01",
     .object = map2_2[3], .owned = &State::Flag_RecipeCTG10_Get, .entry = 9},
    {.button = "PushButton_Map2_5_Item02_Get", .step = "Map2_5_Item02Get01",
     .object = map2_5[9], .owned = &State::flag_Item02, .companion = 2},
    {.button = "PushButton_Map2_2_Item03_Get", .step = "Map2_2_Item03Get01",
     .object = map2_2[0], .owned = &State::flag_Item03, .companion = 3},
    {.button = "PushButton_CI_Map2_UFO_Get_AllInOneCTG", .step = "Get_BodyUnit_ALLInOneCTG01",
     .object = CI_map2_1[3], .owned = &State::Flag_CareCTG_AllInOne_Get, .entry = 4},
    {.button = "PushButton_CI_map2_UFO_Get_ReciCTG12", .step = "Map2_UFO_RecipeCTG12_Get01",
     .object = CI_map2_1[4], .owned = &State::Flag_RecipeCTG12_Get, .entry = 10},
    {.button = "PushButton_CI_Map2_LabM_Plant01", .step = "CI_LabM_Deb_Plant01_Gat01",
     .object = CI_map2_3[11], .twin = CI_map2_3[12], .owned = &State::flag_Deb_Plant01, .entry = 28},
    {.button = "PushButton_CI_Map2_Rocket_Item04_Get", .step = "CI_Map2_Rocket_Item04Get01",
     .object = CI_map2_7[6], .owned = &State::flag_Item04, .companion = 4},
    {.button = "PushButton_CI_Map2_Deb_CoreM1", .step = "map2_9_Deb_CoreM_Get01",
     .object = CI_map2_9[6], .twin = map2_9[4], .owned = &State::Flag1_Deb_CoreM, .entry = 11},
};
// clang-format on

/// By companion: the first of its three decorations, which drift in one area.
constexpr Element kFirstDecorations[] = {map2_1[6], map2_3[6], map2_7[6], map2_9[6], map2_8[1]};

// Companions own three consecutive numbers. Number 7 is companion 2, piece 1, both counted from
// zero: the object is `map2_7[7]`, and the name ends in `_Deb_I3Dc2` because names count from one.
// `kFirstDecorations` has five entries, so numbers may run from 0 to 14.
void registerDecoration(GameManager& game, int index) {
  const int companion = index / 3;
  const int piece = index % 3;
  const Element first = kFirstDecorations[companion];
  const std::string name =
      std::string(first.array) + "_Deb_I" + std::to_string(companion + 1) + "Dc" + std::to_string(piece + 1);
  // This `Pickup` lasts only for the call, unlike the rows of the table, so anything a handler
  // needs later must be copied from it.
  registerPickup(game, {.button = "PushButton_" + name,
                        .step = name + "_Get01",
                        .object = {first.array, first.index + piece},
                        .owned = kPieceFoundFlags[index],
                        .entry = kFirstDecorationEntry + index,
                        .alsoShow = markDecorationsToFit});
}

}  // namespace

void registerPickups(GameManager& game) {
  for (const Pickup& pickup : kPickups) registerPickup(game, pickup);
  // One decoration per flag; a sixth companion needs an entry in `kFirstDecorations` as well as
  // its three flags.
  for (int index = 0; index < std::ssize(kPieceFoundFlags); ++index) registerDecoration(game, index);
}

}  // namespace perigee
