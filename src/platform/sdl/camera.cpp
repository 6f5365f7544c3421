/*
 * Checks the game's screen without a window: one function paints the engine's current draw list
 * into a memory surface and saves it, the other tests captions against the typesetter in each
 * language.
 */
#include "platform/sdl/camera.h"

#include <SDL_image.h>

#include <set>

#include "platform/sdl/painter.h"

namespace perigee {

void saveScreenshot(Engine& engine, const std::filesystem::path& file) {
  const SurfaceHandle film = makeSurface(static_cast<int>(kScreen.width()), static_cast<int>(kScreen.height()));
  const RendererHandle renderer(required(SDL_CreateSoftwareRenderer(film.get()), "cannot draw"));
  Painter painter(*renderer, Loading::Exact);
  painter.paint(engine.drawList(), engine.now());
  // Drawing may still be queued in the renderer; this carries it out before the film's pixels are
  // read.
  SDL_RenderPresent(renderer.get());
  // RGB24 has no alpha channel, so whatever alpha the painting left cannot make the PNG
  // see-through.
  const SurfaceHandle opaque(required(SDL_ConvertSurfaceFormat(film.get(), SDL_PIXELFORMAT_RGB24, 0), "cannot draw"));
  if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
  }
}

std::vector<std::string> findMisfits(Engine& engine) {
  Typesetter typesetter;
  // A set, so objects that share a caption give one line, and the lines come out sorted.
  std::set<std::string> misfits;
  const auto check = [&](const SceneObject& object) {
    if (!object.caption) return;
    for (const LanguagePack& language : engine.localization().languages()) {
      const TextBlock text = textOf(*object.caption, language);
      const std::string name =
          (object.caption->key.empty() ? text.words : object.caption->key) + " in " + language.name;
      if (!typesetter.fits(text)) misfits.insert(name + " overflows its box");
      if (!typesetter.hasGlyphs(text)) misfits.insert(name + " lacks a glyph");
    }
  };
  engine.scene().content().root->forEach(check);
  engine.overlay().content().root->forEach(check);
  return {misfits.begin(), misfits.end()};
}

}  // namespace perigee
