#include "play/play_scenes.hpp"

namespace grib {

void registerPlayScenes(Game&) {}

}  // namespace grib
