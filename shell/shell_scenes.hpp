// Registers the shell's scenes ("home", "menu-scene", "createForm-scene") and runs the game's entry step.
#pragma once

#include "shell/game.hpp"

namespace grib {

void registerShellScenes(Game& game);
// Once, when the application starts: status bar, splash, advertising banner.
void entryStep(Game& game);

}  // namespace grib
