#pragma once

#include <SDL.h>

#include <cmath>

#include "platform/geometry.h"

// The painter's ground colour, and its rounding: of shares to bytes, and of the screen's units to whole pixels.

namespace perigee {

/// What the painter clears the screen to, before anything is drawn.
inline constexpr SDL_Color kClearColour{0x07, 0x0b, 0x22, SDL_ALPHA_OPAQUE};

inline Uint8 toByte(float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255)); }

/// Edges that meet before rounding meet after it.
inline Rect snapped(const Rect& rect) {
  const auto snap = [](float edge) { return std::floor(edge + 0.501F); };
  return {snap(rect.left), snap(rect.top), snap(rect.right), snap(rect.bottom)};
}

inline SDL_Rect toPixels(const Rect& rect) {
  const Rect whole = snapped(rect);
  return {static_cast<int>(whole.left), static_cast<int>(whole.top), static_cast<int>(whole.width()),
          static_cast<int>(whole.height())};
}

inline Rect fromPixels(const SDL_Rect& pixels) {
  const auto edge = [](int at) { return static_cast<float>(at); };
  return {edge(pixels.x), edge(pixels.y), edge(pixels.x + pixels.w), edge(pixels.y + pixels.h)};
}

}  // namespace perigee
