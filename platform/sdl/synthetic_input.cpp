/*
 * Builds SDL events by hand and passes them straight to the window's handler, so mouse, finger,
 * key and text input skips SDL's event queue. The window id, timestamp and key modifiers are not
 * filled in, so a handler that starts to read one needs it set here. Resizing takes another way:
 * it asks SDL for the size, then pumps the window until its viewport agrees.
 */
#include "platform/sdl/synthetic_input.hpp"

#include <SDL2/SDL.h>

namespace grib::synthetic {

void mouse(GameWindow& window, Engine& engine, Mouse what, int x, int y) {
  SDL_Event ev{};
  if (what == Mouse::Move) {
    ev.type = SDL_MOUSEMOTION;
    ev.motion.x = x;
    ev.motion.y = y;
  } else {
    ev.type = what == Mouse::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = x;
    ev.button.y = y;
  }
  window.handle(engine, ev);
}

void finger(GameWindow& window, Engine& engine, Finger what, long long id, float fx, float fy) {
  SDL_Event ev{};
  ev.type = what == Finger::Down ? SDL_FINGERDOWN : what == Finger::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
  ev.tfinger.fingerId = id;
  ev.tfinger.x = fx;
  ev.tfinger.y = fy;
  window.handle(engine, ev);
}

void key(GameWindow& window, Engine& engine, DesktopKey which, bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  switch (which) {
    case DesktopKey::Escape: ev.key.keysym.sym = SDLK_ESCAPE; break;
    case DesktopKey::AcBack: ev.key.keysym.sym = SDLK_AC_BACK; break;
    case DesktopKey::F1: ev.key.keysym.sym = SDLK_F1; break;
    case DesktopKey::Menu: ev.key.keysym.sym = SDLK_MENU; break;
    case DesktopKey::Application: ev.key.keysym.sym = SDLK_APPLICATION; break;
    case DesktopKey::Backspace: ev.key.keysym.sym = SDLK_BACKSPACE; break;
    case DesktopKey::LetterA: ev.key.keysym.sym = SDLK_a; break;
  }
  window.handle(engine, ev);
}

void text(GameWindow& window, Engine& engine, const std::string& utf8) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  // The event holds a fixed 32-byte buffer, so at most 31 bytes of `utf8` get through; longer text
  // needs several calls.
  SDL_strlcpy(ev.text.text, utf8.c_str(), sizeof ev.text.text);
  window.handle(engine, ev);
}

bool textInputActive() { return SDL_IsTextInputActive() == SDL_TRUE; }

bool resize(GameWindow& window, Engine& engine, int w, int h) {
  SDL_SetWindowSize(window.window(), w, h);
  // The window system may apply a new size late or not at all, so this polls: 50 rounds of 10 ms,
  // plus the time spent pumping, before giving up.
  for (int i = 0; i < 50; ++i) {
    window.pump(engine);
    const Viewport vp = window.viewport();
    if (vp.width == w && vp.height == h) return true;
    SDL_Delay(10);
  }
  return false;
}

}  // namespace grib::synthetic
