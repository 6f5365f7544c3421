/*
 * Lets the player order a meal by number and runs the timed sequence that puts its cube on the
 * tray. Opening the maker shows the menus of the open groups, choosing a meal sets its order flag,
 * and starting holds the module and passes through StartMealCubeMakeing01 to 07, each step but the
 * last scheduling the next. The order flag carries the choice across those steps: step 05 reads it
 * to form the cube and records the meal in Life_MealOnTray. It leaves the flag set, because the
 * eating page reads it again.
 */
#include "core/flag_families.h"
#include "module/hold.h"
#include "module/life_unit.h"

// The meal-cube maker: its menu page, the making of a cube, and the algae tank that feeds it.
namespace perigee {
namespace {

constexpr Element kMakerPage = CI_map1_4[1];
constexpr Element kChefsHat = CI_map1_4[16];
constexpr Element kOrderDisplay = CI_map1_4[20];
constexpr ElementRange kOrderMarks = CI_map1_4.range(21, 32);
constexpr Element kTankPage = CI_map1_4[35];
constexpr Element kSteam = map1_4[99];

constexpr int kMealsInAGroup = 4;
constexpr int kChefsLevel = 3;

void showMenus(GameManager& game, const MenuGroup& group) {
  game.show(group.buttons, group.label);
  for (const Recipe& recipe : group.recipes) {
    // A meal with a cartridge gets its mark only while that cartridge is inserted; the group's
    // other two meals have no such condition here.
    if (game.state.*recipe.inserted) game.show(recipe.menuMark);
  }
}

/// A later group's lock is offered here, at the power level that it belongs to.
void showLockedGroup(GameManager& game, const MenuGroup& group, bool atItsLevel) {
  const bool open = game.state.*group.open;
  // Dereferences the optional lock mark, so a group without one, such as kSnacks, must not come
  // here with atItsLevel true. Below the level the mark is left as it is.
  if (atItsLevel) game.setShown(*group.lockMark, !open);
  if (open) {
    showMenus(game, group);
  } else {
    game.hide(group.buttons, group.label);
  }
}

void PushButton_Map1_4_MealCubeMaker(GameManager& game) {
  State& state = game.state;
  game.play(UiSound::Catch);
  game.show(kLifeCloseUp, kMakerPage);
  life_wall::dropUnmadeOrder(state);
  if (state.*kSnacks.open) showMenus(game, kSnacks);
  showLockedGroup(game, kDinners, state.Flag0_Pow_Lv2);
  showLockedGroup(game, kTreats, state.Flag0_Pow_Lv3);
  if (state.PU_Level >= kChefsLevel) game.show(kChefsHat);
}

void PushButton_Map1_4_Que10_HyperAlgaeTank(GameManager& game) {
  game.play(UiSound::Catch);
  game.show(kLifeCloseUp, kTankPage);
}

void order(GameManager& game, int meal) {
  game.play(UiSound::Open);
  game.show(kOrderDisplay);
  // The marks follow the display directly, so meal 1 shows element 21 and meal 12 element 32, the
  // two ends of kOrderMarks.
  game.showOnly(kOrderMarks, kOrderDisplay.index + meal);
  // Clearing first leaves one flag set however often the player changes the choice; step 05 and
  // the eating page act on every flag that they find set.
  clearAll(game.state, kMealOrderFlags);
  game.state.*kMealOrderFlags[meal - 1] = true;
}

void showCube(GameManager& game, int ordered) {
  // A number outside 1 to 12 matches no cube and hides them all.
  for (int meal = 1; meal <= kMealCount; ++meal) game.setShownBoth(mealCube(meal), meal == ordered);
}

// Making a cube: the left gauge fills and its lamp lights, then the right ones, and the cube forms on the tray.

void StartMealCubeMakeing07(GameManager& game) { game.hide(kSteam); }

void StartMealCubeMakeing06(GameManager& game) {
  game.play(UiSound::StepDone);
  // Ends the hold taken in PushButton_CI_LU_MM_StartMaking, so a sequence that stopped before this
  // step would leave the module held.
  releaseModule(game, kPanelBlocker);
  game.animate({Map1_4_MM_LMGauge_Ef_ON, Map1_4_MM_RMGauge_Ef_ON}, "Map1_4_Gauge_Ef_MakeFinish01");
  game.animate({Map1_4_MM_LLight_PowON, Map1_4_MM_RLight_PowON}, "Map1_4_Light01_OFF");
  game.after(1s, StartMealCubeMakeing07);
}

void StartMealCubeMakeing05(GameManager& game) {
  game.show(kSteam);
  game.showBoth(life_wall::kTray);
  for (int meal = 1; meal <= kMealCount; ++meal) {
    if (!(game.state.*kMealOrderFlags[meal - 1])) continue;
    showCube(game, meal);
    game.animate(mealCube(meal), "Map1_4_MealCube_ON");
    game.state.Life_MealOnTray = meal;
  }
  game.after(1s, StartMealCubeMakeing06);
}

void StartMealCubeMakeing04(GameManager& game) {
  game.animate(Map1_4_MM_RLight_PowON, "Map1_4_Light01_ON");
  game.play(UiSound::Open);
  game.after(300ms, StartMealCubeMakeing05);
}

void StartMealCubeMakeing03(GameManager& game) {
  game.animate(Map1_4_MM_RMGauge_Ef_ON, "Map1_4_Gauge_Ef_Making01");
  game.after(1s, StartMealCubeMakeing04);
}

void StartMealCubeMakeing02(GameManager& game) {
  game.animate(Map1_4_MM_LLight_PowON, "Map1_4_Light01_ON");
  game.play(UiSound::Open);
  game.after(300ms, StartMealCubeMakeing03);
}

void StartMealCubeMakeing01(GameManager& game) {
  game.play(UiSound::Close);
  game.hide(kLifeCloseUp, kMakerPage, kOrderDisplay, kOrderMarks, kFoldingPaperPage, kFilmsPage);
  game.animate(Map1_4_MM_LMGauge_Ef_ON, "Map1_4_Gauge_Ef_Making01");
  game.after(1s, StartMealCubeMakeing02);
}

void PushButton_CI_LU_MM_StartMaking(GameManager& game) {
  game.play(UiSound::Tap);
  holdModule(game, kPanelBlocker);
  // Adding up the delays of the steps, the cube appears 2.8 s after the press, the hold ends at
  // 3.8 s and the steam goes at 4.8 s.
  game.after(200ms, StartMealCubeMakeing01);
}

}  // namespace

void registerMealMaker(GameManager& game) {
  game.on({HANDLER(PushButton_Map1_4_MealCubeMaker), HANDLER(PushButton_Map1_4_Que10_HyperAlgaeTank),
           HANDLER(PushButton_CI_LU_MM_StartMaking), HANDLER(StartMealCubeMakeing01), HANDLER(StartMealCubeMakeing02),
           HANDLER(StartMealCubeMakeing03), HANDLER(StartMealCubeMakeing04), HANDLER(StartMealCubeMakeing05),
           HANDLER(StartMealCubeMakeing06), HANDLER(StartMealCubeMakeing07)});
  for (int meal = 1; meal <= kMealCount; ++meal) {
    // Integer division puts four meals in a group: meal 4 gives 1, meal 5 gives 2 and meal 12
    // gives 3. The result is part of the menu button's handler name.
    const std::string group = std::to_string((meal - 1) / kMealsInAGroup + 1);
    game.on(numbered("PushButton_CI_LU_MM_Menu" + group + '_', meal), [&game, meal] { order(game, meal); });
    // Shows the cube alone and touches neither the order flags nor Life_MealOnTray.
    game.on(numbered("MealCubeOrder_Menu", meal), [&game, meal] { showCube(game, meal); });
  }
}

}  // namespace perigee
