// `gribbleton --headless`: the game on the recording backend and a virtual clock, driven by a script.
#pragma once

#include "app/app_options.hpp"

namespace grib {

int runHeadless(const AppOptions& options);

}  // namespace grib
