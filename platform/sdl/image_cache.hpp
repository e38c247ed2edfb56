// Decoded art: loaded on first draw, the "@2x" file at high zoom, a copy scaled once to the size it is
// drawn at, and run-length copies for fast blits; dropped again when unused for a while.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <unordered_map>

#include "platform/sdl/missing_assets.hpp"

struct SDL_Surface;

namespace grib {

// The file shown for `path`: at high zoom "x@2x.png" when it exists, else "x.png"; a path that names
// "@2x" itself is used as it is; when only one of the two exists, that one. Empty when neither does.
std::filesystem::path resolveImage(const std::filesystem::path& root, const std::string& path, bool hiRes);

// A surface to draw from, and its run-length copy for plain 1:1 blends (null for opaque art).
struct Art {
  SDL_Surface* plain = nullptr;
  SDL_Surface* fast = nullptr;
};

class ImageCache {
 public:
  struct Entry {
    Art own;     // the file's pixels: XRGB when opaque, else ARGB; let go once a larger fitted copy exists
    Art fitted;  // scaled once to the size it is drawn at in content units
    bool opaque = false;
    std::int64_t lastUsed = 0;
    bool missing() const { return own.plain == nullptr && fitted.plain == nullptr; }
  };

  ImageCache(std::filesystem::path root, MissingAssets& missing) : root_(std::move(root)), missing_(missing) {}
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  Entry& get(const std::string& path, bool hiRes);
  // Starts decoding `path` on another thread, so a later get() finds it ready (the first frame's art,
  // decoded while the window opens).
  void prefetch(const std::string& path, bool hiRes);
  // What to draw `e` from at `w` x `h` pixels. With `fit`, a copy scaled to that size is made once (one
  // per image), so later draws at that size copy 1:1; other sizes are scaled from the file's pixels.
  Art pick(Entry& e, int w, int h, bool fit);
  // Once a frame: art unused for `keepFrames` frames is freed.
  void endFrame(std::int64_t keepFrames = 300);
  std::size_t loaded() const;

 private:
  std::filesystem::path root_;
  MissingAssets& missing_;
  std::unordered_map<std::string, Entry> entries_;  // key: hiRes flag + path
  std::unordered_map<std::string, std::future<Entry>> pending_;
  std::int64_t frame_ = 0;
};

// Makes the run-length copy of `a.plain` if it has see-through pixels and none exists yet.
void prepareFast(Art& a);
void releaseArt(Art& a);

}  // namespace grib
