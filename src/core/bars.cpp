#include "core/bars.h"

#include "core/flag_families.h"

namespace perigee {

void UIItemIcon_Update(GameManager& game) {
  constexpr int kFilledSlots = 10;
  for (int item = 1; item <= std::ssize(kCompanionFlags); ++item) {
    const bool owned = game.state.*kCompanionFlags[item - 1].owned;
    game.setShown(UI_Item[item], !owned);
    game.setShown(UI_Item[kFilledSlots + item], owned);
  }
}

void showExitBadge(GameManager& game, int grade) { game.showOnly(kExitBadges, kExitBadges.first + grade - 1); }

}  // namespace perigee
