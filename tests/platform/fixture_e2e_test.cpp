// A small game on the engine, driven end to end: two scenes with a fade between them, a button whose
// release starts a timer that changes a text, and a particle emitter running.
#include <gtest/gtest.h>

#include "platform/image_button.hpp"
#include "support/test_engine.hpp"

namespace grib {
namespace {

// The scene shown first. Releasing its button starts a 500 ms timer, which changes the label and
// asks for the fade to "play".
class Title : public SceneModule {
 public:
  explicit Title(Engine& e) : e_(e) {}
  void created(Group& view) override {
    auto label = newText(&view, "waiting", 10, 10, "Helvetica", 16);
    label->name = "label";
    auto start = newButton(&view, "start.png", "start_on.png", 120, 40, 160, 300, [this, label](ImageButton&) {
      // The callback uses this, so guard() ties the timer to the module's life: it must not run
      // once the module is gone.
      e_.timers().after(500, [this, label] {
        label->text = "go!";
        e_.scenes().gotoScene("play", Transition::fade(400));
      }, guard());
    });
    start->name = "startButton";
  }

 private:
  Engine& e_;
};

class Play : public SceneModule {
 public:
  explicit Play(Engine& e) : e_(e) {
    // The emitter and the particle type must both exist before attach joins them by name.
    Emitter& em = e_.particles().createEmitter("sparks", 160, 400, 0, false, true);
    e_.particles().createParticleType("spark", ParticleType{.imagePath = "spark.png", .velocityStart = 500, .lifeTime = 1000});
    e_.particles().attach("sparks", "spark", 10, 1000, 0);
    e_.stage().overlay->insert(em.display);
    // Particles move on when update() is called, so it is hooked to every engine frame, again tied
    // to this module by guard().
    frame_ = e_.addFrameListener([this] { e_.particles().update(); }, guard());
  }
  // The emitters live in the engine, not in this module, and would outlast it without this call.
  ~Play() override { e_.particles().cleanUp(); }
  void created(Group& view) override { newText(&view, "playing", 10, 10, "Helvetica", 16)->name = "playLabel"; }
  void entered() override {
    e_.particles().start("sparks");
    // entered() runs when the fade is over, so Title stays on screen throughout the fade and is
    // dropped here.
    e_.scenes().removeAll();
  }

 private:
  Engine& e_;
  int frame_ = 0;
};

TEST(Fixture, ButtonTimerTextFadeAndEmitter) {
  test::TestEngine t;
  auto& sm = t.engine().scenes();
  sm.registerScene("title", [&] { return std::make_unique<Title>(t.engine()); });
  sm.registerScene("play", [&] { return std::make_unique<Play>(t.engine()); });
  sm.gotoScene("title");

  EXPECT_EQ(t.textOf("label"), "waiting");
  t.tapOn("startButton");
  // 499 ms and then 1 ms pins the timer to its exact delay. The 400 ms after that are the whole
  // fade.
  t.advance(499);
  EXPECT_EQ(t.textOf("label"), "waiting");
  t.advance(1);
  EXPECT_EQ(t.textOf("label"), "go!");
  EXPECT_TRUE(sm.inTransition());
  t.advance(400);
  EXPECT_EQ(sm.current(), "play");
  EXPECT_FALSE(sm.isLoaded("title"));
  EXPECT_TRUE(t.isVisible("playLabel"));
  EXPECT_EQ(t.find("label"), nullptr);

  t.advance(500);
  const auto& p = t.engine().particles();
  // Ten particles over 1000 ms make about five in these 500 ms; asking for four leaves room for
  // frame rounding.
  EXPECT_GE(p.liveParticles(), 4u);
  auto emitterGroup = t.find("sparks");
  ASSERT_NE(emitterGroup, nullptr);
  auto first = std::static_pointer_cast<Group>(emitterGroup)->children().front();
  // y grows downwards, so a value below the emitter's 400 is higher on the screen.
  EXPECT_LT(first->y, 400);  // rising from the emitter
}

}  // namespace
}  // namespace grib
