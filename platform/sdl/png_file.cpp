/*
 * Goes through a temporary SDL surface in both directions, with the image library fetched on
 * demand; without that library both functions return false.
 */
#include "platform/sdl/png_file.hpp"

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/sdl/late_libraries.hpp"

namespace grib {

bool savePng(const std::filesystem::path& file, int w, int h, const std::vector<std::uint32_t>& argb) {
  // The count is compared in size_t, so a large w * h does not overflow int.
  if (w <= 0 || h <= 0 || argb.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  for (int y = 0; y < h; ++y) {
    // Row by row, because the surface's pitch may be wider than w * 4 bytes.
    std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, argb.data() + static_cast<std::size_t>(y) * w,
                static_cast<std::size_t>(w) * 4);
  }
  const ImageLibrary* img = imageLibrary();
  const bool ok = img && img->SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool pngSize(const std::filesystem::path& file, int& w, int& h) {
  const ImageLibrary* img = imageLibrary();
  SDL_Surface* s = img ? img->Load(file.c_str()) : nullptr;
  if (!s) return false;
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  return true;
}

}  // namespace grib
