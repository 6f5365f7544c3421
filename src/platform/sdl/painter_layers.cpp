#include <algorithm>
#include <utility>

#include "platform/sdl/painter.h"
#include "platform/sdl/pixels.h"

// The painter's layers: sprites drawn together on an atlas, and from there shown as one picture.

namespace perigee {
namespace {

/// Over what is behind, for colours that are multiplied by their alpha already.
const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

/// For a renderer that cannot blend premultiplied colours.
void divideByAlpha(SDL_Surface& surface) {
  auto* const pixels = static_cast<Uint32*>(surface.pixels);
  for (std::size_t at = 0; at < static_cast<std::size_t>(surface.w) * surface.h; ++at) {
    const Uint32 alpha = pixels[at] >> 24U;
    if (alpha == 0 || alpha == 255) continue;
    const auto divided = [&](unsigned shift) {
      return std::min(255U, (((pixels[at] >> shift) & 0xFFU) * 255 + alpha / 2) / alpha) << shift;
    };
    pixels[at] = (alpha << 24U) | divided(16) | divided(8) | divided(0);
  }
}

/// The pixels that painting a layer's sprites one by one would take, at rest.
float apartCost(const Sprite& layer) {
  float area = 0;
  for (const Sprite& part : layer.layer) {
    const Rect seen = part.transform.bounds(part.extent).intersect(part.window);
    if (!seen.empty()) area += seen.width() * seen.height();
  }
  return area;
}

}  // namespace

void Painter::paintLayer(const Sprite& sprite, const Transform& transform) {
  const Layer* layer = layerOf(sprite);
  if (layer == nullptr) return;
  if (SDL_RectEmpty(&layer->place) == SDL_TRUE) return paintApart(sprite);
  SDL_Texture* handle = layer->texture ? layer->texture.get() : atlas_.get();
  const Uint8 opacity = toByte(sprite.opacity);
  const Uint8 shade = layer->texture ? SDL_ALPHA_OPAQUE : opacity;
  SDL_SetTextureColorMod(handle, shade, shade, shade);
  SDL_SetTextureAlphaMod(handle, opacity);
  if (sprite.solid) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
  } else {
    SDL_SetTextureBlendMode(handle, layer->texture ? SDL_BLENDMODE_BLEND : kPremultiplied);
  }
  const SDL_Rect own{0, 0, layer->place.w, layer->place.h};
  copy(handle, layer->texture ? &own : &layer->place, view_.boundsBefore(fromPixels(layer->area)), transform,
       /*snap=*/true);
}

void Painter::paintApart(const Sprite& layer) {
  for (Sprite part : layer.layer) {
    part.transform = layer.transform.nest(part.transform);
    part.window = layer.transform.bounds(part.window).intersect(layer.window);
    part.opacity *= layer.opacity;
    part.solid = false;
    paintSprite(part);
  }
}

void Painter::drawLayers(const DrawList& frame) {
  for (Layer& layer : layers_) layer.used = false;
  std::vector<const Sprite*> changed;
  const auto isNew = [&changed](const Sprite& sprite) {
    return std::ranges::none_of(changed, [&sprite](const Sprite* other) { return other->layer == sprite.layer; });
  };
  for (const Sprite& sprite : frame) {
    if (!sprite.layer.empty() && layerOf(sprite) == nullptr && isNew(sprite)) changed.push_back(&sprite);
  }
  std::erase_if(layers_, [](const Layer& layer) { return !layer.used; });
  // Kept between fades: the renderer would keep the memory of one let go anyway, for its next target of that size.
  if (layers_.empty()) shelf_ = {};
  int atlasWidth = 0;
  int atlasHeight = 0;
  if (atlas_) SDL_QueryTexture(atlas_.get(), nullptr, nullptr, &atlasWidth, &atlasHeight);
  const SDL_Point size = atlasSize();
  const bool resized = !changed.empty() && std::pair(atlasWidth, atlasHeight) != std::pair(size.x, size.y);
  if (resized) openAtlas(size);
  SDL_Rect shelf = shelf_;
  const bool fit = std::ranges::all_of(changed, [&](const Sprite* sprite) {
    const SDL_Rect area = toPixels(view_.bounds(sprite->extent));
    const SDL_Rect place = shelve(shelf, area.w, area.h);
    return SDL_RectEmpty(&area) == SDL_TRUE || SDL_RectEmpty(&place) == SDL_FALSE;
  });
  if (resized || !fit) {
    // A new atlas, or a full one: all of this frame's layers are drawn again from its top left.
    layers_.clear();
    shelf_ = {};
    changed.clear();
    for (const Sprite& sprite : frame) {
      if (!sprite.layer.empty() && isNew(sprite)) changed.push_back(&sprite);
    }
    // A close-up that fills the screen may fade beside a bubble that fades too. The one that would cost the most to
    // paint apart, piece by piece, goes on the atlas first.
    std::ranges::stable_sort(changed, std::greater{}, [](const Sprite* sprite) { return apartCost(*sprite); });
  }
  for (const Sprite* sprite : changed) {
    if (layerOf(*sprite) == nullptr) drawLayer(*sprite);
  }
}

Painter::Layer* Painter::layerOf(const Sprite& sprite) {
  for (Layer& layer : layers_) {
    // One drawn this frame serves its other parts, even if it was drawn with stand-ins.
    if ((layer.sharp || layer.used) && layer.view == view_ && layer.sprites == sprite.layer) {
      layer.used = true;
      return &layer;
    }
  }
  return nullptr;
}

SDL_Point Painter::atlasSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return size;
}

void Painter::openAtlas(SDL_Point size) {
  atlas_ = makeCanvas(size.x, size.y);
  premultiplied_ = SDL_SetTextureBlendMode(atlas_.get(), kPremultiplied) == 0;
}

TextureHandle Painter::makeCanvas(int width, int height) {
  TextureHandle canvas(
      required(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
               "cannot make a canvas"));
  SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);
  return canvas;
}

SDL_Rect Painter::shelve(SDL_Rect& shelf, int width, int height) const {
  int atlasWidth = 0;
  int atlasHeight = 0;
  SDL_QueryTexture(atlas_.get(), nullptr, nullptr, &atlasWidth, &atlasHeight);
  if (shelf.x + width > atlasWidth) shelf = {0, shelf.y + shelf.h, 0, 0};
  if (width > atlasWidth || shelf.y + height > atlasHeight) return {};
  const SDL_Rect place{shelf.x, shelf.y, width, height};
  shelf.x += width;
  shelf.h = std::max(shelf.h, height);
  return place;
}

void Painter::drawLayer(const Sprite& sprite) {
  const SDL_Rect area = toPixels(view_.bounds(sprite.extent));
  if (SDL_RectEmpty(&area) == SDL_TRUE) return;
  if (!atlas_) openAtlas(atlasSize());
  Layer& layer = layers_.emplace_back(
      Layer{.sprites = sprite.layer, .view = view_, .area = area, .place = shelve(shelf_, area.w, area.h)});
  // One that does not fit is painted apart, as its pieces.
  if (SDL_RectEmpty(&layer.place) == SDL_TRUE) return;

  SDL_SetRenderTarget(&renderer_, atlas_.get());
  bound_ = layer.place;
  SDL_RenderSetClipRect(&renderer_, &layer.place);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  SDL_RenderFillRect(&renderer_, &layer.place);
  const Transform screen =
      std::exchange(view_, {.origin = {view_.origin.x + static_cast<float>(layer.place.x - area.x),
                                       view_.origin.y + static_cast<float>(layer.place.y - area.y)},
                            .scale = view_.scale});
  const int standIns = textures_.standIns();
  for (const Sprite& part : sprite.layer) paintSprite(part);
  view_ = screen;
  bound_.reset();
  layer.sharp = textures_.standIns() == standIns;
  if (!premultiplied_) {
    const SurfaceHandle pixels = makeSurface(area.w, area.h);
    SDL_RenderReadPixels(&renderer_, &layer.place, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch);
    divideByAlpha(*pixels);
    layer.texture.reset(required(SDL_CreateTextureFromSurface(&renderer_, pixels.get()), "cannot make a layer"));
    SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeLinear);
  }
  SDL_SetRenderTarget(&renderer_, nullptr);
}

}  // namespace perigee
