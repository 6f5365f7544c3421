/*
 * Opens a panel and fills its sections from the game state: flight level, place, moves left, the
 * figure switch and the character's care. Each section has its own function that redraws from the
 * state, so a handler changes the state first and then calls it. Two buttons show or hide the
 * figure, and a third leads back inside through timed steps that save, press the hatch, close the
 * panel and start the return.
 */
#include "spacewalk/emu_monitor.h"

#include "core/close_buttons.h"
#include "core/flag_families.h"
#include "core/outside_display.h"
#include "core/outside_grid.h"
#include "panels/bar_gauge.h"
#include "spacewalk/character.h"
#include "spacewalk/coming_back.h"
#include "spacewalk/going_out.h"

// The EM unit's own display: how far it can fly, where the character is and how the character is doing.
namespace perigee {
namespace {

constexpr Element kPanel = CI_Cha_EMUnit[0];
constexpr ElementRange kLevelBars = CI_Cha_EMUnit.range(4, 8);
constexpr Element kMovesSection = CI_Cha_EMUnit[10];
constexpr Element kMovesLeft = CI_Cha_EMUnit[11];
constexpr Element kNoMovesLeft = CI_Cha_EMUnit[12];
constexpr Element kFigureIsOn = CI_Cha_EMUnit[21];
constexpr Element kFigureIsOff = CI_Cha_EMUnit[22];
constexpr ElementRange kLevelPictures = CI_Cha_EMUnit.range(27, 31);
constexpr ElementRange kStaminaBars = CI_Cha_EMUnit.range(33, 36);

// Areas count from 1, so area 1 is element 51; element 50 itself is one of the visit markers.
constexpr Element areaMarker(int area) { return CI_Cha_EMUnit[50 + area]; }

// While the flag is set, the marker stands in for the ordinary marker of the area.
struct VisitMarker {
  Flag visiting;
  Element marker;
  int area;
};

constexpr VisitMarker kVisitMarkers[] = {
    {.visiting = &State::inMap2_UFO, .marker = CI_Cha_EMUnit[47], .area = 1},
    {.visiting = &State::inMap2_LabM, .marker = CI_Cha_EMUnit[48], .area = 3},
    {.visiting = &State::inMap2_Rocket, .marker = CI_Cha_EMUnit[49], .area = 7},
    {.visiting = &State::inMap2_CoarM, .marker = CI_Cha_EMUnit[50], .area = 9},
};

struct CareMarks {
  Flag cared;
  Element done;
  Element due;
};

constexpr CareMarks kCareMarks[] = {
    {&State::Flag_Body_Clean, CI_Cha_EMUnit[38], CI_Cha_EMUnit[39]},
    {&State::Flag_Body_Refresh, CI_Cha_EMUnit[41], CI_Cha_EMUnit[42]},
    {&State::Flag_Body_Relax, CI_Cha_EMUnit[44], CI_Cha_EMUnit[45]},
};

void showLevel(GameManager& game) {
  // The number is written for every level, but one that isEmuLevel rejects leaves the bars and
  // pictures as they were. Levels start at 0: level 2 fills three bars and shows picture 29.
  const int level = game.state.EMU_Level;
  game.setNumber(CI_EVA_EMUnitLevel, level);
  if (!isEmuLevel(level)) return;
  fillBars(game, kLevelBars, level + 1);
  game.showOnly(kLevelPictures, kLevelPictures.first + level);
}

/// The close button has hidden every marker.
void showPlace(GameManager& game) {
  for (int area = 1; area <= kAreaCount; ++area) {
    if (game.state.*kAreaFlags[area - 1]) game.show(areaMarker(area));
  }
  // Runs second because it undoes part of the loop above: during a visit with area 1 flagged,
  // marker 51 is shown there, then hidden here in favour of marker 47.
  for (const VisitMarker& visit : kVisitMarkers) {
    if (!(game.state.*visit.visiting)) continue;
    game.show(visit.marker);
    game.hide(areaMarker(visit.area));
  }
}

void showFigureSwitch(GameManager& game) {
  game.setShown(kFigureIsOn, game.state.EVA_Cha_Display);
  game.setShown(kFigureIsOff, !game.state.EVA_Cha_Display);
}

void showCondition(GameManager& game) {
  fillBars(game, kStaminaBars, game.state.Life_Stamina);
  // Exactly one of the two marks is shown for each kind of care.
  for (const CareMarks& marks : kCareMarks) {
    game.setShown(marks.done, game.state.*marks.cared);
    game.setShown(marks.due, !(game.state.*marks.cared));
  }
}

void switchFigure(GameManager& game, bool shown) {
  // The state must change before showFigureSwitch, which reads it back to choose the picture.
  game.state.EVA_Cha_Display = shown;
  showFigureSwitch(game);
  showFigure(game, shown);
  // With no moves left, the count that goes with the new setting gets the zero clip; other counts
  // need no clip here.
  if (game.state.ActivityLimit == 0) game.animate(shown ? Map2_Cha_Count01 : Map2_Cha_Hide_Count01, "Text_Count0_01");
}

void PushButton_CI_EVA_Cha_Hide(GameManager& game) { switchFigure(game, false); }
void PushButton_CI_EVA_Cha_Disp(GameManager& game) { switchFigure(game, true); }

void CI_EMUnitMonitor_BackModule01(GameManager& game) {
  PushButton_Close_EMUnitMonitor(game);
  game.after(1s, Back_Map1_H1_01);
}

// The delays all run from the tap, so the order in time isn't the order of the lines: save at 100
// ms, press at 300, close at 500, and the return at 500 + 1000 = 1500 ms.
void PushButton_CI_EMUnit_BackModule(GameManager& game) {
  game.play(UiSound::Tap);
  game.show(kTravelGuard);
  openExteriorHatch(game);
  game.after(300ms, HatchPressSE);
  game.hide(kGoInsideButton);
  game.after(500ms, CI_EMUnitMonitor_BackModule01);
  game.after(100ms, MakeSavePoint);
}

}  // namespace

void showMovesOnMonitor(GameManager& game) {
  const int moves = game.state.ActivityLimit;
  const bool atHatch = game.state.inMap2_5;
  game.setNumber(CI_EVA_EMUnit_ActivityLimit, moves);
  // Away from the hatch, a negative count leaves the section untouched. At the hatch the section
  // is shown with neither message; elsewhere 3 moves show kMovesLeft and 0 shows kNoMovesLeft.
  if (!atHatch && moves < 0) return;
  game.show(kMovesSection);
  game.setShown(kMovesLeft, !atHatch && moves > 0);
  game.setShown(kNoMovesLeft, !atHatch && moves == 0);
}

void PushButton_CI_EVA_EMUnitMonitor(GameManager& game) {
  game.play(UiSound::Open);
  game.hide(kEmuMonitorButtons);
  game.show(kPanel);
  showLevel(game);
  showPlace(game);
  showMovesOnMonitor(game);
  // The way inside is offered only while the character is at the hatch.
  game.setShown(kGoInsideButton, game.state.inMap2_5);
  showFigureSwitch(game);
  showCondition(game);
}

void registerEmuMonitor(GameManager& game) {
  game.on({HANDLER(PushButton_CI_EVA_EMUnitMonitor), HANDLER(PushButton_CI_EVA_Cha_Hide),
           HANDLER(PushButton_CI_EVA_Cha_Disp), HANDLER(PushButton_CI_EMUnit_BackModule),
           HANDLER(CI_EMUnitMonitor_BackModule01)});
}

}  // namespace perigee
