/*
 * Draws the status panel from the state: power, stamina and one row for each care program. Opening
 * it closes the body info pages and then redraws the three sections. An info button works in two
 * steps: it hides the frame and calls the two info-off handlers, then 100 ms later its named step
 * shows the frame with the page.
 */
#include "panels/status.h"

#include "core/close_buttons.h"
#include "core/flag_families.h"
#include "panels/bar_gauge.h"

namespace perigee {
namespace {

constexpr Element kPanel = CI_Cha_Module[0];
constexpr Element kInfoFrame = CI_Cha_Module[5];
constexpr ElementRange kBodyInfoPages = CI_Cha_Module.range(6, 9);
constexpr ElementRange kStaminaBars = CI_Cha_Module.range(11, 14);
constexpr Element kStaminaSection = CI_Cha_Module[35];
constexpr ElementRange kStaminaPictures = CI_Cha_Module.range(36, 40);
constexpr Element kPowerSection = CI_Cha_Module[50];
constexpr ElementRange kPowerPictures = CI_Cha_Module.range(51, 53);
// Indexed by position in kPowerLevelFlags, so it needs an element for each flag there. Levels 0 to
// 2 share picture 51; 3 and 4 have 52 and 53.
constexpr int kPowerPictureByLevel[] = {51, 51, 51, 52, 53};

/// A care program's row, by its elements of the panel.
struct CareRow {
  Flag installed;
  Flag done;
  int row;
  int caption;
  int donePicture;
  int duePicture;
  int doneCaption;
  int dueCaption;
};

// clang-format off
constexpr CareRow kCareRows[] = {
    {.installed = &State::Flag1_CleanFunction, .done = &State::Flag_Body_Clean, .row = 2, .caption = 41,
     .donePicture = 15, .duePicture = 16, .doneCaption = 43, .dueCaption = 42},
    {.installed = &State::Flag1_SleepFunction, .done = &State::Flag_Body_Refresh, .row = 3, .caption = 44,
     .donePicture = 17, .duePicture = 18, .doneCaption = 46, .dueCaption = 45},
    {.installed = &State::Flag1_RelaxFunction, .done = &State::Flag_Body_Relax, .row = 4, .caption = 47,
     .donePicture = 19, .duePicture = 20, .doneCaption = 49, .dueCaption = 48},
};
// clang-format on

struct InfoPage {
  std::string_view button;
  std::string_view step;
  Element page;
};

constexpr InfoPage kInfoPages[] = {
    {"PushButton_CI_Cha_StaminaInfo01", "CI_Cha_StaminaInfo02", CI_Cha_Module[6]},
    {"PushButton_CI_Cha_CleanInfo01", "CI_Cha_CleanInfo02", CI_Cha_Module[7]},
    {"PushButton_CI_Cha_RefreshInfo01", "CI_Cha_RefreshInfo02", CI_Cha_Module[8]},
    {"PushButton_CI_Cha_RelaxInfo01", "CI_Cha_RelaxInfo02", CI_Cha_Module[9]},
    {"PushButton_CI_Cha_MentalInfo01", "CI_Cha_MentalInfo02", CI_Cha_Module[33]},
};

void showPower(GameManager& game) {
  game.show(kPowerSection);
  for (std::size_t level = 0; level < kPowerLevelFlags.size(); ++level) {
    // There is no early exit: if more than one flag is set, the highest level's picture is the one
    // left. With none set the pictures stay as they were.
    if (game.state.*kPowerLevelFlags[level]) game.showOnly(kPowerPictures, kPowerPictureByLevel[level]);
  }
}

void showStamina(GameManager& game) {
  game.show(kStaminaSection);
  const int stamina = game.state.Life_Stamina;
  // A value outside 0 to 4 would lead past the pictures, so the bars and the picture keep what
  // they last showed.
  if (stamina < 0 || stamina > kFullStamina) return;
  fillBars(game, kStaminaBars, stamina);
  // Stamina 3 lights bars 11 to 13 and shows picture 39; stamina 0 lights none and shows 36.
  game.showOnly(kStaminaPictures, kStaminaPictures.first + stamina);
}

void showCare(GameManager& game, const CareRow& care) {
  const bool installed = game.state.*care.installed;
  const bool done = game.state.*care.done;
  game.setShown(CI_Cha_Module[care.row], installed);
  game.setShown(CI_Cha_Module[care.caption], installed);
  game.setShown(CI_Cha_Module[care.doneCaption], installed && done);
  game.setShown(CI_Cha_Module[care.dueCaption], installed && !done);
  // Without the program its row and captions have just been hidden, and the two pictures are left
  // untouched.
  if (!installed) return;
  game.setShown(CI_Cha_Module[care.donePicture], done);
  game.setShown(CI_Cha_Module[care.duePicture], !done);
}

}  // namespace

void PushButton_UI_Cha_InModule(GameManager& game) {
  game.play(UiSound::Open);
  game.show(kPanel);
  game.hide(kInfoFrame, kBodyInfoPages);
  showPower(game);
  showStamina(game);
  for (const CareRow& care : kCareRows) showCare(game, care);
}

void registerStatus(GameManager& game) {
  game.on({HANDLER(PushButton_UI_Cha_InModule)});
  for (const InfoPage& info : kInfoPages) {
    // Holds the page by reference, which works because kInfoPages lasts as long as the program.
    game.on(info.button, [&game, &info] {
      game.hide(kInfoFrame);
      CI_ChainM_LifeInfoOFF(game);
      CI_ChainM_EatInfoOFF(game);
      game.after(100ms, info.step);
    });
    game.on(info.step, [&game, &info] { game.show(kInfoFrame, info.page); });
  }
}

}  // namespace perigee
