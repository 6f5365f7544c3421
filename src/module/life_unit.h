#pragma once

#include <array>

#include "core/game_manager.h"
#include "core/module_animations.h"

// What the features of the life unit share.
namespace perigee {

inline constexpr Element kLifeCloseUp = CI_map1_4[0];
inline constexpr Element kFoldingPaperPage = CI_map1_4[65];
inline constexpr Element kFilmsPage = CI_map1_4[66];
inline constexpr Element kMealTray = map1_4[100];

inline constexpr int kMealCount = 12;

/// Meal 1 to 12 on the tray.
constexpr Element mealCube(int meal) { return map1_4[kMealTray.index + meal]; }

/// The cartridge of an even-numbered meal.
struct Recipe {
  int meal;
  Flag owned;
  Flag inserted;
  /// On the maker's page.
  Element menuMark;
  /// On the sockets' page.
  Element cartridge;
  Element wallLamp;

  constexpr Element socketFrame() const { return CI_map1_4[49 + meal]; }
  constexpr Element socketLight() const { return CI_map1_4[50 + meal]; }
  constexpr Element wallCartridge() const { return map1_4[20 + meal]; }
};

/// Four meals, two of them with a cartridge, behind one lock.
struct MenuGroup {
  Flag open;
  Element buttons;
  Element label;
  std::array<Recipe, 2> recipes;
};

// clang-format off
inline constexpr MenuGroup kSnacks{
    .open = &State::flag_Ans04, .buttons = CI_map1_4[2], .label = CI_map1_4[5], .recipes = {{
        {.meal = 2, .owned = &State::Flag_RecipeCTG02_Get, .inserted = &State::Flag_RecipeCTG02,
         .menuMark = CI_map1_4[8], .cartridge = CI_LU_RecipeCTG02_Set, .wallLamp = map1_4[44]},
        {.meal = 4, .owned = &State::Flag_RecipeCTG04_Get, .inserted = &State::Flag_RecipeCTG04,
         .menuMark = CI_map1_4[9], .cartridge = CI_LU_RecipeCTG04_Set, .wallLamp = map1_4[46]}}}};
inline constexpr MenuGroup kDinners{
    .open = &State::flag_Ans12, .buttons = CI_map1_4[3], .label = CI_map1_4[6], .recipes = {{
        {.meal = 6, .owned = &State::Flag_RecipeCTG06_Get, .inserted = &State::Flag_RecipeCTG06,
         .menuMark = CI_map1_4[10], .cartridge = CI_LU_RecipeCTG06_Set, .wallLamp = map1_4[64]},
        {.meal = 8, .owned = &State::Flag_RecipeCTG08_Get, .inserted = &State::Flag_RecipeCTG08,
         .menuMark = CI_map1_4[11], .cartridge = CI_LU_RecipeCTG08_Set, .wallLamp = map1_4[66]}}}};
inline constexpr MenuGroup kTreats{
    .open = &State::flag_Ans13, .buttons = CI_map1_4[4], .label = CI_map1_4[7], .recipes = {{
        {.meal = 10, .owned = &State::Flag_RecipeCTG10_Get, .inserted = &State::Flag_RecipeCTG10,
         .menuMark = CI_map1_4[12], .cartridge = CI_LU_RecipeCTG10_Set, .wallLamp = map1_4[54]},
        {.meal = 12, .owned = &State::Flag_RecipeCTG12_Get, .inserted = &State::Flag_RecipeCTG12,
         .menuMark = CI_map1_4[13], .cartridge = CI_LU_RecipeCTG12_Set, .wallLamp = map1_4[56]}}}};
// clang-format on

inline constexpr const MenuGroup* kMenuGroups[] = {&kSnacks, &kDinners, &kTreats};

}  // namespace perigee
