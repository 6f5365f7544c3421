/*
 * Runs two clues of the power wall: cards that turn back by themselves, and a monitor that opens
 * onto a chip socket and a note. Each monitor move is split in two: the button press starts the
 * animation and sets the open flag, and a second handler 1.1 s later settles the monitor and
 * offers the button for the opposite move.
 */
#include "core/power_wall.h"
#include "module/power_unit.h"

// The flip cards, and the monitor's lift with the note behind it.
namespace perigee {
namespace {

using namespace power_wall;

constexpr int kCards = 4;
constexpr ElementRange kCardFronts = map1_1.range(51, 54);
constexpr ElementRange kCardBacks = map1_1.range(55, 58);
constexpr Element kNote = map1_1[63];
constexpr Element kCloseUp = CI_map1_1[0];
constexpr Element kNotePage = CI_map1_1[14];

void turnCard(GameManager& game, int card, bool faceUp) {
  game.setShown(map1_1[kCardFronts.first + card], !faceUp);
  game.setShown(map1_1[kCardBacks.first + card], faceUp);
}

void registerCard(GameManager& game, int card) {
  const std::string name = "Map1_1_Que13_" + std::to_string(card + 1);
  game.on("PushButton_" + name + "ON", [&game, card, name] {
    game.play(UiSound::Mechanism);
    turnCard(game, card, true);
    game.after(3100ms, name + "OFF");
  });
  game.on(name + "OFF", [&game, card] { turnCard(game, card, false); });
}

void Map1_1_MM_Down1(GameManager& game) {
  restMonitor(game, true);
  game.showBoth(kRaiseButton);
}

void PushButton_Map1_1_MainM_Down(GameManager& game) {
  game.play(UiSound::Tap);
  // Stays hidden until the move back up has settled, so a second press cannot start a move while
  // one is running.
  game.hideBoth(kLowerButton);
  moveMonitor(game, "Map1_1_MM_Open");
  game.state.Flag_PowerUnit_MainMonitor_Open = true;
  game.showBoth(kChipSocket, kChip);
  game.hide(kChipSocketButton);
  game.show(kNote);
  game.after(1100ms, Map1_1_MM_Down1);
}

void Map1_1_MM_Up1(GameManager& game) {
  restMonitor(game, false);
  game.showBoth(kLowerButton);
  // The socket is hidden only now that the monitor has come to rest. On the way down it is shown
  // at the start instead, so it is there while the monitor moves.
  game.hideBoth(kChipSocket);
}

void PushButton_Map1_1_MainM_Up(GameManager& game) {
  game.play(UiSound::Tap);
  game.hideBoth(kRaiseButton);
  moveMonitor(game, "Map1_1_MM_Close");
  game.state.Flag_PowerUnit_MainMonitor_Open = false;
  game.after(1100ms, Map1_1_MM_Up1);
}

void PushButton_Map1_1_Que15_2(GameManager& game) {
  game.play(UiSound::Move);
  game.show(kCloseUp, kNotePage);
}

}  // namespace

void registerPowerClues(GameManager& game) {
  for (int card = 0; card < kCards; ++card) registerCard(game, card);
  game.on({HANDLER(PushButton_Map1_1_MainM_Down), HANDLER(Map1_1_MM_Down1), HANDLER(PushButton_Map1_1_MainM_Up),
           HANDLER(Map1_1_MM_Up1), HANDLER(PushButton_Map1_1_Que15_2)});
}

}  // namespace perigee
