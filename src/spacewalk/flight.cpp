/*
 * Turns the arrow buttons into flights between the areas outside. `press` finds the area that the
 * character is in and either flies on or, at zero moves, reels in; after a flight, `arrive` takes
 * away the guard shown there. The flight step is named after the area left and the heading, and
 * the handler registered under that name knows the destination. A move is paid on arrival, not at
 * the tap.
 */
#include "spacewalk/flight.h"

#include "core/flag_families.h"
#include "core/moves.h"
#include "core/outside_grid.h"
#include "core/room_display.h"
#include "spacewalk/area_props.h"
#include "spacewalk/character.h"
#include "spacewalk/coming_back.h"

// Each flight to a neighbouring area costs a move. With none left, any arrow reels the character in.
namespace perigee {
namespace {

constexpr Milliseconds kFlightTime = 2s;
constexpr Element kNoMovesAdvice{"noMovesAdvice"};

std::string stepName(int area, const Heading& heading) {
  return "inMap2_" + std::to_string(area) + '_' + std::string(heading.name) + "01";
}

void leave(GameManager& game, int area, const Heading& heading) {
  game.after(200ms, MapFlagOFF);
  game.animate(MapMove01, "Move_Map2_" + std::to_string(area) + '_' + std::string(heading.initials));
}

void fly(GameManager& game, int area, const Heading& heading) {
  game.play(UiSound::Tap);
  leave(game, area, heading);
  game.after(kFlightTime, stepName(area, heading));
  // The destination is set up as the flight begins, two seconds before `arrive` displays it.
  setUpArea(game, *heading.from(area));
}

void arrive(GameManager& game, int area) {
  --game.state.ActivityLimit;
  animateCounters(game, "Text_CountUP_01");
  // Relies on the area rooms being numbered in a row: area 5 gives `MAP_2_1` + 4.
  game.state.MapNo = MAP_2_1 + area - 1;
  DisplayMap(game);
  game.hide(kTravelGuard);
}

void AcLim0_Back_Map2_5(GameManager& game) {
  game.state.MapNo = MAP_2_5;
  DisplayMap(game);
  game.after(200ms, Back_Map1_H1_01);
}

void reelIn(GameManager& game, int area) {
  game.play(UiSound::Refused);
  // Where no heading leads straight to the exterior area, no move clip plays and the rest goes on
  // regardless.
  for (const Heading& heading : kHeadings) {
    if (heading.from(area) == kExteriorArea) leave(game, area, heading);
  }
  game.after(kFlightTime, AcLim0_Back_Map2_5);
  openExteriorHatch(game);
  animateCounters(game, "Text_Count0_01");
}

void press(GameManager& game, const Heading& heading) {
  if (game.state.ActivityLimit < 0) return;
  for (int area = 1; area <= kAreaCount; ++area) {
    if (!(game.state.*kAreaFlags[area - 1]) || !heading.from(area)) continue;
    game.hide(kOutsideArrows);
    game.show(kTravelGuard);
    // Three moves allow three flights; the next arrow finds zero and reels in.
    if (game.state.ActivityLimit == 0) {
      reelIn(game, area);
    } else {
      fly(game, area, heading);
    }
  }
}

}  // namespace

void ActLimCountCheck(GameManager& game) {
  game.setNumber(Map2_Cha_ActivityLimit, game.state.ActivityLimit);
  game.setNumber(Map2_ChaHide_ActivityLimit, game.state.ActivityLimit);
  game.setShown(kNoMovesAdvice, game.state.ActivityLimit == 0);
}

void registerFlight(GameManager& game) {
  game.on({HANDLER(ActLimCountCheck), HANDLER(AcLim0_Back_Map2_5)});
  for (const Heading& heading : kHeadings) {
    game.on("PushButton_Map2Move_" + std::string(heading.name), [&game, &heading] { press(game, heading); });
    for (int area = 1; area <= kAreaCount; ++area) {
      if (const auto next = heading.from(area)) {
        // `next` is copied because it ends with the loop pass.
        game.on(stepName(area, heading), [&game, next] { arrive(game, *next); });
      }
    }
  }
}

}  // namespace perigee
