/*
 * Passes non-empty links to SDL_OpenURL and ignores its result.
 */
#include "platform/sdl/sdl_system.hpp"

#include <SDL2/SDL.h>

namespace grib {

void SdlSystem::openUrl(const std::string& url) {
  if (url.empty()) return;
  SDL_OpenURL(url.c_str());
}

}  // namespace grib
