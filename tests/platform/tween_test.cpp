/*
 * Runs tweens on the virtual clock and checks both the values they write to an image and whether
 * their completion runs. A tween goes from the values found when its delay ends to the given
 * targets. It can also end early, through its handle or the removal of its object, and then the
 * completion stays silent, as it does when the owner has died.
 */
#include "platform/tween.hpp"

#include <gtest/gtest.h>

#include "support/test_engine.hpp"

namespace grib {
namespace {

TEST(Tween, MovesLinearlyAndCompletesOnceAtItsEnd) {
  test::TestEngine t;
  auto img = newImage(t.engine().stage().scenes.get(), "a.png", 10, 10, 100, 100);
  int done = 0;
  t.engine().tweens().to(img, {.time = 300, .to = {.x = 400.0, .alpha = 0.0}, .onComplete = [&] { ++done; }});
  t.advance(150);
  // Half of the way from 100 to 400.
  EXPECT_NEAR(img->x, 250, 1e-9);
  EXPECT_NEAR(img->alpha, 0.5, 1e-9);
  EXPECT_EQ(img->y, 100);  // untouched properties stay
  t.advance(149);
  EXPECT_EQ(done, 0);
  t.advance(1);
  EXPECT_EQ(done, 1);
  // Compared exactly: the end must land on the target itself, with no rounding left from the
  // steps.
  EXPECT_EQ(img->x, 400);
  EXPECT_EQ(img->alpha, 0);
  t.advance(1000);
  EXPECT_EQ(done, 1);
}

TEST(Tween, TakesItsStartValuesWhenItsDelayEnds) {
  test::TestEngine t;
  auto img = newImage(t.engine().stage().scenes.get(), "a.png", 10, 10, 0, 0);
  t.engine().tweens().to(img, {.time = 100, .delay = 100, .to = {.xScale = 2.0}});
  t.advance(50);
  img->xScale = 0.5;  // changed during the delay: the tween starts from here
  t.advance(100);
  // Half way from 0.5 to 2. Had the start value been taken at creation, when the scale was 1, this
  // would be 1.5.
  EXPECT_NEAR(img->xScale, 1.25, 1e-9);
  t.advance(50);
  EXPECT_EQ(img->xScale, 2.0);
}

TEST(Tween, WidensAnObject) {
  test::TestEngine t;
  auto bar = newImage(t.engine().stage().scenes.get(), "bar.png", 2, 17, 0, 0);
  t.engine().tweens().to(bar, {.time = 100, .to = {.width = 42.0}});
  t.advance(50);
  // 2 plus half of the 40 to be gained.
  EXPECT_NEAR(bar->width(), 22, 1e-9);
  t.advance(50);
  EXPECT_EQ(bar->width(), 42);
}

TEST(Tween, OfARemovedObjectEndsQuietly) {
  test::TestEngine t;
  auto group = newGroup(t.engine().stage().scenes.get());
  std::weak_ptr<Image> weak;
  int done = 0;
  {
    auto img = newImage(group.get(), "a.png", 10, 10, 0, 0);
    weak = img;
    t.engine().tweens().to(img, {.time = 100, .to = {.x = 50.0}, .onComplete = [&] { ++done; }});
  }
  t.advance(50);
  group->removeAll();  // drops the last owner
  // Shows that a running tween does not keep its object alive.
  EXPECT_TRUE(weak.expired());
  t.advance(100);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(t.engine().tweens().size(), 0u);
}

TEST(Tween, CancelledByHandleStopsWhereItIs) {
  test::TestEngine t;
  auto img = newImage(t.engine().stage().scenes.get(), "a.png", 10, 10, 0, 0);
  int done = 0;
  auto h = t.engine().tweens().to(img, {.time = 100, .to = {.y = 100.0}, .onComplete = [&] { ++done; }});
  t.advance(50);
  const double y = img->y;
  h.cancel();
  EXPECT_FALSE(h.active());
  t.advance(100);
  EXPECT_EQ(img->y, y);
  EXPECT_EQ(done, 0);
}

TEST(Tween, OwnerGoneSkipsTheCompletion) {
  test::TestEngine t;
  auto img = newImage(t.engine().stage().scenes.get(), "a.png", 10, 10, 0, 0);
  int done = 0;
  {
    Lifetime owner;
    // The owner dies before any time has passed. Unlike a timer, the tween still carries the
    // object to its target, and only the completion is dropped.
    t.engine().tweens().to(img, {.time = 100, .to = {.x = 10.0}, .onComplete = [&] { ++done; }, .owner = owner.guard()});
  }
  t.advance(200);
  EXPECT_EQ(img->x, 10);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace grib
