/*
 * Paints a list of sprites onto the output, scaled to fit and centred. For each frame, paint()
 * works out the view, has changed layers drawn on the atlas, clears the screen and then paints the
 * sprites in list order, so later ones cover earlier ones. Each sprite goes through paintSprite(),
 * which sets the clip and picks the method for its kind. Drawing a layer uses that same path with
 * view_ and bound_ changed for the while, so these methods must take their place from those
 * members and not assume the screen.
 */
#include "platform/sdl/painter.h"

#include <utility>

#include "platform/sdl/pixels.h"

namespace perigee {
namespace {

SDL_BlendMode blendOf(const Sprite& sprite) {
  // Solid wins over additive: a sprite with both set replaces what is behind it.
  if (sprite.solid) return SDL_BLENDMODE_NONE;
  return sprite.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The cache gives one texture to all sprites that show the same thing, and SDL keeps these
// settings on the texture. All of them are therefore set before each use, or a sprite would
// inherit the tint of the one before.
SDL_Texture* dress(const TextureCache::Texture& texture, const Sprite& sprite) {
  SDL_Texture* handle = texture.handle.get();
  SDL_SetTextureColorMod(handle, toByte(sprite.color.red), toByte(sprite.color.green), toByte(sprite.color.blue));
  SDL_SetTextureAlphaMod(handle, toByte(sprite.opacity));
  SDL_SetTextureBlendMode(handle, blendOf(sprite));
  return handle;
}

/// The four edges of the three bands that a frame is cut into along one axis.
std::array<float, 4> bands(float from, float to, float border) {
  // Borders never overlap: with a border of 10 on a length of 12, each keeps 6 and the middle band
  // is empty.
  const float kept = std::min(border, (to - from) / 2);
  return {from, from + kept, to - kept, to};
}

}  // namespace

// The smaller ratio wins, so the whole screen shows and the spare room is split evenly. Were
// kScreen 100 by 200, an output of 300 by 400 would give a zoom of min(3, 2) = 2 and an origin of
// (50, 0).
Transform fitScreen(int width, int height) {
  const Vec2 output{static_cast<float>(width), static_cast<float>(height)};
  const float zoom = std::min(output.x / kScreen.width(), output.y / kScreen.height());
  return {.origin = {(output.x - kScreen.width() * zoom) / 2, (output.y - kScreen.height() * zoom) / 2},
          .scale = {zoom, zoom}};
}

void Painter::paint(const DrawList& frame, Milliseconds now) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  view_ = fitScreen(width, height);
  screenPixels_ = static_cast<double>(kScreen.width() * view_.scale.x * kScreen.height() * view_.scale.y);
  blendedPixels_ = 0;
  textures_.beginFrame(now);
  // Before the screen is begun, since they are drawn on a target of their own.
  drawLayers(frame);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
  SDL_RenderClear(&renderer_);
  for (const Sprite& sprite : frame) paintSprite(sprite);
}

// Textures in the cache are not render targets, so they stay. The shelf needs no reset here, as
// drawLayers() starts it anew when there are no layers.
void Painter::forget() {
  layers_.clear();
  atlas_.reset();
}

void Painter::paintSprite(const Sprite& sprite) {
  clip_ = toPixels(view_.bounds(sprite.window));
  // While a layer is drawn on the atlas, this keeps its sprites from spilling onto its neighbours
  // there.
  if (bound_) SDL_IntersectRect(&clip_, &*bound_, &clip_);
  if (SDL_RectEmpty(&clip_) == SDL_TRUE) return;
  SDL_RenderSetClipRect(&renderer_, &clip_);
  const Transform transform = view_.nest(sprite.transform);
  if (!sprite.layer.empty()) {
    paintLayer(sprite, transform);
  } else if (sprite.picture != nullptr) {
    paintPicture(sprite, transform);
  } else if (sprite.text) {
    paintText(sprite, transform);
  } else {
    paintFill(sprite, transform);
  }
}

void Painter::paintPicture(const Sprite& sprite, const Transform& transform) {
  const Picture& picture = *sprite.picture;
  const Rect& extent = sprite.extent;
  const bool framed = picture.slice > 0;
  // The zoom is in output pixels for each unit of the picture: 100 units stretched over an extent
  // of 200 at a scale of 1.5 need 3. A framed picture keeps its border at its own size however
  // large the extent is, so only the scale counts.
  const float across = std::abs(transform.scale.x) * (framed ? 1 : extent.width() / picture.bounds.width());
  const float down = std::abs(transform.scale.y) * (framed ? 1 : extent.height() / picture.bounds.height());
  const auto& texture = textures_.of(picture, std::max(across, down));
  SDL_Texture* handle = dress(texture, sprite);
  if (!framed) return copy(handle, nullptr, extent, transform, /*snap=*/false);

  // The slice is in the picture's units and has to become texels: 10 units of a picture 100 wide,
  // in a texture 200 wide, are 20.
  const float border = picture.slice * static_cast<float>(texture.width) / picture.bounds.width();
  const auto sourceX = bands(0, static_cast<float>(texture.width), border);
  const auto sourceY = bands(0, static_cast<float>(texture.height), border);
  const auto x = bands(extent.left, extent.right, picture.slice);
  const auto y = bands(extent.top, extent.bottom, picture.slice);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      SDL_Rect source = toPixels({sourceX[column], sourceY[row], sourceX[column + 1], sourceY[row + 1]});
      // At a coarse level a band can round to nothing, yet its part of the extent still has to be
      // filled.
      source.w = std::max(source.w, 1);
      source.h = std::max(source.h, 1);
      copy(handle, &source, {x[column], y[row], x[column + 1], y[row + 1]}, transform, /*snap=*/true);
    }
  }
}

void Painter::paintText(const Sprite& sprite, const Transform& transform) {
  const float zoom = view_.scale.x;
  const auto& texture = textures_.of(*sprite.text, zoom);
  // The text was set at this zoom, so dividing by it gives back screen units, and copy() then
  // shows it at one texel to a pixel unless the sprite has a scale of its own.
  const Vec2 size{static_cast<float>(texture.width) / zoom, static_cast<float>(texture.height) / zoom};
  const float spare = (sprite.extent.width() - size.x) / 2;
  const Align align = sprite.text->align;
  // The shift moves the centre of the text. In an extent 200 wide around the origin, text 120 wide
  // has 40 to spare, so aligned left it is centred on -40 and begins at -100.
  const float shift = align == Align::Centre ? 0 : align == Align::Left ? -spare : spare;
  copy(dress(texture, sprite), nullptr, Rect::around({shift, 0}, size), transform, /*snap=*/true);
}

void Painter::paintFill(const Sprite& sprite, const Transform& transform) {
  const SDL_Color color{toByte(sprite.color.red), toByte(sprite.color.green), toByte(sprite.color.blue),
                        toByte(sprite.opacity)};
  SDL_SetRenderDrawBlendMode(&renderer_, blendOf(sprite));
  if (!sprite.solid) countBlended(transform.bounds(sprite.extent));
  const Rect& extent = sprite.extent;
  // Upright fills are rounded to whole pixels, so neighbours meet without a seam. Turned ones
  // cannot be, and go out as two triangles.
  if (transform.degrees == 0) {
    const SDL_Rect area = toPixels(transform.bounds(extent));
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    if (SDL_RectEmpty(&area) == SDL_FALSE) SDL_RenderFillRect(&renderer_, &area);
    return;
  }
  const auto corner = [&](float x, float y) {
    const Vec2 point = transform.apply({x, y});
    return SDL_Vertex{.position = {point.x, point.y}, .color = color};
  };
  const SDL_Vertex corners[] = {corner(extent.left, extent.top), corner(extent.right, extent.top),
                                corner(extent.right, extent.bottom), corner(extent.left, extent.bottom)};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer_, nullptr, corners, std::size(corners), kTriangles, std::size(kTriangles));
}

void Painter::countBlended(const Rect& area) {
  // Relies on clip_ as paintSprite() left it, so that hidden parts are not counted.
  const Rect seen = area.intersect(fromPixels(clip_));
  if (!seen.empty()) blendedPixels_ += static_cast<double>(seen.width() * seen.height());
}

void Painter::copy(SDL_Texture* texture, const SDL_Rect* source, const Rect& extent, const Transform& transform,
                   bool snap) {
  // The turn is left out here, because SDL applies it itself, about the pivot.
  Rect area = Transform{transform.origin, transform.scale}.bounds(extent);
  if (snap && transform.degrees == 0) area = snapped(area);
  if (area.width() < 1 || area.height() < 1) return;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &blend);
  if (blend != SDL_BLENDMODE_NONE) countBlended(transform.degrees == 0 ? area : transform.bounds(extent));
  const SDL_FRect target{area.left, area.top, area.width(), area.height()};
  // SDL measures the pivot from the target's top left corner, and this puts it on the sprite's
  // origin.
  const SDL_FPoint pivot{transform.origin.x - area.left, transform.origin.y - area.top};
  const int flip = (transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(&renderer_, texture, source, &target, transform.degrees, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace perigee
