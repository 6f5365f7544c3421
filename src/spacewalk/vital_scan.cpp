/*
 * Runs a timed scan of the character's condition as a chain of named steps. The button handler
 * blocks the room and starts the scanning picture, then a table fills in row by row from the
 * state's flags and stamina, and a verdict follows. The stamina step stores its result in
 * Flag_Condition_OK, which the verdict step reads a second later to choose between offering the
 * exit and offering the scan again.
 */
#include "spacewalk/vital_scan.h"

#include <algorithm>

#include "panels/status.h"
#include "spacewalk/escape_stage.h"

namespace perigee {
namespace {

constexpr Element kScanning = CI_map2_8[9];
constexpr Element kTable = CI_map2_8[10];
constexpr Element kStaminaRow = CI_map2_8[20];
/// For a stamina of 0 to 4.
constexpr ElementRange kStaminaMarks = CI_map2_8.range(21, 25);
constexpr Element kVerdict = CI_map2_8[26];
constexpr Element kFit = CI_map2_8[27];
constexpr Element kUnfit = CI_map2_8[28];
constexpr Element kScanSound = SE_BG[36];

constexpr int kStaminaNeeded = 3;

// Relies on the order of elements in CI_map2_8: a row, then its fail mark, then its pass mark. The
// clean row is 11, so its marks are 12 and 13, and the next row starts at 14.
struct CareRow {
  std::string_view step;
  Milliseconds delay;
  Flag done;
  Element row;

  Element failMark() const { return CI_map2_8[row.index + 1]; }
  Element passMark() const { return CI_map2_8[row.index + 2]; }
};

constexpr CareRow kCareRows[] = {
    {.step = "VitalScan_CleanCheck", .delay = 500ms, .done = &State::Flag_Body_Clean, .row = CI_map2_8[11]},
    {.step = "VitalScan_RefreshCheck", .delay = 1500ms, .done = &State::Flag_Body_Refresh, .row = CI_map2_8[14]},
    {.step = "VitalScan_RelaxCheck", .delay = 2500ms, .done = &State::Flag_Body_Relax, .row = CI_map2_8[17]},
};

void checkCare(GameManager& game, const CareRow& care) {
  const bool done = game.state.*care.done;
  game.show(care.row);
  game.play(done ? UiSound::Success : UiSound::Refused);
  game.setShown(care.failMark(), !done);
  game.setShown(care.passMark(), done);
}

void VitalScan_StaminaCheck(GameManager& game) {
  State& state = game.state;
  const bool strong = state.Life_Stamina >= kStaminaNeeded;
  game.show(kStaminaRow);
  // The clamp keeps the index inside the marks: a stamina of -1 shows the mark for 0, and one
  // above kFullStamina shows the mark for a full one.
  game.showOnly(kStaminaMarks, kStaminaMarks.first + std::clamp(state.Life_Stamina, 0, kFullStamina));
  game.play(strong ? UiSound::Success : UiSound::Refused);
  // A nervous pilot may fly.
  state.Flag_Condition_OK = state.Flag_Body_Clean && state.Flag_Body_Refresh && strong;
}

void VitalScan_BackScan0_1(GameManager& game) {
  game.hide(kVerdict);
  offerScan(game);
  game.play(UiSound::Dial);
}

/// The blocker stays: only the exit button, which lies above it, leads on.
void VitalScan_ExitCheck_0(GameManager& game) {
  game.hide(kVerdict);
  game.show(Cockpit::ExitButton);
  game.play(UiSound::ExitOffered);
}

void VitalScan_CheckEND(GameManager& game) {
  const bool fit = game.state.Flag_Condition_OK;
  game.hide(kTable);
  game.show(kVerdict);
  game.play(fit ? UiSound::SetComplete : UiSound::Refused);
  game.setShown(kFit, fit);
  game.setShown(kUnfit, !fit);
  game.after(2500ms, fit ? VitalScan_ExitCheck_0 : VitalScan_BackScan0_1);
}

void CI_Cockpit_VitalScanStart_2(GameManager& game) {
  game.hide(kScanning);
  game.show(kTable);
  // All these delays count from the same moment: rows at 0.5, 1.5 and 2.5 seconds, stamina at 3.5,
  // verdict at 4.5. The verdict must stay behind the stamina step, or it would read the result of
  // an earlier scan.
  for (const CareRow& care : kCareRows) game.after(care.delay, care.step);
  game.after(3500ms, VitalScan_StaminaCheck);
  game.after(4500ms, VitalScan_CheckEND);
}

void CI_Cockpit_VitalScanStart_1(GameManager& game) {
  game.show(kScanning);
  game.play(kScanSound);
  // A scan can be repeated, and the marks of the last one must not show before their checks come
  // round again.
  for (const CareRow& care : kCareRows) game.hide(care.failMark(), care.passMark());
  game.hide(kStaminaMarks);
  game.after(6200ms, CI_Cockpit_VitalScanStart_2);
}

void PushButton_CI_Map2_Cockpit_VitalScan(GameManager& game) {
  game.play(UiSound::Tap);
  game.show(kRoomBlocker);
  game.hide(Cockpit::BackButton, Cockpit::ScanButton);
  game.after(200ms, CI_Cockpit_VitalScanStart_1);
}

}  // namespace

void registerVitalScan(GameManager& game) {
  game.on({HANDLER(PushButton_CI_Map2_Cockpit_VitalScan), HANDLER(CI_Cockpit_VitalScanStart_1),
           HANDLER(CI_Cockpit_VitalScanStart_2), HANDLER(VitalScan_StaminaCheck), HANDLER(VitalScan_CheckEND),
           HANDLER(VitalScan_BackScan0_1), HANDLER(VitalScan_ExitCheck_0)});
  // The handlers keep a reference to the row, which holds because kCareRows lives as long as the
  // program.
  for (const CareRow& care : kCareRows) game.on(care.step, [&game, &care] { checkCare(game, care); });
}

}  // namespace perigee
