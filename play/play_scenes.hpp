// Registers the five boards' play scenes, one per row of the theme table.
#pragma once

#include "shell/game.hpp"

namespace grib {

void registerPlayScenes(Game& game);

}  // namespace grib
