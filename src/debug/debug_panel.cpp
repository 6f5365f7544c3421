/*
 * Drives a panel whose rows show and change flags of the live state. Each row has a button for
 * each of its states, and a press writes the next state to the flags before the looks are redrawn
 * from them. The exit rows act as a group in which turning one on turns the others off. Opening
 * the panel redraws every row, since play may have changed the flags meanwhile.
 */
#include "debug/debug_panel.h"

#include "core/bars.h"
#include "debug/debug_rows.h"

namespace perigee {
namespace {

constexpr Element kPanel = CI_Debug[0];
/// One on each lock's page.
constexpr ElementRange kSolveButtons = CI_Debug.range(161, 175);

enum class RowState { Off, On, Third };

void refresh(GameManager& game, const DebugRow& row) {
  const bool on = game.state.*row.flag;
  game.setShown(CI_Debug[row.offLook], !on);
  game.setShown(CI_Debug[row.onLook], on);
  if (row.third && on) game.setShown(CI_Debug[row.third->look], game.state.*row.third->flag);
}

void write(GameManager& game, const DebugRow& row, RowState state) {
  // The third state keeps the main flag set: Off is false and false, On is true and false, Third
  // is true and true.
  game.state.*row.flag = state != RowState::Off;
  if (row.third) {
    game.state.*row.third->flag = state == RowState::Third;
    game.setShown(CI_Debug[row.third->look], state == RowState::Third);
  }
  refresh(game, row);
}

void chooseExit(GameManager& game, const DebugRow& chosen) {
  for (const DebugRow& row : debugRows()) {
    // Uses `write` and not `press`, so the other rows go off without a sound and without hiding
    // the badge that is about to be shown.
    if (row.exitGrade != 0 && &row != &chosen) write(game, row, RowState::Off);
  }
  showExitBadge(game, chosen.exitGrade);
}

void press(GameManager& game, const DebugRow& row, RowState next) {
  game.play(UiSound::Tap);
  write(game, row, next);
  if (row.flag == &State::Debug_CorrectButtonON) game.setShown(kSolveButtons, next == RowState::On);
  if (row.exitGrade != 0 && next == RowState::On) chooseExit(game, row);
  // At most one exit row is on, so turning it off leaves no badge to show.
  if (row.exitGrade != 0 && next == RowState::Off) game.hide(kExitBadges);
}

void PushButton_CI_Debug(GameManager& game) {
  game.play(UiSound::Tap);
  game.show(kPanel);
  for (const DebugRow& row : debugRows()) refresh(game, row);
}

void PushButton_Close_DebugCI(GameManager& game) {
  game.play(UiSound::Close);
  game.hide(kPanel);
  // Rows may have changed what is owned, so the item icons are redrawn after closing.
  game.after(100ms, UIItemIcon_Update);
}

}  // namespace

void registerDebugPanel(GameManager& game) {
  game.on({HANDLER(PushButton_CI_Debug), HANDLER(PushButton_Close_DebugCI)});
  for (const DebugRow& row : debugRows()) {
    // Each button is named for the state that it shows, and leads to the next.
    const auto addButton = [&](std::string_view suffix, RowState next) {
      // `next` is copied because it is gone once `addButton` returns; `row` may be a reference
      // because `debugRows` keeps its vector for good.
      game.on("PushButton_Xdebug_" + row.name + std::string(suffix), [&game, &row, next] { press(game, row, next); });
    };
    addButton("OFF", RowState::On);
    // Two-state rows go Off, On, Off; rows with a third state go Off, On, Third, Off.
    addButton("ON", row.third ? RowState::Third : RowState::Off);
    if (row.third) addButton(row.third->suffix, RowState::Off);
  }
}

}  // namespace perigee
