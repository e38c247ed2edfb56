/*
 * Takes the scene manager through scene changes and checks which scene events happen and in what
 * order. Most tests use scenes that write to a shared log, and move time with t.advance so that
 * fades, timers and unloading fall at known moments. A module's constructor logs "load" and its
 * destructor "unload"; a removed scene gets "destroyed" at once but is unloaded later, at a safe
 * point. Tests that compare events clear the log first, leaving out those of their own set-up.
 */
#include "platform/scenes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image_button.hpp"
#include "support/test_engine.hpp"

namespace grib {
namespace {

// A scene that logs its events and runs a repeating timer and a key listener owned by its module.
class LoggingScene : public SceneModule {
 public:
  // The log and the tick count are held by reference and written to even by the destructor, so
  // both must outlive the module.
  LoggingScene(Engine& e, std::string name, std::vector<std::string>& log, int& ticks)
      : engine_(e), name_(std::move(name)), log_(log), ticks_(ticks) {
    log_.push_back(name_ + ":load");
    // Zero iterations means repeat without end. Nothing here cancels the timer; the owner's guard
    // is what ends it with the module.
    timer_ = engine_.timers().start({.delay = 100, .iterations = 0, .onTimer = [this](const TimerEvent&) {
                                       ++ticks_;
                                       log_.push_back(name_ + ":tick");  // touches the module: must never run after unload
                                     },
                                     .owner = guard()});
  }
  ~LoggingScene() override { log_.push_back(name_ + ":unload"); }
  void created(Group& view) override {
    log_.push_back(name_ + ":created");
    newImage(&view, name_ + ".png", 320, 480, 160, 240);
  }
  void entered() override { log_.push_back(name_ + ":entered"); }
  void exited() override { log_.push_back(name_ + ":exited"); }
  void destroyed() override { log_.push_back(name_ + ":destroyed"); }

 private:
  Engine& engine_;
  std::string name_;
  std::vector<std::string>& log_;
  int& ticks_;
  TimerHandle timer_;
};

struct Fixture {
  // Declared before the engine: modules still log while the engine unloads them.
  std::vector<std::string> log;
  int ticks = 0;
  test::TestEngine t;
  Fixture() {
    for (const char* n : {"a", "b", "c"}) {
      // Registering stores a factory, and the module is built when the scene is loaded. n is
      // captured as a pointer, which stays valid because it points to a string literal.
      t.engine().scenes().registerScene(n, [this, n] { return std::make_unique<LoggingScene>(t.engine(), n, log, ticks); });
    }
  }
  // Leaves out the ticks, whose number depends on the time advanced, so that tests can compare the
  // order of the other events exactly.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& l : log) {
      if (l.find(":tick") == std::string::npos) out.push_back(l);
    }
    return out;
  }
};

TEST(Scenes, FadeOrdersEventsAndKeepsBothScenesDuringTheTransition) {
  Fixture f;
  auto& sm = f.t.engine().scenes();
  sm.gotoScene("a");
  EXPECT_EQ(sm.current(), "a");
  f.log.clear();
  sm.gotoScene("b", Transition::fade(400));
  EXPECT_EQ(f.events(), (std::vector<std::string>{"b:load", "b:created"}));
  f.t.advance(200);
  EXPECT_TRUE(sm.inTransition());
  EXPECT_NE(sm.view("a"), nullptr);
  EXPECT_NE(sm.view("b"), nullptr);
  // The old scene fades out in the first half of the time, so at 200 of 400 ms it is already
  // invisible though still loaded.
  EXPECT_NEAR(sm.view("a")->alpha, 0.0, 1e-9);
  f.t.advance(200);
  EXPECT_EQ(f.events(), (std::vector<std::string>{"b:load", "b:created", "a:exited", "b:entered"}));
  EXPECT_EQ(sm.current(), "b");
  EXPECT_EQ(sm.view("b")->alpha, 1.0);
}

TEST(Scenes, RemoveAllDestroysOthersAndTheirTimersNeverRunAgain) {
  Fixture f;
  auto& sm = f.t.engine().scenes();
  sm.gotoScene("a");
  // Long enough for two ticks, at 100 and 200 ms, so a's timer is known to be running before the
  // scene is removed.
  f.t.advance(250);
  sm.gotoScene("b");
  const int ticksBefore = f.ticks;
  f.log.clear();
  // The current scene, b, is kept. a has stayed loaded behind it since the change and is destroyed
  // here.
  sm.removeAll();
  EXPECT_EQ(f.events(), (std::vector<std::string>{"a:destroyed"}));
  EXPECT_FALSE(sm.isLoaded("a"));
  EXPECT_EQ(sm.view("a"), nullptr);
  f.t.advance(1000);  // deleted at the next safe point; its timer is dead already
  EXPECT_EQ(f.events(), (std::vector<std::string>{"a:destroyed", "a:unload"}));
  // Only b's timer ticks from here: 10 ticks in 1000 ms.
  EXPECT_EQ(f.ticks - ticksBefore, 10);
  for (const auto& l : f.log) EXPECT_NE(l, "a:tick");
}

TEST(Scenes, LoadModuleWithoutShowingItThenShowIt) {
  Fixture f;
  auto& sm = f.t.engine().scenes();
  sm.gotoScene("a");
  ASSERT_NE(sm.loadModule("c"), nullptr);
  EXPECT_TRUE(sm.isLoaded("c"));
  EXPECT_EQ(sm.view("c"), nullptr);
  EXPECT_EQ(sm.loadModule("c"), sm.module("c"));  // a second load does nothing
  f.log.clear();
  sm.gotoScene("c");
  // There is no "c:load", as the module was there already. The new view is created before the old
  // scene is told that it has left.
  EXPECT_EQ(f.events(), (std::vector<std::string>{"c:created", "a:exited", "c:entered"}));
}

TEST(Scenes, ModuleOnlyLoadedIsUnloadedByRemoveAllWithoutADestroyedEvent) {
  Fixture f;
  auto& sm = f.t.engine().scenes();
  sm.gotoScene("a");
  sm.loadModule("c");
  f.log.clear();
  sm.removeAll();
  // Gives the engine a step in which to reach the safe point where removed modules are deleted. c
  // had no view, so there is nothing to report as destroyed.
  f.t.advance(1);
  EXPECT_EQ(f.events(), (std::vector<std::string>{"c:unload"}));
}

TEST(Scenes, RequestDuringAFadeWaitsForItsEnd) {
  Fixture f;
  auto& sm = f.t.engine().scenes();
  sm.gotoScene("a");
  sm.gotoScene("b", Transition::fade(300));
  f.t.advance(100);
  // The fade to b ends at 300 ms. The one to c, asked for at 100 ms, starts then and ends at 600
  // ms, which is why b is current in between.
  sm.gotoScene("c", Transition::fade(300));
  f.t.advance(200);
  EXPECT_EQ(sm.current(), "b");
  f.t.advance(300);
  EXPECT_EQ(sm.current(), "c");
}

TEST(Scenes, SceneRemovingItselfFromItsOwnHandlerIsSafe) {
  test::TestEngine t;
  struct Self : SceneModule {
    Engine& e;
    explicit Self(Engine& e) : e(e) {}
    void created(Group& view) override {
      auto b = newButton(&view, "b.png", "b2.png", 100, 100, 160, 240, [this](ImageButton&) {
        // With no transition "other" becomes current at once, so the removeAll that follows takes
        // this scene as one of the others.
        e.scenes().gotoScene("other");
        e.scenes().removeAll();  // destroys this scene while its button's action runs
        e.print("still here");   // the module is kept until a safe point
      });
    }
  };
  struct Other : SceneModule {};
  t.engine().scenes().registerScene("self", [&] { return std::make_unique<Self>(t.engine()); });
  t.engine().scenes().registerScene("other", [] { return std::make_unique<Other>(); });
  t.engine().scenes().gotoScene("self");
  t.tap(160, 240);
  EXPECT_TRUE(t.printed("still here"));
  EXPECT_FALSE(t.engine().scenes().isLoaded("self"));
}

}  // namespace
}  // namespace grib

namespace grib {
namespace {

TEST(Scenes, FirstSceneFadesInOverTheWholeTime) {
  Fixture f;
  auto& sm = f.t.engine().scenes();
  sm.gotoScene("a", Transition::fade(400));
  f.t.advance(200);
  // With no earlier scene to fade out, the new one takes the full 400 ms and is half visible at
  // 200.
  EXPECT_NEAR(sm.view("a")->alpha, 0.5, 1e-9);
  f.t.advance(200);
  EXPECT_EQ(sm.current(), "a");
}

}  // namespace
}  // namespace grib
