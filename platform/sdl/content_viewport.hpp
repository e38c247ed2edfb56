// Where the 320 x 480 content area lies in a window: one uniform zoom that fills it, centred, the excess cropped.
#pragma once

namespace grib {

struct Viewport {
  int width = 640, height = 960;  // the window (or surface) in pixels
  double scale = 2;               // pixels per content unit
  double offsetX = 0, offsetY = 0; // pixel position of the content's top-left corner (<= 0 where cropped)

  // "@2x" art is used from a zoom of 2 on.
  bool hiRes() const { return scale >= 2; }
  void toContent(double px, double py, double& cx, double& cy) const {
    cx = (px - offsetX) / scale;
    cy = (py - offsetY) / scale;
  }
  void toPixels(double cx, double cy, double& px, double& py) const {
    px = cx * scale + offsetX;
    py = cy * scale + offsetY;
  }
};

Viewport fitContent(int width, int height);

// The size a window opens at: 640 x 960, or the largest 2:3 portrait size that fits the usable screen.
void initialWindowSize(int usableWidth, int usableHeight, int& width, int& height);

}  // namespace grib
