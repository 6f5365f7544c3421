#pragma once

#include <span>
#include <unordered_map>

#include "platform/sdl/painter.h"

namespace perigee {

/// How well one text of a frame stands out from what is drawn behind it.
struct TextContrast {
  TextBlock text;
  /// Its middle on the screen.
  Vec2 at;
  /// The ratio of relative luminances, 1 to 21, over the weakest few of its inked pixels.
  float ratio = 21;
};

/// Paints each text's background with the game's own painter, leaving the text and all above it out, and weighs the
/// text's colour, after tints and opacity, against the pixels under its ink.
class ContrastMeter {
 public:
  ContrastMeter();
  ContrastMeter(const ContrastMeter&) = delete;
  ContrastMeter& operator=(const ContrastMeter&) = delete;
  ~ContrastMeter();

  /// Each text whose ink shows, for the most part, in the frame as drawn.
  std::vector<TextContrast> measure(const DrawList& frame, Milliseconds now);

 private:
  struct Painted {
    DrawList sprites;
    SDL_Rect area{};
    std::vector<Uint32> pixels;
  };
  /// A text of the frame, where it is and what lies behind and above it there.
  struct Placed {
    std::size_t part = 0;
    /// On the film.
    SDL_Rect area{};
    /// The same on the screen.
    Rect cell;
    DrawList behind;
    DrawList above;
    /// What the screen looks like there.
    std::string signature;

    /// The text in white, to tell where it inks.
    Sprite stencil;
    std::string stencilSignature;
    /// A painting of the frame's pictures alone would not show what lies behind it: another text lies behind it, or a
    /// picture over it.
    bool ownBackground = false;
  };

  static std::optional<Placed> place(const DrawList& parts, std::size_t part);
  /// What lies over a text, painted over black and over white.
  struct Cover {
    std::vector<Uint32> overBlack;
    std::vector<Uint32> overWhite;
  };
  /// Which pixels of its area the text inks and nothing hides; none if most of its ink is hidden.
  std::vector<Uint8> inkInSight(const Placed& text, const Cover* cover) const;
  /// Over the weakest of those pixels, as seen through whatever lies over them.
  static float weigh(const Sprite& words, const std::vector<Uint8>& ink, const std::vector<Uint32>& background,
                     const Cover* cover);
  /// Finds which pixels of their areas the texts ink.
  void inkAll(std::vector<Placed>& texts, Milliseconds now);
  const Cover& coverOf(const DrawList& above, const SDL_Rect& area, Milliseconds now);
  /// Paints the sprites and gives all the film's pixels, until the next painting.
  std::span<const Uint32> paintFilm(const DrawList& sprites, Milliseconds now);
  /// The film's pixels, row after row, as `paintFilm` gives them.
  SDL_Rect filmArea() const;
  /// Paints the sprites and gives the pixels of `area`.
  std::vector<Uint32> paint(const DrawList& sprites, const SDL_Rect& area, Milliseconds now);

  SurfaceHandle film_;
  RendererHandle renderer_;
  Painter painter_;
  /// The pictures behind the texts of the last frame, which the same frame in another language shares.
  Painted lastShared_;
  /// Screens come back often: a text over the same background is weighed once.
  std::unordered_map<std::string, std::optional<float>> measured_;
  /// 1 for each pixel of a text's area that it inks.
  std::unordered_map<std::string, std::vector<Uint8>> inked_;
  std::unordered_map<std::string, Cover> covered_;
};

}  // namespace perigee
