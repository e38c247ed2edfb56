/*
 * Checks which window areas are reported for redrawing between two frames of one small stage. Each
 * call to frame() hands the live stage to the same tracker, and the result depends on what the
 * call before it saw. A test therefore spends one frame as the baseline, changes something and
 * reads the rectangles of the next. Those are in window pixels, while objects are placed in
 * content units half as fine.
 */
#include "platform/sdl/damage_tracker.hpp"

#include <gtest/gtest.h>

#include "support/test_engine.hpp"

namespace grib {
namespace {

const Affine kTwice{2, 0, 0, 2, 0, 0};

// Right and bottom edges are exclusive: a rectangle at x 80 with width 40 covers pixels 80 to 119.
bool covers(const std::vector<SDL_Rect>& rects, int x, int y) {
  for (const auto& r : rects) {
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  }
  return false;
}

struct Scene {
  test::TestEngine t;
  DamageTracker damage;
  std::shared_ptr<Image> background, piece, other;
  Scene() {
    auto* layer = t.engine().stage().scenes.get();
    background = newImage(layer, "bg.png", 320, 480, 160, 240);
    piece = newImage(layer, "piece.png", 20, 20, 50, 50);
    other = newImage(layer, "other.png", 20, 20, 250, 400);
  }
  std::vector<SDL_Rect> frame(std::uint64_t extra = 0) {
    return damage.update(*t.engine().stage().root, kTwice, 640, 960, extra);
  }
};

TEST(DamageTracker, FirstFrameIsWholeAndAnUnchangedOneIsEmpty) {
  Scene s;
  const auto first = s.frame();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].w, 640);
  EXPECT_EQ(first[0].h, 960);
  EXPECT_TRUE(s.frame().empty());
}

TEST(DamageTracker, AMovedPieceDirtiesWhereItWasAndWhereItIs) {
  Scene s;
  s.frame();
  // The 20 unit piece is centred on its x, so it moves from pixels 80..120 to 280..320 across.
  s.piece->x = 150;
  const auto rects = s.frame();
  ASSERT_FALSE(rects.empty());
  EXPECT_TRUE(covers(rects, 100, 100));   // old place, in pixels
  EXPECT_TRUE(covers(rects, 300, 100));   // new place
  EXPECT_FALSE(covers(rects, 500, 800));  // the other piece did not change
  long area = 0;
  for (const auto& r : rects) area += long(r.w) * r.h;
  // The limit is 30720 pixels. Two separate 40 x 40 places come to 3200, and even one strip
  // spanning both is only 9600.
  EXPECT_LT(area, 640L * 960 / 20);
}

TEST(DamageTracker, LookChangesWithoutMovingCount) {
  struct Case {
    const char* name;
    void (*change)(Scene&);
  };
  const Case cases[] = {
      {"alpha", [](Scene& s) { s.piece->alpha = 0.5; }},
      {"image", [](Scene& s) { s.piece->path = "piece2.png"; }},
      {"hidden", [](Scene& s) { s.piece->visible = false; }},
      {"removed", [](Scene& s) { s.piece->removeSelf(); }},
      {"scaled", [](Scene& s) { s.piece->xScale = 1.5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.frame();
    c.change(s);
    const auto rects = s.frame();
    EXPECT_TRUE(covers(rects, 100, 100));
    EXPECT_FALSE(covers(rects, 500, 800));
  }
}

TEST(DamageTracker, RestackingOrAnExtraChangeRedrawsEverything) {
  Scene s;
  s.frame();
  s.t.engine().stage().scenes->toBack(s.other.get());
  auto rects = s.frame();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].w * rects[0].h, 640 * 960);
  EXPECT_TRUE(s.frame().empty());
  // Nothing on the stage differs here; only the extra value goes from 0 to 7.
  rects = s.frame(7);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].w * rects[0].h, 640 * 960);
}

}  // namespace
}  // namespace grib
