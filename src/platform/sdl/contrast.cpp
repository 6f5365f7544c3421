#include "platform/sdl/contrast.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/sdl/pixels.h"
#include "platform/visible_parts.h"

namespace perigee {
namespace {

/// Glyph coverage from which a pixel counts as ink.
constexpr float kInked = 0.5F;
/// The share of its inked pixels that may be weaker than a text's ratio: a stray stroke of an outline may cross a
/// text, but a light patch under a word may not.
constexpr float kWeakestShare = 0.05F;
/// Whatever hides more than this of a pixel covers it.
constexpr float kCovering = 0.5F;
/// A text with less of its ink in sight than this is under something else, not on show.
constexpr float kLeastInSight = 0.5F;
/// Pixels of the film to a unit of the screen. Half the screen's pixels each way, as a small phone has, are a quarter
/// of the painting, and still show every stroke of the smallest text.
constexpr float kZoom = 0.5F;
/// How finely two screens must match for one to stand for the other.
constexpr float kPlaceStep = 4;
constexpr float kShareStep = 0.02F;
/// Enough room round a text's box, in font sizes, for the strokes that reach beyond it.
constexpr Vec2 kMarginInFontSizes{0.1F, 0.3F};

int red(Uint32 pixel) { return static_cast<int>((pixel >> 16) & 0xff); }
int green(Uint32 pixel) { return static_cast<int>((pixel >> 8) & 0xff); }
int blue(Uint32 pixel) { return static_cast<int>(pixel & 0xff); }

/// The relative luminance of each byte value of an sRGB channel, before its weight.
const std::array<float, 256>& linearChannels() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> values{};
    for (std::size_t byte = 0; byte < values.size(); ++byte) {
      const float share = static_cast<float>(byte) / 255;
      values[byte] = share <= 0.03928F ? share / 12.92F : std::pow((share + 0.055F) / 1.055F, 2.4F);
    }
    return values;
  }();
  return table;
}

float luminance(int red, int green, int blue) {
  const auto& linear = linearChannels();
  return 0.2126F * linear[red] + 0.7152F * linear[green] + 0.0722F * linear[blue];
}

float ratioOf(float one, float other) { return (std::max(one, other) + 0.05F) / (std::min(one, other) + 0.05F); }

using Rgb = std::array<int, 3>;

Rgb rgbOf(Uint32 pixel) { return {red(pixel), green(pixel), blue(pixel)}; }

float luminance(const Rgb& colour) { return luminance(colour[0], colour[1], colour[2]); }

/// What a fully inked pixel of a text turns the pixel behind it into.
struct TextInk {
  Rgb colour;
  float opacity;
  bool additive;

  explicit TextInk(const Sprite& text)
      : colour{toByte(text.color.red), toByte(text.color.green), toByte(text.color.blue)},
        opacity(static_cast<float>(toByte(text.opacity)) / 255),
        additive(text.additive) {}

  Rgb over(const Rgb& behind) const {
    Rgb result{};
    for (std::size_t channel = 0; channel < result.size(); ++channel) {
      const auto mine = static_cast<float>(colour[channel]) * opacity;
      const auto theirs = static_cast<float>(behind[channel]);
      result[channel] =
          std::min(255, static_cast<int>(std::lround(mine + (additive ? theirs : theirs * (1 - opacity)))));
    }
    return result;
  }
};

/// What lies over a pixel of a text: its colour, already weighted, and how much of what is under it shows through.
struct Veil {
  Rgb colour{};
  std::array<float, 3> through{1, 1, 1};

  /// From the same layers painted over black and over white.
  Veil(Uint32 overBlack, Uint32 overWhite) : colour(rgbOf(overBlack)) {
    const Rgb white = rgbOf(overWhite);
    for (std::size_t channel = 0; channel < through.size(); ++channel) {
      through[channel] = static_cast<float>(white[channel] - colour[channel]) / 255;
    }
  }

  bool hides() const { return through[1] < 1 - kCovering; }

  Rgb over(const Rgb& under) const {
    Rgb result{};
    for (std::size_t channel = 0; channel < result.size(); ++channel) {
      result[channel] =
          colour[channel] + static_cast<int>(std::lround(through[channel] * static_cast<float>(under[channel])));
    }
    return result;
  }
};

/// The same sprite, drawn only inside `area`; none if it draws nothing there.
std::optional<Sprite> cutTo(const Sprite& sprite, const Rect& area) {
  Sprite cut = sprite;
  cut.window = sprite.window.intersect(area);
  if (cut.window.empty() || sprite.transform.bounds(sprite.extent).intersect(cut.window).empty()) return std::nullopt;
  return cut;
}

DrawList cutTo(auto sprites, const Rect& area) {
  DrawList cut;
  for (const Sprite& sprite : sprites) {
    if (auto part = cutTo(sprite, area)) cut.push_back(std::move(*part));
  }
  return cut;
}

/// Appends what a sprite looks like, to within a few pixels and a few hundredths of its colour: a screen that differs
/// from one weighed before by no more than a drift of its loose things is not weighed again.
void describe(const Sprite& sprite, std::string& signature) {
  const auto add = [&](float value, float step) {
    const auto steps = static_cast<std::int32_t>(std::lround(value / step));
    signature.append(reinterpret_cast<const char*>(&steps), sizeof steps);
  };
  const auto picture = reinterpret_cast<std::uintptr_t>(sprite.picture);
  signature.append(reinterpret_cast<const char*>(&picture), sizeof picture);
  if (const auto& text = sprite.text) {
    signature += text->words + '\0' + static_cast<char>(text->face) + static_cast<char>(text->align);
    add(static_cast<float>(text->size), 1);
  }
  for (const float edge : {sprite.extent.left, sprite.extent.top, sprite.extent.right, sprite.extent.bottom,
                           sprite.window.left, sprite.window.top, sprite.window.right, sprite.window.bottom,
                           sprite.transform.origin.x, sprite.transform.origin.y}) {
    add(edge, kPlaceStep);
  }
  for (const float share : {sprite.transform.scale.x, sprite.transform.scale.y, sprite.color.red, sprite.color.green,
                            sprite.color.blue, sprite.opacity}) {
    add(share, kShareStep);
  }
  add(sprite.transform.degrees, 1);
  signature += sprite.additive ? 'a' : '-';
  signature += sprite.solid ? 's' : '-';
}

/// The film's pixels that a part of the screen touches.
SDL_Rect pixelsOf(const Rect& part) {
  const auto down = [](float edge) { return static_cast<int>(std::floor(edge * kZoom)); };
  const auto up = [](float edge) { return static_cast<int>(std::ceil(edge * kZoom)); };
  return {down(part.left), down(part.top), up(part.right) - down(part.left), up(part.bottom) - down(part.top)};
}

Rect screenOf(const SDL_Rect& pixels) {
  const auto edge = [](int pixel) { return static_cast<float>(pixel) / kZoom; };
  return {edge(pixels.x), edge(pixels.y), edge(pixels.x + pixels.w), edge(pixels.y + pixels.h)};
}

/// The pixels of `part`, from pixels that cover `whole`.
std::vector<Uint32> crop(std::span<const Uint32> pixels, const SDL_Rect& whole, const SDL_Rect& part) {
  std::vector<Uint32> cropped;
  cropped.reserve(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h));
  for (int row = part.y; row < part.y + part.h; ++row) {
    const auto line = pixels.begin() + static_cast<std::ptrdiff_t>(row - whole.y) * whole.w + (part.x - whole.x);
    cropped.insert(cropped.end(), line, line + part.w);
  }
  return cropped;
}

/// 1 where a white stencil of a text inks a pixel, 0 elsewhere.
std::vector<Uint8> inkOf(const std::vector<Uint32>& stencil) {
  const int clearGreen = kClearColour.g;
  std::vector<Uint8> ink;
  ink.reserve(stencil.size());
  for (const Uint32 pixel : stencil) {
    const float share = static_cast<float>(green(pixel) - clearGreen) / static_cast<float>(255 - clearGreen);
    ink.push_back(share >= kInked ? 1 : 0);
  }
  return ink;
}

}  // namespace

ContrastMeter::ContrastMeter()
    : film_(makeSurface(static_cast<int>(kScreen.width() * kZoom), static_cast<int>(kScreen.height() * kZoom))),
      renderer_(required(SDL_CreateSoftwareRenderer(film_.get()), "cannot draw")),
      painter_(*renderer_, Loading::Exact) {}

ContrastMeter::~ContrastMeter() = default;

std::vector<TextContrast> ContrastMeter::measure(const DrawList& frame, Milliseconds now) {
  const DrawList parts = visibleParts(frame);
  std::vector<TextContrast> texts;
  std::vector<Placed> unknown;
  for (std::size_t part = 0; part < parts.size(); ++part) {
    if (!parts[part].text) continue;
    std::optional<Placed> text = place(parts, part);
    if (!text) continue;
    if (const auto known = measured_.find(text->signature); known == measured_.end()) {
      unknown.push_back(std::move(*text));
    } else if (known->second) {
      texts.push_back({.text = *parts[part].text, .at = parts[part].transform.origin, .ratio = *known->second});
    }
  }
  inkAll(unknown, now);

  // Most texts have only pictures behind them and none over them: one painting serves them all, and the same in every
  // language.
  Rect shared;
  for (const Placed& text : unknown) {
    if (!text.ownBackground) shared = shared.empty() ? text.cell : shared.unite(text.cell);
  }
  DrawList pictures;
  std::ranges::copy_if(parts, std::back_inserter(pictures), [](const Sprite& part) { return !part.text.has_value(); });
  pictures = cutTo(pictures, shared);
  const SDL_Rect sharedArea = pixelsOf(shared);
  const auto sharedBackground = [&]() -> const std::vector<Uint32>& {
    if (pictures != lastShared_.sprites || SDL_RectEquals(&sharedArea, &lastShared_.area) == SDL_FALSE) {
      lastShared_ = {.sprites = pictures, .area = sharedArea, .pixels = paint(pictures, sharedArea, now)};
    }
    return lastShared_.pixels;
  };

  for (Placed& text : unknown) {
    const Sprite& words = parts[text.part];
    const Cover* cover = text.above.empty() ? nullptr : &coverOf(text.above, text.area, now);
    const std::vector<Uint8> inSight = inkInSight(text, cover);
    std::optional<float> ratio;
    if (!inSight.empty()) {
      ratio = weigh(
          words, inSight,
          text.ownBackground ? paint(text.behind, text.area, now) : crop(sharedBackground(), sharedArea, text.area),
          cover);
      texts.push_back({.text = *words.text, .at = words.transform.origin, .ratio = *ratio});
    }
    measured_.emplace(std::move(text.signature), ratio);
  }
  return texts;
}

void ContrastMeter::inkAll(std::vector<Placed>& texts, Milliseconds now) {
  // Stencils whose areas do not overlap are painted together.
  DrawList together;
  std::vector<Placed*> painted;
  for (Placed& text : texts) {
    if (inked_.contains(text.stencilSignature)) continue;
    const bool overlaps = std::ranges::any_of(
        painted, [&](const Placed* other) { return SDL_HasIntersection(&other->area, &text.area) == SDL_TRUE; });
    if (overlaps) {
      inked_.emplace(text.stencilSignature, inkOf(paint({text.stencil}, text.area, now)));
    } else {
      together.push_back(text.stencil);
      painted.push_back(&text);
    }
  }
  if (painted.empty()) return;
  const std::span<const Uint32> film = paintFilm(together, now);
  for (const Placed* text : painted) inked_.emplace(text->stencilSignature, inkOf(crop(film, filmArea(), text->area)));
}

std::optional<ContrastMeter::Placed> ContrastMeter::place(const DrawList& parts, std::size_t part) {
  const Sprite& words = parts[part];
  const Vec2 margin{static_cast<float>(words.text->size) * kMarginInFontSizes.x,
                    static_cast<float>(words.text->size) * kMarginInFontSizes.y};
  const Rect box = words.transform.bounds(words.extent).intersect(words.window);
  const Rect reach =
      Rect{box.left - margin.x, box.top - margin.y, box.right + margin.x, box.bottom + margin.y}.intersect(
          words.window);
  Placed text{.part = part, .area = pixelsOf(reach.intersect(kScreen))};
  if (text.area.w <= 0 || text.area.h <= 0) return std::nullopt;
  text.cell = screenOf(text.area);
  text.behind = cutTo(std::span(parts).first(part), text.cell);
  text.above = cutTo(std::span(parts).subspan(part + 1), text.cell);
  const std::optional<Sprite> stencil = cutTo(words, text.cell);
  if (!stencil) return std::nullopt;
  text.stencil = *stencil;
  text.stencil.color = Color{};
  text.stencil.opacity = 1;
  text.stencil.additive = false;
  text.stencil.solid = false;
  describe(text.stencil, text.stencilSignature);
  text.ownBackground =
      std::ranges::any_of(text.behind,
                          [&](const Sprite& under) {
                            return under.text &&
                                   !under.transform.bounds(under.extent).intersect(under.window).intersect(box).empty();
                          }) ||
      std::ranges::any_of(text.above, [](const Sprite& over) { return !over.text; });
  for (const Sprite& under : text.behind) describe(under, text.signature);
  text.signature += '|';
  describe(words, text.signature);
  for (const Sprite& over : text.above) describe(over, text.signature);
  return text;
}

std::vector<Uint8> ContrastMeter::inkInSight(const Placed& text, const Cover* cover) const {
  std::vector<Uint8> ink = inked_.at(text.stencilSignature);
  const std::size_t inked = std::ranges::count(ink, 1);
  if (cover != nullptr) {
    for (std::size_t pixel = 0; pixel < ink.size(); ++pixel) {
      if (Veil(cover->overBlack[pixel], cover->overWhite[pixel]).hides()) ink[pixel] = 0;
    }
  }
  const auto inSight = static_cast<float>(std::ranges::count(ink, 1));
  if (inked == 0 || inSight < kLeastInSight * static_cast<float>(inked)) return {};
  return ink;
}

float ContrastMeter::weigh(const Sprite& words, const std::vector<Uint8>& ink, const std::vector<Uint32>& background,
                           const Cover* cover) {
  const TextInk colour(words);
  std::vector<float> ratios;
  for (std::size_t pixel = 0; pixel < ink.size(); ++pixel) {
    if (ink[pixel] == 0) continue;
    Rgb under = rgbOf(background[pixel]);
    Rgb inked = colour.over(under);
    if (cover != nullptr) {
      const Veil veil(cover->overBlack[pixel], cover->overWhite[pixel]);
      under = veil.over(under);
      inked = veil.over(inked);
    }
    ratios.push_back(ratioOf(luminance(inked), luminance(under)));
  }
  const auto weakest = ratios.begin() + static_cast<std::ptrdiff_t>(kWeakestShare * static_cast<float>(ratios.size()));
  std::nth_element(ratios.begin(), weakest, ratios.end());
  return *weakest;
}

const ContrastMeter::Cover& ContrastMeter::coverOf(const DrawList& above, const SDL_Rect& area, Milliseconds now) {
  std::string signature;
  for (const Sprite& over : above) describe(over, signature);
  const std::array place{area.x, area.y, area.w, area.h};
  signature.append(reinterpret_cast<const char*>(place.data()), sizeof place);
  auto [known, isNew] = covered_.try_emplace(std::move(signature));
  if (!isNew) return known->second;
  const auto over = [&](Color backdrop) {
    DrawList layers{Sprite{.extent = kScreen, .window = screenOf(area), .color = backdrop}};
    layers.insert(layers.end(), above.begin(), above.end());
    return paint(layers, area, now);
  };
  known->second = {.overBlack = over({0, 0, 0}), .overWhite = over({1, 1, 1})};
  return known->second;
}

std::span<const Uint32> ContrastMeter::paintFilm(const DrawList& sprites, Milliseconds now) {
  painter_.paint(sprites, now);
  SDL_RenderFlush(renderer_.get());
  const SDL_Rect whole = filmArea();
  return {static_cast<const Uint32*>(film_->pixels),
          static_cast<std::size_t>(whole.w) * static_cast<std::size_t>(whole.h)};
}

SDL_Rect ContrastMeter::filmArea() const { return {0, 0, film_->pitch / 4, film_->h}; }

std::vector<Uint32> ContrastMeter::paint(const DrawList& sprites, const SDL_Rect& area, Milliseconds now) {
  return crop(paintFilm(sprites, now), filmArea(), area);
}

}  // namespace perigee
