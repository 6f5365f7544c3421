/*
 * Sets the item bar's icons and pluses and the top bar's exit badge. Elements are hidden as well
 * as shown, so a repeated call with the same state gives the same picture.
 */
#include "core/bars.h"

#include "core/flag_families.h"

namespace perigee {

void UIItemIcon_Update(GameManager& game) {
  // Companion 3 has its empty slot at UI_Item[3] and its filled one at UI_Item[13]; one of the two
  // is shown.
  constexpr int kFilledSlots = 10;
  for (int item = 1; item <= std::ssize(kCompanionFlags); ++item) {
    const bool owned = game.state.*kCompanionFlags[item - 1].owned;
    game.setShown(UI_Item[item], !owned);
    game.setShown(UI_Item[kFilledSlots + item], owned);
  }
}

void markDecorationsToFit(GameManager& game) {
  constexpr std::array<Element, std::size(kCompanionFlags)> kPlus = {
      Element{"decorationToFit1"}, Element{"decorationToFit2"}, Element{"decorationToFit3"},
      Element{"decorationToFit4"}, Element{"decorationToFit5"}};
  const State& state = game.state;
  for (int item = 1; item <= std::ssize(kCompanionFlags); ++item) {
    const CompanionFlags& companion = kCompanionFlags[item - 1];
    const Flags found = piecesFoundFlags(item);
    bool waiting = false;
    for (std::size_t piece = 0; piece < found.size(); ++piece) {
      // One piece found but not worn is enough, and later pieces cannot undo it.
      waiting = waiting || (state.*found[piece] && !(state.*companion.decorations[piece]));
    }
    game.setShown(kPlus[item - 1], state.*companion.owned && waiting);
  }
}

// Grade 1 gives 2 + 1 - 1 = 2, the range's first index; grade 3 gives 4, its last.
void showExitBadge(GameManager& game, int grade) { game.showOnly(kExitBadges, kExitBadges.first + grade - 1); }

}  // namespace perigee
