/*
 * Maps SDL key codes to the game's key names; GameWindow::handle drops keys without one.
 */
#include "platform/sdl/input_map.hpp"

#include <SDL2/SDL_keycode.h>

namespace grib {

std::string gameKeyName(int keycode) {
  switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "back";
    case SDLK_F1:
    case SDLK_MENU:
    case SDLK_APPLICATION: return "menu";
    default: return {};
  }
}

}  // namespace grib
