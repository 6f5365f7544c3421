/*
 * Sets text with SDL_ttf: it looks for the largest size at which the wrapped words fit their box,
 * then paints those lines onto one surface. `paint` and the header's `fits` both go through
 * `layOut`, so they agree on the size. All of them share one open font per face, whose size `font`
 * changes in place, so only the size asked for last holds.
 */
#include "platform/sdl/typesetter.h"

#include <cmath>

#include "platform/text_wrap.h"

namespace perigee {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSmallestSize = 36;
constexpr int kShrinkStep = 2;
/// In font sizes.
constexpr float kLinePitch = 1.28F;
constexpr float kBaselineBelowMiddle = 0.37F;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

// Leaves the width at 0 if SDL_ttf cannot measure the line.
int widthOf(TTF_Font* font, const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
  return width;
}

int indent(Align align, int room) {
  if (align == Align::Left) return 0;
  return align == Align::Right ? room : room / 2;
}

}  // namespace

Typesetter::Typesetter() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot set text: ") + TTF_GetError());
}

Typesetter::~Typesetter() {
  // The fonts have to be closed while SDL_ttf is still running; left to the member's own
  // destructor, they would be closed after TTF_Quit.
  faces_.clear();
  TTF_Quit();
}

TTF_Font* Typesetter::font(int face, int size) {
  auto& handle = faces_[face];
  if (!handle) {
    handle.reset(required(TTF_OpenFontIndex(kFontFile, size, face), "cannot open the font Noto Sans CJK"));
    TTF_SetFontHinting(handle.get(), TTF_HINTING_NONE);
  }
  // Set on every call, since an earlier caller may have left the face at another size.
  TTF_SetFontSize(handle.get(), size);
  return handle.get();
}

Typesetter::Layout Typesetter::layOutAt(const TextBlock& text, int size) {
  TTF_Font* face = font(text.face, size);
  const int width = rounded(text.box.x);
  const auto ruler = [face](const std::string& words) { return widthOf(face, words); };
  // `wrapText` gives a word that is too wide a line of its own, so the lines still have to be
  // checked.
  const auto narrowEnough = [&](const std::string& line) { return ruler(line) <= width; };
  Layout layout{size, wrapText(text.words, width, ruler)};
  // The first line counts as one font size and each further one as a pitch: three lines at size 50
  // take 50 * (1 + 1.28 * 2) = 178.
  const float height = static_cast<float>(size) * (1 + kLinePitch * (static_cast<float>(layout.lines.size()) - 1));
  layout.fits = height <= text.box.y && std::ranges::all_of(layout.lines, narrowEnough);
  return layout;
}

Typesetter::Layout Typesetter::layOut(const TextBlock& text) {
  Layout layout = layOutAt(text, text.size);
  // Size 41 is tried as 41, 39, 37 and 36. The last layout is returned even if it does not fit,
  // and a text that starts at 36 or below is never shrunk.
  while (!layout.fits && layout.size > kSmallestSize) {
    layout = layOutAt(text, std::max(kSmallestSize, layout.size - kShrinkStep));
  }
  return layout;
}

bool Typesetter::hasGlyphs(const TextBlock& text) {
  TTF_Font* face = font(text.face, text.size);
  return std::ranges::all_of(decodeUtf8(text.words), [face](char32_t character) {
    return character == U'\n' || TTF_GlyphIsProvided32(face, character) != 0;
  });
}

SurfaceHandle Typesetter::paint(const TextBlock& text, float zoom) {
  const Layout layout = layOut(text);
  const float size = static_cast<float>(layout.size) * zoom;
  // Rounded down, so that a line that fits at its true size fits here too.
  TTF_Font* face = font(text.face, std::max(1, static_cast<int>(size)));
  const float pitch = size * kLinePitch;
  const float height = pitch * static_cast<float>(layout.lines.size());
  int width = 1;
  for (const std::string& words : layout.lines) width = std::max(width, widthOf(face, words));
  // `width` starts at 1, which keeps the clamp's bounds in order and gives a text without lines a
  // page of one pixel.
  SurfaceHandle page = makeSurface(std::clamp(rounded(text.box.x * zoom), 1, width), std::max(1, rounded(height)));
  SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 0));

  // Each line is centred in a strip one pitch high: at size 100 the baselines lie at 64 + 37 =
  // 101, then at 229.
  float baseline = pitch / 2 + size * kBaselineBelowMiddle;
  for (const std::string& words : layout.lines) {
    if (const SurfaceHandle line{TTF_RenderUTF8_Blended(face, words.c_str(), {255, 255, 255, 255})}) {
      SDL_Rect place{indent(text.align, page->w - line->w), rounded(baseline) - TTF_FontAscent(face), 0, 0};
      SDL_BlitSurface(line.get(), nullptr, page.get(), &place);
    }
    baseline += pitch;
  }
  return page;
}

}  // namespace perigee
