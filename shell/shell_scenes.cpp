#include "shell/shell_scenes.hpp"

namespace grib {

// The menu issue fills these in.
void registerShellScenes(Game&) {}
void entryStep(Game&) {}

}  // namespace grib
