// Small art made on the spot for rendering tests: flat-colour PNGs in a fresh folder.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/font_table.hpp"
#include "platform/sdl/missing_assets.hpp"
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
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
    SDL_FillRect(s, &left, 0xFF000000u | kRed);
    SDL_FillRect(s, &right, 0xFF000000u | kBlue);
    IMG_SavePNG(s, (dir_.path() / "art/halves.png").c_str());
    SDL_FreeSurface(s);
    // White with one see-through corner pixel, so it keeps its alpha channel.
    s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(s, &corner, 0);
    IMG_SavePNG(s, (dir_.path() / "art/glow.png").c_str());
    SDL_FreeSurface(s);
  }
  const std::filesystem::path& root() const { return dir_.path(); }
  static std::filesystem::path fontDir() { return std::filesystem::path(GRIB_SOURCE_DIR) / "assets" / "fonts"; }

  void png(const std::string& name, int w, int h, std::uint32_t rgb, std::uint8_t alpha = 255) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, (static_cast<std::uint32_t>(alpha) << 24) | rgb);
    IMG_SavePNG(s, (dir_.path() / name).c_str());
    SDL_FreeSurface(s);
  }

 private:
  TempDir dir_;
};

inline int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

}  // namespace grib::test
