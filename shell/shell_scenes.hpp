// Registers the shell's scenes ("home", "menu-scene") and runs the game's entry step.
#pragma once

#include "shell/ads.hpp"
#include "shell/game.hpp"

namespace grib {

void registerShellScenes(Game& game);
// Once, when the application starts: status bar, splash, advertising banner.
void entryStep(Game& game);
// The banner's listener: logs what the advertising service says, nothing more.
void onAdEvent(Engine& engine, const AdEvent& event);

}  // namespace grib
