// Preloaded into a program, this ends it at its first frame and prints when that was. So the launch that is timed is
// that of the very program that players start.

#include <SDL.h>
#include <dlfcn.h>

#include <iostream>

#include "gauges.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  std::cout << std::fixed << perigee::wallClock() << std::endl;
  std::_Exit(EXIT_SUCCESS);
}
