#pragma once

#include "core/music.h"

// What the way into the cockpit, the vital scan, the result and the two halves of the escape share.
namespace perigee {

struct Cockpit {
  static constexpr Element Root = CI_map2_8[0];
  static constexpr Element BackButton = CI_map2_8[1];
  static constexpr Element Cabin = CI_map2_8[5];
  static constexpr Element ScanButton = CI_map2_8[8];
  static constexpr Element ExitButton = CI_map2_8[29];
  /// Shown from the moment that the exit is confirmed.
  static constexpr Element Crew = CI_map2_8[30];
  static constexpr ElementRange FlightMode = CI_map2_8.range(30, 33);
  static constexpr Element CocosFace = CI_map2_8[42];
  static constexpr Element Light = CI_map2_8[46];
  /// Companions 1 to 4.
  static constexpr ElementRange Passengers = CI_map2_8.range(49, 52);
};

inline constexpr Element kCockpitMusic = BGM_obj[14];

/// The cockpit as it is before a scan.
inline void offerScan(GameManager& game) {
  game.show(Cockpit::ScanButton, Cockpit::BackButton);
  game.hide(kRoomBlocker);
}

inline void cutToCockpit(GameManager& game) {
  game.show(Cockpit::Root, Cockpit::Cabin, Cockpit::FlightMode, kCockpitMusic);
  game.hide(kSpaceMusic);
}

inline void cutToSpace(GameManager& game) {
  game.hide(Cockpit::Root, Cockpit::Cabin, kCockpitMusic);
  game.show(kSpaceMusic);
}

}  // namespace perigee
