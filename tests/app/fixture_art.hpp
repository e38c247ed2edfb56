// Small art made on the spot for rendering tests: flat-colour PNGs in a fresh folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/font_table.hpp"
#include "platform/sdl/missing_assets.hpp"
#include "platform/sdl/png_file.hpp"
#include "support/temp_dir.hpp"

namespace grib::test {

inline constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                               kGrey = 0x404040, kYellow = 0xFFFF00, kMagenta = 0xFF00FF, kBlack = 0x000000;

class FixtureArt {
 public:
  FixtureArt() {
    std::filesystem::create_directories(dir_.path() / "art");
    png("art/red.png", 8, 8, kRed);
    png("art/blue.png", 8, 8, kBlue);
    png("art/blue@2x.png", 16, 16, kGreen);  // the high-zoom variant shows green, so a test can tell
    png("art/white.png", 4, 4, kWhite);
    png("art/yellow.png", 4, 4, kYellow);
    // Left half red, right half blue: shows which way it was turned or mirrored.
    std::vector<std::uint32_t> halves(8 * 4);
    for (std::size_t i = 0; i < halves.size(); ++i) halves[i] = 0xFF000000u | (i % 8 < 4 ? kRed : kBlue);
    savePng(dir_.path() / "art/halves.png", 8, 4, halves);
    // White with one see-through corner pixel, so it keeps its alpha channel.
    std::vector<std::uint32_t> glow(16 * 16, 0xFFFFFFFFu);
    glow[0] = 0;
    savePng(dir_.path() / "art/glow.png", 16, 16, glow);
  }
  const std::filesystem::path& root() const { return dir_.path(); }
  static std::filesystem::path fontDir() { return std::filesystem::path(GRIB_SOURCE_DIR) / "assets" / "fonts"; }

  void png(const std::string& name, int w, int h, std::uint32_t rgb) const {
    savePng(dir_.path() / name, w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFF000000u | rgb));
  }

 private:
  TempDir dir_;
};

inline int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

}  // namespace grib::test
