#include <gmock/gmock.h>

#include <set>
#include <span>

#include "platform/sdl/desktop.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/picture_pixels.h"
#include "platform/visible_parts.h"

namespace perigee {
namespace {

using testing::ElementsAreArray;

const Color kBack{1, 0, 0};
const Color kFront{0, 0, 1};

/// Solid on the left, soft in the middle and clear on the right.
const Picture kThirds{.bounds = Rect::around({}, {900, 900}), .ink = {3, "#+."}};
/// A frame with a soft border.
const Picture kFrame{.bounds = Rect::around({}, {300, 300}), .slice = 100, .ink = {3, "++++#++++"}};

Sprite centred(const Picture* picture, Vec2 scale = {1, 1}, float degrees = 0) {
  return {.picture = picture,
          .extent = Rect::around({}, {900, 900}),
          .transform = {kScreen.centre(), scale, degrees},
          .window = kScreen,
          .color = kFront};
}

Sprite changed(Sprite sprite, void (*change)(Sprite&)) {
  change(sprite);
  return sprite;
}

/// What is drawn at a point, in order: 'b' for the back and 'f' for the front, in capitals if without blending.
std::string layersAt(const DrawList& frame, Vec2 fromCentre) {
  const Vec2 point{kScreen.centre().x + fromCentre.x, kScreen.centre().y + fromCentre.y};
  std::string layers;
  for (const Sprite& sprite : frame) {
    if (!sprite.window.contains(point) || !sprite.extent.contains(sprite.transform.unapply(point))) continue;
    layers += (sprite.color == kBack ? "bB" : "fF")[sprite.solid ? 1 : 0];
  }
  return layers;
}

TEST(VisibleParts, LeavesOutOnlyWhatIsHiddenOrClear) {
  const Sprite back{.extent = kScreen, .window = kScreen, .color = kBack};
  const struct {
    const char* what;
    Sprite front;
    Vec2 point;
    const char* layers;
  } cases[] = {
      {"solid ink", centred(&kThirds), {-300, 0}, "F"},
      {"soft ink", centred(&kThirds), {0, 0}, "Bf"},
      {"no ink", centred(&kThirds), {300, 0}, "B"},
      {"mirrored", centred(&kThirds, {-1, 1}), {300, 0}, "F"},
      {"turned", centred(&kThirds, {1, 1}, 90), {0, -300}, "F"},
      {"a cell that the edge runs through", centred(nullptr, {0.97F, 1}), {-445, 0}, "B"},
      {"beside a slanted edge", centred(nullptr, {1, 1}, 45), {400, 400}, "B"},
      {"a stretched frame's middle", centred(&kFrame), {-310, 0}, "F"},
      {"a stretched frame's border", centred(&kFrame), {-370, 0}, "Bf"},
      {"faded", changed(centred(nullptr), [](Sprite& sprite) { sprite.opacity = 0.99F; }), {0, 0}, "Bf"},
      {"light", changed(centred(nullptr), [](Sprite& sprite) { sprite.additive = true; }), {0, 0}, "Bf"},
      {"a text", changed(centred(nullptr), [](Sprite& sprite) { sprite.text.emplace(); }), {0, 0}, "Bf"},
      {"masked", changed(centred(nullptr), [](Sprite& sprite) { sprite.window.right = 550; }), {15, 0}, "B"},
  };
  for (const auto& [what, front, point, layers] : cases) {
    EXPECT_EQ(layersAt(visibleParts({back, front}), point), layers) << what;
  }
}

TEST(VisibleParts, MotionBehindACoverIsNoReasonToDraw) {
  const Sprite cover{.extent = kScreen, .window = kScreen};
  EXPECT_EQ(visibleParts({centred(&kThirds, {0.1F, 0.1F}, 10), cover}), visibleParts({centred(&kThirds), cover}));
}

std::span<const Uint32> pixelsOf(const SurfaceHandle& surface) {
  return {static_cast<const Uint32*>(surface->pixels), static_cast<std::size_t>(surface->w) * surface->h};
}

TEST(BakedPictures, TheInkMapIsTrueOfEveryLevel) {
  PictureCatalog catalog(assetFolder() / "pictures");
  const Picture& picture = *catalog.find("cast/astronaut");
  for (std::size_t level = 0; level < picture.levels.size(); ++level) {
    const SurfaceHandle surface = decodePicture(picture, level);
    std::map<Ink, std::set<Uint32>> alphas;
    int at = 0;
    for (const Uint32 pixel : pixelsOf(surface)) {
      const auto [row, column] = std::div(at++, surface->w);
      const Vec2 share{(static_cast<float>(column) + 0.5F) / static_cast<float>(surface->w),
                       (static_cast<float>(row) + 0.5F) / static_cast<float>(surface->h)};
      alphas[picture.ink.within(Rect::around(share, {1e-4F, 1e-4F}))].insert(pixel >> 24U);
    }
    EXPECT_THAT(alphas[Ink::Clear], ElementsAreArray({0U})) << level;
    EXPECT_THAT(alphas[Ink::Solid], ElementsAreArray({255U})) << level;
  }
}

TEST(Painter, ALargePictureComesCoarseAtOnceAndSharpSoonAfter) {
  PictureCatalog catalog(assetFolder() / "pictures");
  const Picture& wall = *catalog.find("module/wall");
  const DrawList frame{{.picture = &wall, .extent = wall.bounds, .transform = {kScreen.centre()}, .window = kScreen}};
  const SurfaceHandle film = makeSurface(1080, 1920);
  const RendererHandle renderer(SDL_CreateSoftwareRenderer(film.get()));
  const auto shoot = [&](Painter& painter, const DrawList& sprites) {
    painter.paint(sprites, 0ms);
    SDL_RenderPresent(renderer.get());
    return std::hash<std::string_view>{}({static_cast<const char*>(film->pixels), pixelsOf(film).size_bytes()});
  };
  Painter exact(*renderer, Loading::Exact);
  const std::size_t empty = shoot(exact, {});
  const std::size_t sharp = shoot(exact, frame);

  Painter smooth(*renderer, Loading::Smooth);
  std::size_t shot = shoot(smooth, frame);
  EXPECT_THAT(shot, testing::Not(testing::AnyOf(empty, sharp)));
  for (int tries = 0; smooth.behind() && tries < 2000; ++tries) shot = shoot(smooth, frame);
  EXPECT_FALSE(smooth.behind());
  EXPECT_EQ(shot, sharp);
}

}  // namespace
}  // namespace perigee
