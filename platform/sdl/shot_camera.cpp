/*
 * Owns one software surface of the fitted viewport's size and has the stage renderer draw into it,
 * for saving or for reading single pixels.
 */
#include "platform/sdl/shot_camera.hpp"

#include <SDL2/SDL.h>

#include "platform/sdl/late_libraries.hpp"

namespace grib {

ShotCamera::ShotCamera(std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts, MissingAssets& missing,
                       int width, int height)
    : viewport_(fitContent(width, height)), stage_(std::move(assetRoot), std::move(fonts), missing) {
  // 32 bits without alpha, the layout that the renderer and pixel() both rely on. On failure
  // surface_ stays null, and draw() returns early for a null target.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, viewport_.width, viewport_.height, 32, SDL_PIXELFORMAT_RGB888);
}

ShotCamera::~ShotCamera() {
  if (surface_) SDL_FreeSurface(surface_);
}

void ShotCamera::render(Engine& engine) { stage_.draw(engine, viewport_, surface_); }

bool ShotCamera::save(Engine& engine, const std::filesystem::path& png) {
  if (!surface_) return false;
  render(engine);
  const ImageLibrary* img = imageLibrary();
  return img && img->SavePNG(surface_, png.c_str()) == 0;
}

std::uint32_t ShotCamera::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  // Drops the unused top byte.
  return row[x] & 0xFFFFFFu;
}

}  // namespace grib
