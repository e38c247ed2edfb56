/*
 * Runs the window from SDL start to shutdown: pump drains events through handle into the engine,
 * and present shows the stage as it then stands. Touches go from window positions through the
 * Viewport to content units before routeTouch gets them. A successful open must come before any
 * touch, because it makes the AlertBox that handle dereferences. The DamageTracker decides which
 * rectangles present draws, and handle resets it when the window must be shown whole.
 */
#include "platform/sdl/game_window.hpp"

#include <SDL2/SDL.h>

#include "platform/sdl/input_map.hpp"

namespace grib {

GameWindow::GameWindow(std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts, MissingAssets& missing)
    : assetRoot_(std::move(assetRoot)), fonts_(std::move(fonts)), missing_(missing),
      stage_(std::make_unique<StageRenderer>(assetRoot_, fonts_, missing_)) {}

void GameWindow::prefetch(Engine& engine) {
  // Most screens open the window at twice the content size, where the "@2x" art shows.
  stage_->prefetch(*engine.stage().root, true);
}

GameWindow::~GameWindow() {
  // Released by hand because members are destroyed only after this body, when the video subsystem
  // has already been shut down.
  stage_.reset();
  if (frame_) SDL_FreeSurface(frame_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts subsystem starts, so this is called only if the matching start in open succeeded.
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::open(std::string& error, int width, int height) {
  // Drawing straight on the window's surface: no GL context to start.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL would otherwise make up mouse events from touches and touches from the mouse, and one tap
  // would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Keeps an X11 desktop's compositor running while the window is open.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  videoInit_ = true;
  // One missing dimension is enough for both to be chosen from the screen. If the usable bounds
  // cannot be read, initialWindowSize is given 0 x 0.
  if (width <= 0 || height <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    initialWindowSize(usable.w, usable.h, width, height);
  }
  window_ = SDL_CreateWindow("Gribbleton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  // Asked for here so that a window without a usable surface fails in open with a message; present
  // would just return.
  if (!SDL_GetWindowSurface(window_)) {
    error = SDL_GetError();
    return false;
  }
  // Desktop SDL turns text input on by itself; it is wanted only while a field has the focus.
  SDL_StopTextInput();
  alertBox_ = std::make_unique<AlertBox>(*fonts_);
  return true;
}

Viewport GameWindow::viewport() const {
  // Stands in until the window exists, so viewport can be called before open.
  int w = 640, h = 960;
  if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return fitContent(w, h);
}

// Outside the surface, or without one, the result is 0, the same value as a black pixel. Red 0x12,
// green 0x34 and blue 0x56 give 0x123456.
std::uint32_t GameWindow::pixel(int x, int y) const {
  SDL_Surface* s = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  Uint32 raw = 0;
  // Copies just the bytes one pixel has, as the window's format may use fewer than four.
  SDL_memcpy(&raw, p, s->format->BytesPerPixel);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  Uint8 r, g, b;
  SDL_GetRGB(raw, s->format, &r, &g, &b);
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}

// Compares with SDL's own state, so text input is started or stopped only when the focus has
// really changed it.
void GameWindow::syncTextInput_(Engine& engine) {
  const bool want = engine.focusedField() != nullptr;
  if (want && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool GameWindow::handle(Engine& engine, const SDL_Event& ev) {
  const Viewport vp = viewport();
  auto touchAt = [&](Phase phase, double px, double py) {
    double cx, cy;
    vp.toContent(px, py, cx, cy);
    routeTouch(engine, *alertBox_, phase, cx, cy);
  };
  switch (ev.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      // Uncovered or resized: the next frame is drawn and shown whole.
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        damage_.reset();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // One pointer at a time: a press is ignored while a finger is followed, and a finger while
      // the mouse is down, so the engine sees a single Began, Moved, Ended sequence.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || finger_ >= 0) break;
      mouseDown_ = true;
      touchAt(Phase::Began, ev.button.x, ev.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_ && ev.motion.which != SDL_TOUCH_MOUSEID) touchAt(Phase::Moved, ev.motion.x, ev.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      // Only a release whose press was accepted ends a touch; a press that was ignored leaves
      // mouseDown_ false.
      if (!mouseDown_ || ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) break;
      mouseDown_ = false;
      touchAt(Phase::Ended, ev.button.x, ev.button.y);
      break;
    case SDL_FINGERDOWN:
      if (finger_ >= 0 || mouseDown_) break;
      finger_ = static_cast<long long>(ev.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window, so 0.5 in a viewport 1280 wide
      // becomes 640.
      touchAt(Phase::Began, ev.tfinger.x * vp.width, ev.tfinger.y * vp.height);
      break;
    case SDL_FINGERMOTION:
      if (finger_ == static_cast<long long>(ev.tfinger.fingerId))
        touchAt(Phase::Moved, ev.tfinger.x * vp.width, ev.tfinger.y * vp.height);
      break;
    case SDL_FINGERUP:
      // Lifting another finger must not end the touch being followed.
      if (finger_ != static_cast<long long>(ev.tfinger.fingerId)) break;
      finger_ = -1;
      touchAt(Phase::Ended, ev.tfinger.x * vp.width, ev.tfinger.y * vp.height);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = ev.type == SDL_KEYDOWN;
      // Tested before the repeat check, so a held Backspace goes on deleting while other held keys
      // reach the engine once.
      if (down && ev.key.keysym.sym == SDLK_BACKSPACE && engine.focusedField()) {
        engine.backspace();
        break;
      }
      if (ev.key.repeat) break;
      const std::string name = gameKeyName(ev.key.keysym.sym);
      if (!name.empty()) engine.key(down ? "down" : "up", name);
      break;
    }
    case SDL_TEXTINPUT:
      if (engine.focusedField()) engine.typeText(ev.text.text);
      break;
    default: break;
  }
  return true;
}

bool GameWindow::pump(Engine& engine) {
  SDL_Event ev;
  // In the loop below handle stands left of the &&, so events queued after a quit are still
  // delivered and the false result sticks.
  bool open = true;
  while (SDL_PollEvent(&ev)) open = handle(engine, ev) && open;
  syncTextInput_(engine);
  return open;
}

void GameWindow::present(Engine& engine) {
  if (!window_ || !stage_) return;
  // The surface is made anew after a resize.
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const Viewport vp = fitContent(screen->w, screen->h);
  const Affine toPixels{vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY};
  // An alert lies over everything: opening or closing one redraws the whole frame.
  const Alert* alert = engine.alerts().top();
  // The alert's id is the extra value, with 0 for none, so replacing one alert by another also
  // redraws everything.
  const std::vector<SDL_Rect> rects = damage_.update(*engine.stage().root, toPixels, screen->w, screen->h,
                                                     alert ? static_cast<std::uint64_t>(alert->id) : 0);
  if (rects.empty()) return;
  // Direct drawing needs this exact pixel layout and memory that can be written without locking.
  // Any other surface gets its frame from frame_, which the blit converts.
  if (screen->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(screen)) {
    stage_->draw(engine, vp, screen, &rects);
  } else {
    if (frame_ && (frame_->w != screen->w || frame_->h != screen->h)) {
      SDL_FreeSurface(frame_);
      frame_ = nullptr;
      damage_.reset();
    }
    if (!frame_) frame_ = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888);
    if (!frame_) return;
    stage_->draw(engine, vp, frame_, &rects);
    // The rectangle is taken by value because SDL_BlitSurface writes the clipped result back into
    // it, and rects is still needed for the update below.
    for (SDL_Rect r : rects) SDL_BlitSurface(frame_, &r, screen, &r);
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace grib
