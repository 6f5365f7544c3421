/*
 * Feeds the character the cube on the tray. Taking it clears the tray, puts up the panel blocker
 * and, after 200 ms, shows the eating page, where the order flag set at the maker tells which meal
 * it was. That meal's gain is spread over timed bar steps, each of which adds one to Life_Stamina,
 * so the stored stamina rises as the bars appear and not at once.
 */
#include "core/flag_families.h"
#include "module/life_unit.h"
#include "panels/status.h"

// Taking a cube from the maker's tray, and the stamina that it gives.
namespace perigee {
namespace {

constexpr Element kEatPage = CI_Cha_Module[5];
constexpr Element kStaminaGauge = CI_Cha_Module[10];
constexpr Element kMunch = SE_BG[23];

constexpr int kGainByMeal[kMealCount] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, kFullStamina};

constexpr Element staminaBar(int bar) { return CI_Cha_Module[10 + bar]; }
constexpr Element mealPicture(int meal) { return CI_Cha_Module[20 + meal]; }
std::string barStep(int bar) { return numbered("CI_ChaM_Plus1_Stamina", bar); }

void fillBar(GameManager& game, int bar) {
  ++game.state.Life_Stamina;
  game.play(UiSound::Collected);
  game.show(staminaBar(bar));
  game.animate(staminaBar(bar), "CI_ChaM_Stamina_Gain");
}

/// Shown on the gauge, where the player looks for the heart that did not come.
void CI_ChaM_Plus1_StaminaFull(GameManager& game) {
  game.play(UiSound::Refused);
  game.play(UiSound::Notice);
  game.animate(kStaminaGauge, "CI_ChaM_Stamina_Full");
}

/// The bars fill one after another; what does not fit ends in the cue of a full stomach.
void gainStamina(GameManager& game, int gain) {
  // Read once, before any bar of this gain has filled, since fillBar raises the stored value
  // later. Clamping keeps the bar numbers between 1 and kFullStamina.
  const int stamina = std::clamp(game.state.Life_Stamina, 0, kFullStamina);
  Milliseconds delay = 1s;
  // From stamina 1, a gain of 2 schedules bar 2 after 1 s and bar 3 after 1.5 s, as far as
  // kFullStamina allows.
  for (int bar = stamina + 1; bar <= std::min(stamina + gain, kFullStamina); ++bar) {
    game.after(delay, barStep(bar));
    delay += 500ms;
  }
  // By now delay has moved past the last bar, so the cue follows it, or comes after 1 s when no
  // bar was left to fill.
  if (stamina + gain > kFullStamina) game.after(delay, CI_ChaM_Plus1_StaminaFull);
}

void Cha_MealCubeEat_02(GameManager& game) { game.hide(kPanelBlocker); }

void Cha_MealCubeEat_01(GameManager& game) {
  game.show(kEatPage);
  for (int meal = 1; meal <= kMealCount; ++meal) {
    bool& ordered = game.state.*kMealOrderFlags[meal - 1];
    if (!ordered) continue;
    game.show(mealPicture(meal));
    game.play(kMunch);
    // Clears the flag through the reference, so the same order does not feed twice.
    ordered = false;
    gainStamina(game, kGainByMeal[meal - 1]);
  }
  game.after(1s, Cha_MealCubeEat_02);
}

void PushButton_map1_4_MealCubeGet(GameManager& game) {
  game.hideBoth(life_wall::kTray);
  for (int meal = 1; meal <= kMealCount; ++meal) game.hideBoth(mealCube(meal));
  game.state.Life_MealOnTray = 0;
  PushButton_UI_Cha_InModule(game);
  game.show(kPanelBlocker);
  game.after(200ms, Cha_MealCubeEat_01);
}

}  // namespace

void registerMealEating(GameManager& game) {
  game.on({HANDLER(PushButton_map1_4_MealCubeGet), HANDLER(Cha_MealCubeEat_01), HANDLER(Cha_MealCubeEat_02),
           HANDLER(CI_ChaM_Plus1_StaminaFull)});
  for (int bar = 1; bar <= kFullStamina; ++bar) game.on(barStep(bar), [&game, bar] { fillBar(game, bar); });
  for (int gain = 1; gain < kFullStamina; ++gain) {
    game.on("CI_Cha_MealCubeEat_Plus" + std::to_string(gain), [&game, gain] { gainStamina(game, gain); });
  }
}

}  // namespace perigee
