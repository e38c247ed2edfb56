// Input as a desktop would send it, handed to a window's event handling: for window tests and tools.
#pragma once

#include <string>

#include "platform/engine.hpp"
#include "platform/sdl/game_window.hpp"

namespace grib::synthetic {

enum class Mouse { Down, Move, Up };
enum class Finger { Down, Move, Up };
enum class DesktopKey { Escape, AcBack, F1, Menu, Application, Backspace, LetterA };

// Window pixels.
void mouse(GameWindow& window, Engine& engine, Mouse what, int x, int y);
// `fx`, `fy` are fractions of the window, as touch screens report them.
void finger(GameWindow& window, Engine& engine, Finger what, long long id, float fx, float fy);
void key(GameWindow& window, Engine& engine, DesktopKey which, bool down);
void text(GameWindow& window, Engine& engine, const std::string& utf8);

bool textInputActive();
// Asks for a new window size and pumps events until the window reports it (at most ~0.5 s).
bool resize(GameWindow& window, Engine& engine, int w, int h);

}  // namespace grib::synthetic
