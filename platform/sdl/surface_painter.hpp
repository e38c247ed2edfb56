// Compositing onto a 32-bit XRGB surface in software: SDL's run-length blits for art drawn 1:1, and
// nearest-neighbour mapped spans for everything scaled, turned, faded, tinted or added.
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>

#include "platform/display_object.hpp"

struct SDL_Surface;

namespace grib {

enum class Blend { Copy, Alpha, Add };

class SurfacePainter {
 public:
  // `target` must be SDL_PIXELFORMAT_RGB888 (XRGB8888); it must outlive the painter's use. With `region`,
  // nothing outside it is touched (a frame that redraws only what changed).
  explicit SurfacePainter(SDL_Surface* target, const SDL_Rect* region = nullptr);

  // Fills the region (or the whole target).
  void clear(Color c);
  // Limits drawing to `r` within the region (in pixels); null lifts the limit back to the region.
  void clip(const SDL_Rect* r);

  // `alpha` and `tint` modulate the source; `fast` (may be null) is a run-length copy of `src` used for
  // plain 1:1 blends. `map` takes source pixel coordinates to target pixels.
  void image(SDL_Surface* src, SDL_Surface* fast, const Affine& map, std::uint8_t alpha, Color tint, Blend blend);
  // A box of colour: the unit square mapped by `map`.
  void fill(const Affine& map, Color c, std::uint8_t alpha);

  SDL_Surface* target() const { return target_; }

 private:
  SDL_Surface* target_;
  SDL_Rect base_;
  SDL_Rect clip_;
};

}  // namespace grib
