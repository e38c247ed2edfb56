// Images as textures of one renderer: loaded on first draw, the "@2x" file at high zoom, dropped when unused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/sdl/missing_assets.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace grib {

// The file shown for `path`: at high zoom "x@2x.png" when it exists, else "x.png"; a path that names
// "@2x" itself is used as it is; when only one of the two exists, that one. Empty when neither does.
std::filesystem::path resolveImage(const std::filesystem::path& root, const std::string& path, bool hiRes);

class ImageCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: missing, drawn as a placeholder
    bool opaque = false;             // no pixel with alpha below 255: may be copied without blending
    std::int64_t lastUsed = 0;
  };

  ImageCache(SDL_Renderer* renderer, std::filesystem::path root, MissingAssets& missing)
      : renderer_(renderer), root_(std::move(root)), missing_(missing) {}
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  const Entry& get(const std::string& path, bool hiRes);
  // Once a frame: textures unused for `keepFrames` frames are freed.
  void endFrame(std::int64_t keepFrames = 300);
  std::size_t loaded() const;

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  MissingAssets& missing_;
  std::unordered_map<std::string, Entry> entries_;  // key: hiRes flag + path
  std::int64_t frame_ = 0;
};

}  // namespace grib
