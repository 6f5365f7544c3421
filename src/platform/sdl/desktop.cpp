/*
 * Wraps SDL's questions to the desktop; a missing folder throws, while a missing language gives an
 * empty tag and an unopened address only a message.
 */
#include "platform/sdl/desktop.h"

#include <iostream>

#include "platform/sdl/handles.h"

namespace perigee {

std::filesystem::path assetFolder() {
  const Handle<char, SDL_free> folder(required(SDL_GetBasePath(), "cannot find the program's folder"));
  return std::filesystem::path(folder.get()) / "assets";
}

std::filesystem::path userDataFolder(const std::string& game) {
  const Handle<char, SDL_free> folder(required(SDL_GetPrefPath("", game.c_str()), "cannot make the save folder"));
  return folder.get();
}

std::string deviceLanguageTag() {
  // SDL returns the whole list as one allocation, so freeing its first entry frees them all. An
  // entry without a language marks the end.
  const Handle<SDL_Locale, SDL_free> first(SDL_GetPreferredLocales());
  if (!first || first->language == nullptr) return {};
  return first->country == nullptr ? first->language : std::string(first->language) + '-' + first->country;
}

void openInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) std::cerr << "Could not open " << address << ": " << SDL_GetError() << '\n';
}

}  // namespace perigee
