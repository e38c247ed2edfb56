// Renders frames off screen into a surface in software, and saves them as PNG files.
// Needs no window and no video driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/engine.hpp"
#include "platform/sdl/content_viewport.hpp"
#include "platform/sdl/stage_renderer.hpp"

struct SDL_Surface;

namespace grib {

class ShotCamera {
 public:
  ShotCamera(std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts, MissingAssets& missing,
             int width = 640, int height = 960);
  ~ShotCamera();
  ShotCamera(const ShotCamera&) = delete;
  ShotCamera& operator=(const ShotCamera&) = delete;

  bool ok() const { return surface_ != nullptr; }
  // Draws the engine's current frame into the surface.
  void render(Engine& engine);
  // Renders and writes a PNG; false when it could not be written.
  bool save(Engine& engine, const std::filesystem::path& png);

  // The pixel last rendered at (x, y) as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const;
  const Viewport& viewport() const { return viewport_; }
  SDL_Surface* surface() const { return surface_; }
  const StageRenderer& stageRenderer() const { return stage_; }

 private:
  Viewport viewport_;
  SDL_Surface* surface_ = nullptr;
  StageRenderer stage_;
};

}  // namespace grib
