// Which parts of the window changed since the last frame, so a frame redraws and shows only those:
// a menu whose bubbles drift costs a few small rectangles a frame instead of the whole window.
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display_object.hpp"

namespace grib {

class DamageTracker {
 public:
  // Compares every drawn object's place and look with the last frame's. Returns the pixel rectangles to
  // redraw: none when nothing changed, one covering the whole `width` x `height` frame when most did.
  // `extra` is folded into the looks (the time of a cursor blink, an open alert): when it changes, all is redrawn.
  std::vector<SDL_Rect> update(const Group& root, const Affine& toPixels, int width, int height, std::uint64_t extra);
  // Forgets the last frame, so the next update redraws everything (a resize, a new surface).
  void reset() { valid_ = false; }

 private:
  struct Drawn {
    const DisplayObject* object;
    SDL_Rect bounds;
    std::uint64_t look;
  };
  void collect_(const Group& g, const Affine& parent, double alpha, std::vector<Drawn>& out) const;

  std::vector<Drawn> last_;
  std::uint64_t lastExtra_ = 0;
  int lastW_ = 0, lastH_ = 0;
  bool valid_ = false;
};

}  // namespace grib
