// bare_window WIDTH HEIGHT
// The yardstick: a window that draws one opaque, filtered texture over its whole area, and nothing else.

#include <SDL.h>

#include <iostream>

#include "gauges.h"

int main(int argc, char* argv[]) {
  constexpr int kFrames = 500;
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  // Text that is no number makes std::stoi throw, and nothing here catches it.
  const int width = std::stoi(argv[1]);
  const int height = std::stoi(argv[2]);
  SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  // SDL returns null for a null window or renderer, so this one test also covers a failure of the
  // two calls before it.
  if (texture == nullptr) return EXIT_FAILURE;
  SDL_ShowWindow(window);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The pitch is in bytes: a width of 800 gives 800 * 4 = 3200. The temporary vector lives until
  // the call has returned.
  SDL_UpdateTexture(texture, nullptr, std::vector<Uint32>(static_cast<std::size_t>(width) * height, 0xFF1B2140).data(),
                    width * static_cast<int>(sizeof(Uint32)));

  perigee::Stopwatch frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    // A lap runs from here until SDL_RenderPresent returns, so the window's set-up is left out.
    frames.restart();
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    frames.lap();
  }
  std::cout << perigee::Json{{"frames", frames.summary()}, {"peak", perigee::residentMiB("VmHWM:")}} << '\n';
  SDL_Quit();
  return EXIT_SUCCESS;
}
