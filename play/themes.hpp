// The theme table: one constant row per board, in the order the boards unlock.
#pragma once

#include <string>
#include <vector>

#include "play/theme_profile.hpp"

namespace grib {

// classic, cool, egypt, moonlight, halloween.
const std::vector<ThemeProfile>& themeTable();
// The row whose themeScene is `scene`, or nullptr.
const ThemeProfile* themeForScene(const std::string& scene);

}  // namespace grib
