// The desktop window: frames drawn in software straight onto the window's surface (no renderer, no GL
// context), the content zoomed to fill it, and the player's mouse, fingers and keys turned into engine input.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/sdl/alert_box.hpp"
#include "platform/sdl/content_viewport.hpp"
#include "platform/sdl/damage_tracker.hpp"
#include "platform/sdl/stage_renderer.hpp"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace grib {

class GameWindow {
 public:
  GameWindow(std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts, MissingAssets& missing);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window at `width` x `height`, or at the size that fits the screen when 0. False with `error` set.
  bool open(std::string& error, int width = 0, int height = 0);
  // Starts decoding the art now on stage while the window opens (call it before open).
  void prefetch(Engine& engine);
  // Hands every pending event to the engine; false once the window has been closed.
  bool pump(Engine& engine);
  // Handles one event (the pump's work; tests feed their own).
  bool handle(Engine& engine, const SDL_Event& ev);
  // Draws what changed since the last frame and shows it; a frame where nothing changed costs no drawing.
  void present(Engine& engine);
  Viewport viewport() const;
  SDL_Window* window() const { return window_; }
  // The last frame as shown, 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const;

 private:
  void syncTextInput_(Engine& engine);

  std::filesystem::path assetRoot_;
  std::shared_ptr<FontTable> fonts_;
  MissingAssets& missing_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<StageRenderer> stage_;
  // Where frames are drawn when the window's own surface is not XRGB8888.
  SDL_Surface* frame_ = nullptr;
  DamageTracker damage_;
  std::unique_ptr<AlertBox> alertBox_;
  bool mouseDown_ = false;
  long long finger_ = -1;  // the one finger followed, -1 none
  bool videoInit_ = false;
};

}  // namespace grib
