#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/draw_list.h"
#include "platform/sdl/handles.h"

namespace perigee {

/// Fits text into its box and paints it.
class Typesetter {
 public:
  Typesetter();
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  /// White on transparent, as wide as its longest line, at `zoom` pixels to the unit.
  SurfaceHandle paint(const TextBlock& text, float zoom);

  /// Whether it stays inside its box at a readable size.
  bool fits(const TextBlock& text) { return layOut(text).fits; }
  bool hasGlyphs(const TextBlock& text);

 private:
  struct Layout {
    int size = 0;
    std::vector<std::string> lines;
    bool fits = false;
  };

  Layout layOut(const TextBlock& text);
  Layout layOutAt(const TextBlock& text, int size);
  TTF_Font* font(int face, int size);

  std::map<int, Handle<TTF_Font, TTF_CloseFont>> faces_;
};

}  // namespace perigee
