// PNG files without SDL in the caller: writing flat or pixel-by-pixel art, and reading a file's size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace grib {

// `argb` holds w * h pixels as 0xAARRGGBB, row by row. False when the file could not be written.
bool savePng(const std::filesystem::path& file, int w, int h, const std::vector<std::uint32_t>& argb);
// False when the file does not decode.
bool pngSize(const std::filesystem::path& file, int& w, int& h);

}  // namespace grib
