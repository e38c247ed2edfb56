// Draws the engine's display list, the focused text field's cursor and the open alert into one SDL renderer.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine.hpp"
#include "platform/sdl/alert_box.hpp"
#include "platform/sdl/content_viewport.hpp"
#include "platform/sdl/font_table.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/text_cache.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace grib {

class StageRenderer {
 public:
  // `assetRoot` holds the images; the renderer and `fonts` must outlive this.
  StageRenderer(SDL_Renderer* renderer, std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts,
                MissingAssets& missing);

  // Clears and draws a whole frame (it does not present it).
  void draw(Engine& engine, const Viewport& viewport);
  const ImageCache& images() const { return images_; }
  const TextCache& texts() const { return texts_; }

 private:
  void drawGroup_(const Group& g, const Affine& parent, double alpha);
  void drawObject_(const DisplayObject& o, const Affine& world, double alpha);
  void drawImage_(const std::string& path, const DisplayObject& o, const Affine& world, double alpha, Color tint);
  void drawText_(const std::string& font, double size, const std::string& text, Color color, double left, double top,
                 const Affine& world, double alpha, int wrapWidth = 0);
  void drawTexture_(SDL_Texture* tex, bool opaque, double l, double t, double r, double b, const Affine& world,
                    double alpha, Color tint, bool additive);
  void fillBox_(double l, double t, double r, double b, const Affine& world, Color c, double alpha);
  void drawField_(const TextField& f, const Affine& world, double alpha);
  void drawAlert_(const Alert& a);

  SDL_Renderer* renderer_;
  std::shared_ptr<FontTable> fonts_;
  ImageCache images_;
  TextCache texts_;
  AlertBox alertBox_;
  Viewport vp_;
  Affine toPixels_;
};

}  // namespace grib
