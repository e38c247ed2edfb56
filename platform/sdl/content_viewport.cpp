/*
 * Computes the zoom and offset that make the content cover a window, and the size a new window
 * opens at.
 */
#include "platform/sdl/content_viewport.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace grib {

Viewport fitContent(int width, int height) {
  Viewport v;
  v.width = std::max(1, width);
  v.height = std::max(1, height);
  // The larger ratio fills both sides: 640 x 1136 gives about 2.37 and offsetX about -58.7.
  v.scale = std::max(v.width / kContentWidth, v.height / kContentHeight);
  v.offsetX = (v.width - kContentWidth * v.scale) / 2;
  v.offsetY = (v.height - kContentHeight * v.scale) / 2;
  return v;
}

void initialWindowSize(int usableWidth, int usableHeight, int& width, int& height) {
  width = 640;
  height = 960;
  if (usableWidth <= 0 || usableHeight <= 0) return;
  if (usableWidth >= width && usableHeight >= height) return;
  // Keep 2:3 and whole pixels; never smaller than the content itself at zoom 1.
  const int unit = std::max(160, std::min(usableWidth / 2, usableHeight / 3));
  // A usable 1366 x 700 gives unit 233, hence 466 x 699.
  width = unit * 2;
  height = unit * 3;
}

}  // namespace grib
