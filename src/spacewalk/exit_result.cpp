/*
 * Turns the exit button into the end of the stay: it asks, tallies who comes along, grades the
 * exit and starts the film. `PushButton_ExitCheck_Yes` shows the crew, which doubles as the mark
 * that the exit is confirmed, and leads through the timed `Result01` steps to one step per
 * passenger. Those steps raise `Result_ItemChaNum`, and `CI_Result_Exit_Check` reads it
 * afterwards, so it has to stay the last of them. The end button then saves and hands over to
 * `EscapeDemo_1`.
 */
#include "spacewalk/exit_result.h"

#include "core/core_module.h"
#include "spacewalk/escape.h"
#include "spacewalk/escape_stage.h"

namespace perigee {
namespace {

constexpr Element kQuestion = CI_exitCheck[0];
constexpr Element kResult = CI_result[0];
constexpr Element kEndButton = CI_result[1];
constexpr ElementRange kMedals = CI_result.range(14, 16);
constexpr Element kPilot = CI_map2_8[47];

/// A complete companion, or the seed.
struct Passenger {
  std::string_view step;
  // Counted from `Result01_2`. The grade falls at 6 s, so a delay must stay below that to count.
  Milliseconds delay;
  Flag comes;
  /// In `CI_result`; its mark follows it.
  int row;
  /// In `CI_map2_8`.
  int seat;
};

constexpr Passenger kPassengers[] = {
    {.step = "CI_Result_Item01Cha_Check", .delay = 100ms, .comes = &State::flag_Item01_Cha1, .row = 2, .seat = 49},
    {.step = "CI_Result_Item02Cha_Check", .delay = 1s, .comes = &State::flag_Item02_Cha2, .row = 4, .seat = 50},
    {.step = "CI_Result_Item03Cha_Check", .delay = 2s, .comes = &State::flag_Item03_Cha3, .row = 6, .seat = 51},
    {.step = "CI_Result_Item04Cha_Check", .delay = 3s, .comes = &State::flag_Item04_Cha4, .row = 8, .seat = 52},
    {.step = "CI_Result_Item05Cha_Check", .delay = 4s, .comes = &State::flag_Item05_Cha5, .row = 10, .seat = 42},
    {.step = "CI_Result_Seed_Check", .delay = 5s, .comes = &State::flag_Deb_Plant01, .row = 12, .seat = 53},
};

struct Grade {
  Flag reached;
  Element chime;
  Element fanfare;
  int medal;
};

constexpr Grade kGood{&State::Good_Exit, UiSound::Collected, SE_BG[37], kMedals.first};
constexpr Grade kGreat{&State::Great_Exit, UiSound::Collected, SE_BG[38], kMedals.first + 1};
constexpr Grade kPerfect{&State::Perfect_Exit, UiSound::SetComplete, SE_BG[39], kMedals.last};

// Plays one line of the tally. The row appears for an absentee too, with the refusal and no mark;
// the seat and the count are for those who come.
void callAboard(GameManager& game, const Passenger& passenger) {
  const bool comes = game.state.*passenger.comes;
  game.play(comes ? UiSound::Collected : UiSound::Refused);
  game.show(CI_result[passenger.row]);
  game.setShown(CI_result[passenger.row + 1], comes);
  if (!comes) return;
  game.show(CI_map2_8[passenger.seat]);
  ++game.state.Result_ItemChaNum;
}

void CI_Result_Exit_Check(GameManager& game) {
  const int aboard = game.state.Result_ItemChaNum;
  // All six aboard is perfect, two to five great, none or one good. Perfect follows the table's
  // length, so a new passenger raises it by itself.
  const Grade& grade = aboard >= std::ssize(kPassengers) ? kPerfect : aboard >= 2 ? kGreat : kGood;
  game.state.*grade.reached = true;
  game.play(grade.chime);
  game.play(grade.fanfare);
  game.showOnly(kMedals, grade.medal);
  game.show(kEndButton);
}

void Result01_2(GameManager& game) {
  for (const Passenger& passenger : kPassengers) game.after(passenger.delay, passenger.step);
  game.after(6s, CI_Result_Exit_Check);
}

void Result01_1(GameManager& game) {
  game.play(UiSound::Move);
  game.show(kResult);
  game.after(300ms, Result01_2);
}

/// A double tap on the exit button asks twice, and the second time may come after the answer.
bool exitConfirmed(GameManager& game) { return game.scene().object(Cockpit::Crew).shown; }

void PushButton_ExitCheck(GameManager& game) {
  if (exitConfirmed(game)) return;
  game.play(UiSound::Open);
  game.show(kQuestion);
}

void PushButton_CI_Map2_Cockpit_ExitCheck(GameManager& game) {
  game.play(UiSound::Tap);
  game.after(200ms, PushButton_ExitCheck);
}

// Takes the exit button away as well, so the cockpit is back to offering a scan.
void PushButton_ExitCheck_No(GameManager& game) {
  game.play(UiSound::Close);
  game.hide(kQuestion, Cockpit::ExitButton);
  offerScan(game);
}

void PushButton_ExitCheck_Yes(GameManager& game) {
  // Showing the crew below is what closes this guard, so a second Yes cannot start another tally
  // and count everyone twice.
  if (exitConfirmed(game)) return;
  game.play(UiSound::ExitConfirmed);
  game.hide(kQuestion, Cockpit::ExitButton);
  game.show(Cockpit::Crew, kPilot);
  game.after(600ms, Result01_1);
  // The stage is cleared for the film.
  game.hide(BGPanelCtrl.range(0, 13), BGPanelCtrl.range(15, 21), BGPanelCtrl[23], kLooseCoreDecorations,
            kOutsideArrows);
  // A No to the first of two questions has brought these back.
  game.hide(Cockpit::ScanButton, Cockpit::BackButton);
  game.show(kRoomBlocker);
}

// Saves with the grade's flag already set, before the film begins.
void PushButton_ResultEnd(GameManager& game) {
  game.play(UiSound::Close);
  game.hide(kResult, kOutsideArrows);
  MakeSavePoint(game);
  game.after(300ms, EscapeDemo_1);
}

}  // namespace

void registerExitResult(GameManager& game) {
  game.on({HANDLER(PushButton_CI_Map2_Cockpit_ExitCheck), HANDLER(PushButton_ExitCheck),
           HANDLER(PushButton_ExitCheck_No), HANDLER(PushButton_ExitCheck_Yes), HANDLER(Result01_1),
           HANDLER(Result01_2), HANDLER(CI_Result_Exit_Check), HANDLER(PushButton_ResultEnd)});
  for (const Passenger& passenger : kPassengers) {
    // The reference stays valid because the table has static storage. The step names are those
    // that `Result01_2` schedules.
    game.on(passenger.step, [&game, &passenger] { callAboard(game, passenger); });
  }
}

}  // namespace perigee
