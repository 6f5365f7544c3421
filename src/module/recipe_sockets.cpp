/*
 * Shows which cartridges sit in their sockets and fits those the player owns. Opening the page
 * redraws cartridges and lights from the state. Pressing the sockets fits the owned cartridges,
 * lights each a second later if its group has power, and then checks whether the player still
 * lacks any. A cartridge may be fitted before its group opens; its light then comes when the page
 * is next opened with the group open.
 */
#include <algorithm>

#include "module/life_unit.h"

// The page of six sockets for recipe cartridges.
namespace perigee {
namespace {

constexpr Element kSocketsPage = CI_map1_4[40];
constexpr int kDinnersLevel = 2;
constexpr int kTreatsLevel = 3;

std::string lightStep(const Recipe& recipe) { return numbered("CI_LU_CTGSocketLight", recipe.meal, "_ON"); }

void showCartridges(GameManager& game, const MenuGroup& group) {
  for (const Recipe& recipe : group.recipes) {
    if (game.state.*recipe.inserted) game.show(recipe.cartridge);
  }
}

/// Only the sockets of an open group have power.
void showLights(GameManager& game, const MenuGroup& group) {
  for (const Recipe& recipe : group.recipes) {
    if (game.state.*group.open) {
      game.show(recipe.socketFrame());
      if (game.state.*recipe.inserted) game.show(recipe.socketLight(), recipe.wallLamp);
    } else {
      game.hide(recipe.socketFrame(), recipe.socketLight());
    }
  }
}

void PushButton_map1_4_RecipeCTGSocket(GameManager& game) {
  game.play(UiSound::Catch);
  game.show(kLifeCloseUp, kSocketsPage);
  if (game.state.*kSnacks.open) {
    showCartridges(game, kSnacks);
    showLights(game, kSnacks);
  }
  // Cartridges go by power level but lights by the open flag: at level 2 with dinners closed,
  // fitted dinners show in dark sockets.
  if (game.state.PU_Level >= kDinnersLevel) showCartridges(game, kDinners);
  if (game.state.PU_Level >= kTreatsLevel) showCartridges(game, kTreats);
  showLights(game, kDinners);
  showLights(game, kTreats);
}

/// The group that was opened last, if they were opened in their order.
const MenuGroup* currentGroup(const State& state) {
  // Treats open without dinners is out of order and gives null. With neither open, snacks are
  // current, whatever their own flag says.
  if (state.*kTreats.open) return state.*kDinners.open ? &kTreats : nullptr;
  return state.*kDinners.open ? &kDinners : &kSnacks;
}

void CI_LU_CTGSocket_NoCTG(GameManager& game) {
  const State& state = game.state;
  const auto inserted = [&state](const Recipe& recipe) { return state.*recipe.inserted; };
  const auto missing = [&](const Recipe& recipe) { return !inserted(recipe) && !(state.*recipe.owned); };
  const auto complete = [&](const MenuGroup* group) { return std::ranges::all_of(group->recipes, inserted); };

  const MenuGroup* current = currentGroup(state);
  // An owned cartridge not yet fitted does not count as missing. Only the current group can cause
  // the refusal, and it never sounds along with the tap, which needs every group complete.
  if (current != nullptr && std::ranges::any_of(current->recipes, missing)) game.play(UiSound::Refused);
  if (std::ranges::all_of(kMenuGroups, complete)) game.play(UiSound::Tap);
}

void insert(GameManager& game, const Recipe& recipe, bool powered) {
  game.show(recipe.cartridge);
  game.animate(recipe.cartridge, "CI_ListItem_Gat01");
  game.play(UiSound::Mechanism);
  // Set at once, not when the light comes, so a second press within that second passes over this
  // recipe.
  game.state.*recipe.inserted = true;
  if (powered) game.after(1s, lightStep(recipe));
  game.show(recipe.wallCartridge(), recipe.wallLamp);
}

void PushButton_CI_LU_RecipeCTGSockets(GameManager& game) {
  const State& state = game.state;
  for (const MenuGroup* group : kMenuGroups) {
    // Snacks count as powered without a look at their flag.
    const bool powered = group == &kSnacks || state.*group->open;
    for (const Recipe& recipe : group->recipes) {
      if (state.*recipe.owned && !(state.*recipe.inserted)) insert(game, recipe, powered);
    }
  }
  CI_LU_CTGSocket_NoCTG(game);
}

void lightSocket(GameManager& game, const Recipe& recipe) {
  game.show(recipe.socketLight());
  game.play(UiSound::StepDone);
}

}  // namespace

void registerRecipeSockets(GameManager& game) {
  game.on({HANDLER(PushButton_map1_4_RecipeCTGSocket), HANDLER(PushButton_CI_LU_RecipeCTGSockets),
           HANDLER(CI_LU_CTGSocket_NoCTG)});
  for (const MenuGroup* group : kMenuGroups) {
    for (const Recipe& recipe : group->recipes) {
      // The step keeps a reference to the recipe itself, so the menu groups must outlive the
      // registered handlers.
      game.on(lightStep(recipe), [&game, &recipe] { lightSocket(game, recipe); });
    }
  }
}

}  // namespace perigee
