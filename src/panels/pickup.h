#pragma once

#include <optional>

#include "core/game_manager.h"

namespace perigee {

/// Something that a tap takes, and that a panel presents a moment later.
struct Pickup {
  std::string_view button;
  std::string_view step;
  Element object;
  /// A second object that goes with it.
  std::optional<Element> twin;
  Flag owned;
  /// It is one or the other: an entry of the collection, or a companion.
  int entry = 0;
  int companion = 0;
  /// What else in the room must change at once with the find.
  void (*alsoShow)(GameManager&) = nullptr;
};

/// The pickup and its two names need not outlive the call.
void registerPickup(GameManager& game, const Pickup& pickup);

}  // namespace perigee
