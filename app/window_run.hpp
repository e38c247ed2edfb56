// `gribbleton`: the game in a desktop window at 60 frames a second, with sound.
#pragma once

#include "app/app_options.hpp"

namespace grib {

int runWindow(const AppOptions& options);

}  // namespace grib
