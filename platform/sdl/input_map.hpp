// Which of the game's key names a desktop key stands for.
#pragma once

#include <string>

namespace grib {

// "back" for Escape and a device's back key, "menu" for F1 and the Menu/Application key, else "".
// `keycode` is an SDL_Keycode.
std::string gameKeyName(int keycode);

}  // namespace grib
