/*
 * Compile-time tables that tie each meal to its picture elements and flags, grouped by the lock
 * that opens them. The maker's menu page walks a MenuGroup: its open flag decides whether the
 * group's buttons show, and each Recipe's inserted flag decides whether that meal's mark shows.
 * Flags are pointers to members of State, so the tables hold no game state themselves and are read
 * as game.state.*flag.
 */
#pragma once

#include <array>

#include "core/life_wall.h"
#include "core/module_animations.h"

// The life unit of wall 4.
namespace perigee {

inline constexpr Element kLifeCloseUp = CI_map1_4[0];
inline constexpr Element kFoldingPaperPage = CI_map1_4[65];
inline constexpr Element kFilmsPage = CI_map1_4[66];

// Meals count from 1, so the order flags and gains are read at meal - 1, while mealCube adds the
// number itself: the cube pictures follow the tray directly, and 0 would name the tray.
inline constexpr int kMealCount = 12;

/// Meal 1 to 12 on the tray.
constexpr Element mealCube(int meal) { return map1_4[life_wall::kTray.index + meal]; }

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

  // Frames and lights alternate, which works because meal is even: meal 2 has frame 51 and light
  // 52, meal 4 has 53 and 54. An odd meal would land on a neighbour's element.
  constexpr Element socketFrame() const { return CI_map1_4[49 + meal]; }
  constexpr Element socketLight() const { return CI_map1_4[50 + meal]; }
  constexpr Element wallCartridge() const { return map1_4[20 + meal]; }
};

/// Four meals, two of them with a cartridge, behind one lock.
struct MenuGroup {
  Flag open;
  Element buttons;
  Element label;
  /// The first group has none: its lock is on the wall.
  std::optional<Element> lockMark;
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
    .open = &State::flag_Ans12, .buttons = CI_map1_4[3], .label = CI_map1_4[6], .lockMark = CI_map1_4[14],
    .recipes = {{
        {.meal = 6, .owned = &State::Flag_RecipeCTG06_Get, .inserted = &State::Flag_RecipeCTG06,
         .menuMark = CI_map1_4[10], .cartridge = CI_LU_RecipeCTG06_Set, .wallLamp = map1_4[64]},
        {.meal = 8, .owned = &State::Flag_RecipeCTG08_Get, .inserted = &State::Flag_RecipeCTG08,
         .menuMark = CI_map1_4[11], .cartridge = CI_LU_RecipeCTG08_Set, .wallLamp = map1_4[66]}}}};
inline constexpr MenuGroup kTreats{
    .open = &State::flag_Ans13, .buttons = CI_map1_4[4], .label = CI_map1_4[7], .lockMark = CI_map1_4[15],
    .recipes = {{
        {.meal = 10, .owned = &State::Flag_RecipeCTG10_Get, .inserted = &State::Flag_RecipeCTG10,
         .menuMark = CI_map1_4[12], .cartridge = CI_LU_RecipeCTG10_Set, .wallLamp = map1_4[54]},
        {.meal = 12, .owned = &State::Flag_RecipeCTG12_Get, .inserted = &State::Flag_RecipeCTG12,
         .menuMark = CI_map1_4[13], .cartridge = CI_LU_RecipeCTG12_Set, .wallLamp = map1_4[56]}}}};
// clang-format on

inline constexpr const MenuGroup* kMenuGroups[] = {&kSnacks, &kDinners, &kTreats};

void registerMealMaker(GameManager& game);
void registerMealEating(GameManager& game);
void registerRecipeSockets(GameManager& game);
void registerLifeStockBoxes(GameManager& game);

}  // namespace perigee
