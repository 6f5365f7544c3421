/*
 * Checks visibleParts, which reduces a draw list to what can be seen, and the Painter, which draws
 * such lists. The first tests build a back and a front sprite and read the result at one point
 * with layersAt. The Painter tests draw into a 1080 by 1920 surface with SDL's software renderer
 * and compare its pixels. Layers, sprites that carry a list of other sprites, go through both
 * halves: what they hide, and how they blend as one picture.
 */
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

// These two colours also serve as labels: layersAt calls a sprite back if it has this one and
// front if it has any other.
const Color kBack{1, 0, 0};
const Color kFront{0, 0, 1};

/// Solid on the left, soft in the middle and clear on the right.
const Picture kThirds{.bounds = Rect::around({}, {900, 900}), .ink = {3, "#+."}};
/// A frame with a soft border.
const Picture kFrame{.bounds = Rect::around({}, {300, 300}), .slice = 100, .ink = {3, "++++#++++"}};

// The extent is 900 by 900 whatever the picture's own bounds. From the middle, kThirds is thus
// solid from -450 to -150, soft up to 150 and clear beyond, while kFrame is stretched to three
// times its size.
Sprite centred(const Picture* picture, Vec2 scale = {1, 1}, float degrees = 0) {
  return {.picture = picture,
          .extent = Rect::around({}, {900, 900}),
          .transform = {kScreen.centre(), scale, degrees},
          .window = kScreen,
          .color = kFront};
}

/// The sprites drawn together, at that opacity and shrunk so about the middle of the screen.
Sprite layered(DrawList sprites, float opacity, float scale = 1) {
  // Needs at least one sprite. The reach is the union of their bounds on the screen, cut to the
  // screen below.
  Rect reach = sprites.front().transform.bounds(sprites.front().extent);
  for (const Sprite& sprite : sprites) {
    const Rect own = sprite.transform.bounds(sprite.extent);
    reach = reach.unite(own);
  }
  // The extent is in screen units, so scaling alone would pull the layer towards the corner at 0,
  // 0. The shift makes up for it: at scale 0.5, 540 * 0.5 + 270 is 540 again, and a point 300 left
  // of the middle lands 150 left of it.
  const Vec2 centre = kScreen.centre();
  return {.extent = reach.intersect(kScreen),
          .transform = {.origin = {centre.x * (1 - scale), centre.y * (1 - scale)}, .scale = {scale, scale}},
          .window = kScreen,
          .color = kFront,
          .opacity = opacity,
          .layer = std::move(sprites)};
}

// Works on a copy, so a case can alter one field in place. The lambdas must capture nothing to fit
// the function pointer.
Sprite changed(Sprite sprite, void (*change)(Sprite&)) {
  change(sprite);
  return sprite;
}

Sprite light(Color color) {
  Sprite sprite = centred(nullptr);
  sprite.additive = true;
  sprite.color = color;
  return sprite;
}

/// What is drawn at a point, in order: 'b' for the back and 'f' for the front, in capitals if without blending.
std::string layersAt(const DrawList& frame, Vec2 fromCentre) {
  const Vec2 point{kScreen.centre().x + fromCentre.x, kScreen.centre().y + fromCentre.y};
  std::string layers;
  for (const Sprite& sprite : frame) {
    // The point is taken back into the sprite's own space, so turned, mirrored and scaled sprites
    // are tested by their true outline, not by their bounds on the screen.
    if (!sprite.window.contains(point) || !sprite.extent.contains(sprite.transform.unapply(point))) continue;
    layers += (sprite.color == kBack ? "bB" : "fF")[sprite.solid ? 1 : 0];
  }
  return layers;
}

TEST(VisibleParts, LeavesOutOnlyWhatIsHiddenOrClear) {
  // Covers the whole screen. \"F\" alone therefore means that the back was left out under the
  // front, \"Bf\" that both are drawn, and \"B\" that the front adds nothing there.
  const Sprite back{.extent = kScreen, .window = kScreen, .color = kBack};
  // The numbers sit close to the limits. Scaled by 0.97, the square ends at 436.5, so -445 is just
  // outside. Turned by 45 degrees, it holds points with |x| + |y| up to about 636, so 400, 400 is
  // outside though within its bounds. The mask ends at 550, and 15 from the middle is 555. The
  // frame keeps its border 100 wide when stretched, so the border ends at -350, between the two
  // points tried.
  const struct {
    const char* what;
    // Opacity 0.99 already needs the back behind it, while 0.001 is under half a step of 255 and
    // is dropped. A light adds to what is there and so never hides the back.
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
      {"not yet faded in", changed(centred(nullptr), [](Sprite& sprite) { sprite.opacity = 0.001F; }), {0, 0}, "B"},
      {"a light without colour", light({0, 0, 0}), {0, 0}, "B"},
      {"a dim light", light({0, 0.01F, 0}), {0, 0}, "Bf"},
      {"a text", changed(centred(nullptr), [](Sprite& sprite) { sprite.text.emplace(); }), {0, 0}, "Bf"},
      {"masked", changed(centred(nullptr), [](Sprite& sprite) { sprite.window.right = 550; }), {15, 0}, "B"},
      {"a layer's solid ink", layered({centred(&kThirds)}, 1), {-300, 0}, "F"},
      {"a layer's clear ink", layered({centred(&kThirds)}, 1), {300, 0}, "B"},
      {"a fading layer", layered({centred(&kThirds)}, 0.5F), {-300, 0}, "Bf"},
      {"a layer before its fade", layered({centred(&kThirds)}, 0), {-300, 0}, "B"},
      {"a shrunk layer", layered({centred(&kThirds)}, 1, 0.5F), {-150, 0}, "F"},
      {"beside a shrunk layer", layered({centred(&kThirds)}, 1, 0.5F), {-300, 0}, "B"},
  };
  for (const auto& [what, front, point, layers] : cases) {
    EXPECT_EQ(layersAt(visibleParts({back, front}), point), layers) << what;
  }
}

TEST(VisibleParts, MotionBehindACoverIsNoReasonToDraw) {
  const Sprite cover{.extent = kScreen, .window = kScreen};
  // Equal lists mean that a sprite moving wholly behind the cover leaves no trace in the result.
  EXPECT_EQ(visibleParts({centred(&kThirds, {0.1F, 0.1F}, 10), cover}), visibleParts({centred(&kThirds), cover}));
}

TEST(VisibleParts, InsideALayerWhatItsOwnPanelHidesIsLeftOut) {
  // Reaches 300 from the middle. The picture behind it reaches 450, so its solid left third still
  // shows at -400 but not at the middle.
  const Sprite panel{.extent = Rect::around({}, {600, 600}), .transform = {kScreen.centre()}, .window = kScreen};
  const DrawList frame =
      visibleParts({layered({changed(centred(&kThirds), [](Sprite& sprite) { sprite.color = kBack; }), panel}, 0.5F)});
  ASSERT_FALSE(frame.empty());
  // The layer may come back as several parts, each of which must carry the same list of sprites.
  EXPECT_TRUE(std::ranges::all_of(frame, [&](const Sprite& part) { return part.layer == frame.front().layer; }));
  // Solid although the layer is at half opacity, since the fade applies to the finished layer and
  // not to the sprites in it.
  EXPECT_EQ(layersAt(frame.front().layer, {0, 0}), "F");
  EXPECT_EQ(layersAt(frame.front().layer, {-400, 0}), "B");
}

std::span<const Uint32> pixelsOf(const SurfaceHandle& surface) {
  // Treats the rows as lying end to end, so the surface needs four bytes a pixel and no padding.
  // The view is good only while the surface lives.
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
      // The middle of the pixel as a share of the picture: column 1 of 4 is at 0.375. Shares let
      // one ink map serve levels of different sizes.
      const Vec2 share{(static_cast<float>(column) + 0.5F) / static_cast<float>(surface->w),
                       (static_cast<float>(row) + 0.5F) / static_cast<float>(surface->h)};
      alphas[picture.ink.within(Rect::around(share, {1e-4F, 1e-4F}))].insert(pixel >> 24U);
    }
    // An exact match on the set, so it fails for a single stray alpha and also when a level has no
    // such pixel at all. Ink between the two may have whatever alpha it likes and is not checked.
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
  // Hashes the whole surface, so equal results stand for equal frames.
  const auto shoot = [&](Painter& painter, const DrawList& sprites) {
    painter.paint(sprites, 0ms);
    SDL_RenderPresent(renderer.get());
    return std::hash<std::string_view>{}({static_cast<const char*>(film->pixels), pixelsOf(film).size_bytes()});
  };
  // The exact painter goes first to give the two hashes that the smooth one is measured against:
  // nothing drawn, and the finished picture.
  Painter exact(*renderer, Loading::Exact);
  const std::size_t empty = shoot(exact, {});
  const std::size_t sharp = shoot(exact, frame);

  Painter smooth(*renderer, Loading::Smooth);
  std::size_t shot = shoot(smooth, frame);
  EXPECT_THAT(shot, testing::Not(testing::AnyOf(empty, sharp)));
  // Painting again is what lets the sharp picture in. The limit turns a painter that never catches
  // up into a failure instead of an endless loop.
  for (int tries = 0; smooth.behind() && tries < 2000; ++tries) shot = shoot(smooth, frame);
  EXPECT_FALSE(smooth.behind());
  EXPECT_EQ(shot, sharp);
}

/// A software renderer's picture, as the screenshots are drawn.
class Film {
 public:
  Film() : renderer_(SDL_CreateSoftwareRenderer(film_.get())), painter_(*renderer_, Loading::Exact) {}

  // Returns the painter so that a test can ask at once what the frame just drawn has cost.
  Painter& shoot(const DrawList& frame) {
    painter_.paint(frame, 0ms);
    SDL_RenderPresent(renderer_.get());
    return painter_;
  }

  // A copy, so the next frame does not change a picture kept for comparison.
  std::vector<Uint32> pixels() const { return {pixelsOf(film_).begin(), pixelsOf(film_).end()}; }

  // Pixels are found at y * width + x, with red in bits 16 to 23, green in 8 to 15 and blue in 0
  // to 7. The point must lie on the film.
  Color colourAt(Vec2 point) const {
    const Uint32 pixel =
        pixelsOf(film_)[static_cast<std::size_t>(point.y) * film_->w + static_cast<std::size_t>(point.x)];
    const auto share = [pixel](unsigned shift) { return static_cast<float>((pixel >> shift) & 0xFFU) / 255; };
    return {share(16), share(8), share(0)};
  }

 private:
  // Members are built in this order and destroyed in reverse: the renderer draws into the film and
  // the painter uses the renderer.
  SurfaceHandle film_ = makeSurface(1080, 1920);
  RendererHandle renderer_;
  Painter painter_;
};

void expectNear(const Color& colour, const Color& expected, const char* where) {
  constexpr float kRounding = 2.5F / 255;
  EXPECT_NEAR(colour.red, expected.red, kRounding) << where;
  EXPECT_NEAR(colour.green, expected.green, kRounding) << where;
  EXPECT_NEAR(colour.blue, expected.blue, kRounding) << where;
}

TEST(Painter, AFadingLayerIsBlendedOnceAsOnePicture) {
  const Color grey{0.2F, 0.2F, 0.2F};
  const Sprite backdrop{.extent = kScreen, .window = kScreen, .color = grey, .solid = true};
  const auto square = [](float x, Color color, float opacity) {
    return Sprite{.extent = Rect::around({}, {400, 400}),
                  .transform = {{540 + x, 960}},
                  .window = kScreen,
                  .color = color,
                  .opacity = opacity};
  };
  // The red square spans 240 to 640 and the blue one 440 to 840. Red alone ends at 0.6 * 0.5 = 0.3
  // coverage. In the overlap blue hides red before the fade, leaving 0.2 * 0.5 = 0.1 red; fading
  // each square by itself would leave 0.22.
  DrawList inside{square(-100, {1, 0, 0}, 0.6F), square(100, {0, 0, 1}, 1)};
  Film film;
  const double once = film.shoot({backdrop, layered(inside, 0.5F)}).screensBlended();
  // As one picture: where the squares overlap, the red one behind does not show through.
  expectNear(film.colourAt({340, 960}), {0.2F * 0.7F + 0.3F, 0.14F, 0.14F}, "the soft square alone");
  expectNear(film.colourAt({540, 960}), {0.1F, 0.1F, 0.6F}, "where they overlap");
  expectNear(film.colourAt({740, 960}), {0.1F, 0.1F, 0.6F}, "the solid square alone");
  expectNear(film.colourAt({100, 100}), grey, "beside them");

  // The two squares together are 600 wide and 400 high. The solid backdrop is not blended and adds
  // nothing.
  const double layerArea = 600.0 * 400 / (kScreen.width() * kScreen.height());
  EXPECT_GT(once, layerArea) << "its pieces are blended into its texture first";
  // Only the opacity differs from the last frame, so the texture is used again and the layer costs
  // one blend of its area.
  EXPECT_DOUBLE_EQ(film.shoot({backdrop, layered(inside, 0.7F)}).screensBlended(), layerArea);
  inside[1].color = {0, 1, 0};
  EXPECT_DOUBLE_EQ(film.shoot({backdrop, layered(inside, 0.7F)}).screensBlended(), once)
      << "its texture is drawn again when its sprites change";
}

TEST(Painter, AtFullOpacityALayerIsThePictureOfItsSprites) {
  PictureCatalog catalog(assetFolder() / "pictures");
  const Picture& wall = *catalog.find("module/wall");
  const Picture& panel = *catalog.find("ui/panel");
  const Picture& astronaut = *catalog.find("cast/astronaut");
  const Sprite backdrop{.picture = &wall, .extent = wall.bounds, .transform = {kScreen.centre()}, .window = kScreen};
  // Fractions of a pixel, a turn and a narrower window make any shift between the texture and
  // direct drawing show up.
  const DrawList inside = visibleParts({
      {.picture = &panel, .extent = Rect::around({}, {900, 1100}), .transform = {{540.3F, 960.6F}}, .window = kScreen},
      {.picture = &astronaut,
       .extent = astronaut.bounds,
       .transform = {{500.7F, 900.2F}, {0.8F, 0.8F}, 12},
       .window = {100, 300, 900, 1500},
       .color = {1, 0.8F, 0.6F},
       .opacity = 0.9F},
  });
  DrawList pieces = inside;
  pieces.insert(pieces.begin(), backdrop);
  Film film;
  // The comma draws first and then copies the pixels.
  const std::vector<Uint32> expected = (film.shoot(pieces), film.pixels());
  const std::vector<Uint32> drawn = (film.shoot({backdrop, layered(inside, 1)}), film.pixels());
  int worst = 0;
  for (std::size_t at = 0; at < drawn.size(); ++at) {
    // Compares the three colour bytes and leaves the top one out.
    for (const unsigned shift : {0U, 8U, 16U}) {
      const auto channel = [shift](Uint32 pixel) { return static_cast<int>((pixel >> shift) & 0xFFU); };
      worst = std::max(worst, std::abs(channel(drawn[at]) - channel(expected[at])));
    }
  }
  EXPECT_LE(worst, 2) << "no more than the rounding of drawing into a texture first";
}

}  // namespace
}  // namespace perigee
