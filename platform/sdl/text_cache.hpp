// Rendered texts, keyed by font, pixel size, colour, wrap width and text.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/display_object.hpp"
#include "platform/sdl/font_table.hpp"
#include "platform/sdl/image_cache.hpp"

namespace grib {

class TextCache {
 public:
  struct Entry {
    Art art;  // null plain: no font, or nothing to draw
    int w = 0, h = 0;  // pixels
    std::int64_t lastUsed = 0;
  };

  explicit TextCache(FontTable& fonts) : fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // `wrapWidth` > 0 breaks lines at that many pixels and centres them; 0 breaks only at newlines.
  Entry& get(const std::string& font, int pixelSize, const std::string& text, Color color, int wrapWidth = 0);
  bool hasFont(const std::string& font, int pixelSize) { return fonts_.font(font, pixelSize) != nullptr; }
  // Texts change often (clocks, scores): ones unused for `keepFrames` frames are freed.
  void endFrame(std::int64_t keepFrames = 60);
  std::size_t size() const { return entries_.size(); }

 private:
  FontTable& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::int64_t frame_ = 0;
};

}  // namespace grib
