// The zoom that fills a window, where the content lands, and the size a window opens at.
#include "platform/sdl/content_viewport.hpp"

#include <gtest/gtest.h>

namespace grib {
namespace {

TEST(ContentViewport, FillsAndCentresWithOneZoom) {
  struct Row {
    const char* name;
    int w, h;
    double scale, offsetX, offsetY;
  };
  const Row rows[] = {
      {"twice the content", 640, 960, 2.0, 0, 0},
      {"the content itself", 320, 480, 1.0, 0, 0},
      {"taller: sides cropped", 400, 960, 2.0, -120, 0},
      {"wider: top and bottom cropped", 800, 600, 2.5, 0, -300},
      {"odd phone size", 750, 1334, 2.7791666666666668, -69.66666666666669, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Viewport v = fitContent(r.w, r.h);
    EXPECT_DOUBLE_EQ(v.scale, r.scale);
    EXPECT_NEAR(v.offsetX, r.offsetX, 1e-9);
    EXPECT_NEAR(v.offsetY, r.offsetY, 1e-9);
    // The content's centre is the window's centre, and a window pixel maps back into content units.
    double px, py, cx, cy;
    v.toPixels(160, 240, px, py);
    EXPECT_NEAR(px, r.w / 2.0, 1e-9);
    EXPECT_NEAR(py, r.h / 2.0, 1e-9);
    v.toContent(px, py, cx, cy);
    EXPECT_NEAR(cx, 160, 1e-9);
    EXPECT_NEAR(cy, 240, 1e-9);
  }
  EXPECT_TRUE(fitContent(640, 960).hiRes());
  EXPECT_FALSE(fitContent(600, 900).hiRes());
}

TEST(ContentViewport, TheWindowOpensAtTwiceOrTheLargestPortraitThatFits) {
  struct Row {
    const char* name;
    int usableW, usableH, w, h;
  };
  const Row rows[] = {
      {"roomy screen", 1920, 1080 + 200, 640, 960},
      {"exactly enough", 640, 960, 640, 960},
      {"a laptop", 1366, 740, 492, 738},
      {"narrow", 500, 2000, 500, 750},
      {"unknown screen", 0, 0, 640, 960},
      {"tiny screen: never below the content", 200, 200, 320, 480},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int w = 0, h = 0;
    initialWindowSize(r.usableW, r.usableH, w, h);
    EXPECT_EQ(w, r.w);
    EXPECT_EQ(h, r.h);
    EXPECT_EQ(w * 3, h * 2);
  }
}

}  // namespace
}  // namespace grib
