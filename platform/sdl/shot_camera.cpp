#include "platform/sdl/shot_camera.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace grib {

ShotCamera::ShotCamera(std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts, MissingAssets& missing,
                       int width, int height)
    : viewport_(fitContent(width, height)) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, viewport_.width, viewport_.height, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) stage_ = std::make_unique<StageRenderer>(renderer_, std::move(assetRoot), std::move(fonts), missing);
}

ShotCamera::~ShotCamera() {
  stage_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void ShotCamera::render(Engine& engine) {
  if (!renderer_) return;
  stage_->draw(engine, viewport_);
  SDL_RenderFlush(renderer_);
}

bool ShotCamera::save(Engine& engine, const std::filesystem::path& png) {
  if (!renderer_) return false;
  render(engine);
  return IMG_SavePNG(surface_, png.c_str()) == 0;
}

std::uint32_t ShotCamera::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  return row[x] & 0xFFFFFFu;
}

}  // namespace grib
