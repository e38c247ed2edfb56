/*
 * Checks image sequences and particle emitters against time counted in engine frames, 60 to the
 * second. The animation tests let t.advance run the engine, while the particle tests call update()
 * by hand, one call per frame. Each particle test creates an emitter and a type, attaches them by
 * name and then starts the emitter. The expected counts follow from the number of particles, the
 * duration and the lifetime given there.
 */
#include "platform/frame_animation.hpp"

#include <gtest/gtest.h>

#include "support/test_engine.hpp"

namespace grib {
namespace {

TEST(FrameAnimation, PlaysItsRangeAtItsSpeedAndLoops) {
  test::TestEngine t;
  auto a = newAnimation(t.engine().stage().scenes.get(), {"f1.png", "f2.png", "f3.png"}, 20, 20, 50, 50);
  a->speed = 0.1;  // a frame every 10 engine frames
  a->play({});
  EXPECT_EQ(a->currentImage(), "f1.png");
  t.advance(167);  // ten engine frames
  EXPECT_EQ(a->currentImage(), "f2.png");
  // 167 + 334 = 501 ms, just over 30 engine frames. Three images of ten frames each fill that
  // time, so the first image is back.
  t.advance(334);
  EXPECT_EQ(a->currentImage(), "f1.png");  // looped
  EXPECT_TRUE(a->playing());
}

TEST(FrameAnimation, PlaysOnceAndRemovesItself) {
  test::TestEngine t;
  auto layer = t.engine().stage().scenes;
  std::weak_ptr<FrameAnimation> weak;
  {
    auto a = newAnimation(layer.get(), {"a.png", "b.png", "c.png", "d.png"}, 20, 20, 0, 0);
    // Frames count from 1 and the end is included, so this plays b.png and c.png and leaves out
    // a.png and d.png. At the default speed each image lasts one engine frame.
    a->play({.startFrame = 2, .endFrame = 3, .loop = 1, .remove = true});
    // A weak pointer does not keep the animation alive. Once the block drops a, the animation
    // lives on through the layer, so expiry shows that it removed itself.
    weak = a;
    EXPECT_EQ(a->currentImage(), "b.png");
  }
  t.advance(17);
  ASSERT_FALSE(weak.expired());
  EXPECT_EQ(weak.lock()->currentImage(), "c.png");
  t.advance(17);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(layer->numChildren(), 0u);
}

TEST(Particles, EmitsItsCountOverItsDurationAndStops) {
  test::TestEngine t;
  auto& p = t.engine().particles();
  p.createEmitter("e", 100, 100, 0, false, false);
  p.createParticleType("dot", ParticleType{.imagePath = "dot.png", .lifeTime = 5000});
  // Six particles over 600 ms are one every 100 ms: three after 18 updates (300 ms) and all six
  // after 48 (800 ms). The 5000 ms lifetime keeps any from dying before the counts are taken.
  p.attach("e", "dot", 6, 600, 0);
  int events = 0;
  p.setListener("e", [&] { ++events; });
  p.start("e");
  for (int i = 0; i < 18; ++i) p.update();  // 300 ms
  EXPECT_EQ(p.liveParticles(), 3u);
  for (int i = 0; i < 30; ++i) p.update();
  EXPECT_EQ(p.liveParticles(), 6u);
  EXPECT_FALSE(p.running("e"));
  EXPECT_EQ(events, 1);
  p.cleanUp();
  EXPECT_EQ(p.liveParticles(), 0u);
  EXPECT_EQ(p.emitter("e"), nullptr);
}

TEST(Particles, LoopingEmitterStopsAndStartsByName) {
  test::TestEngine t;
  auto& p = t.engine().particles();
  p.createEmitter("bubbles", 80, 420, 15, false, true);
  p.createParticleType("b", ParticleType{.imagePath = "bubble.png", .velocityStart = 700, .lifeTime = 3000});
  p.attach("bubbles", "b", 4, 3000, 500);
  p.start("bubbles");
  for (int i = 0; i < 60 * 8; ++i) p.update();
  EXPECT_GT(p.liveParticles(), 0u);
  p.stop("bubbles");
  // Four seconds outlast the 3000 ms lifetime, so even a particle emitted just before the stop is
  // gone.
  for (int i = 0; i < 60 * 4; ++i) p.update();
  EXPECT_EQ(p.liveParticles(), 0u);  // no new ones, the old ones lived out their lifetime
  p.start("bubbles");
  for (int i = 0; i < 60 * 2; ++i) p.update();  // the first one comes 500 + 750 ms after the start
  EXPECT_GT(p.liveParticles(), 0u);
}

TEST(Particles, KillsParticlesThatLeaveTheScreen) {
  test::TestEngine t;
  auto& p = t.engine().particles();
  auto& e = p.createEmitter("e", 160, 10, 0, false, false);
  t.engine().stage().overlay->insert(e.display);
  p.createParticleType("fast", ParticleType{.imagePath = "x.png", .imageWidth = 4, .imageHeight = 4,
                                            .velocityStart = 3000, .lifeTime = 10000, .killOutsideScreen = true});
  p.attach("e", "fast", 1, 0, 0);
  p.start("e", true);
  p.update();
  EXPECT_EQ(p.liveParticles(), 1u);
  // From y = 10 the particle passes the top within a few frames. Its lifetime is 10 s and this
  // loop lasts one, so old age cannot explain the count of zero.
  for (int i = 0; i < 60; ++i) p.update();  // 300 units a second upwards: gone past the top
  EXPECT_EQ(p.liveParticles(), 0u);
}

}  // namespace
}  // namespace grib
