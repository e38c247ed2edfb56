// Draws the engine's display list, the focused text field's cursor and the open alert onto a surface.
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine.hpp"
#include "platform/sdl/alert_box.hpp"
#include "platform/sdl/content_viewport.hpp"
#include "platform/sdl/font_table.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/surface_painter.hpp"
#include "platform/sdl/text_cache.hpp"

struct SDL_Surface;

namespace grib {

class StageRenderer {
 public:
  // `assetRoot` holds the images; `fonts` the font files.
  StageRenderer(std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts, MissingAssets& missing);
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Clears `target` (an XRGB8888 surface of the viewport's size) and draws a whole frame on it; with
  // `regions`, only inside those pixel rectangles (none: nothing is drawn).
  void draw(Engine& engine, const Viewport& viewport, SDL_Surface* target,
            const std::vector<SDL_Rect>* regions = nullptr);
  // Decodes, on another thread, the art of everything on stage that is not hidden, faded out included.
  void prefetch(const Group& root, bool hiRes);
  const ImageCache& images() const { return images_; }
  const TextCache& texts() const { return texts_; }

  // Where a box lands in pixels: its unturned rectangle, its turn in degrees, mirrored or not.
  struct Placement {
    SDL_Rect rect{0, 0, 0, 0};
    double angle = 0;
    bool flip = false;
    bool visible = false;
  };

 private:
  struct Box {
    double l, t, r, b;
  };
  void drawGroup_(const Group& g, const Affine& parent, double alpha);
  void drawObject_(const DisplayObject& o, const Affine& world, double alpha);
  void drawImage_(const std::string& path, const DisplayObject& o, const Affine& world, double alpha, Color tint);
  void drawText_(const std::string& font, double size, const std::string& text, Color color, double left, double top,
                 const Affine& world, double alpha, int wrapWidth = 0);
  void drawArt_(const Art& art, bool opaque, const Box& box, const Placement& p, const Affine& world, double alpha,
                Color tint, bool additive);
  void fillBox_(const Box& box, const Affine& world, Color c, double alpha);
  void drawField_(const TextField& f, const Affine& world, double alpha);
  void drawAlert_(const Alert& a);

  std::shared_ptr<FontTable> fonts_;
  ImageCache images_;
  TextCache texts_;
  AlertBox alertBox_;
  Viewport vp_;
  Affine toPixels_;
  SurfacePainter* painter_ = nullptr;
};

}  // namespace grib
