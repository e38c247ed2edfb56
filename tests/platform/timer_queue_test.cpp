/*
 * Drives timers through the virtual clock of a TestEngine, so no test waits in real time. Each
 * test starts timers whose callbacks write into local variables, steps the clock with advance and
 * compares what was recorded. The later tests go beyond the queue: they check that timers, tweens
 * and frame listeners interleave the same way however the time is cut up, and that the frame rate
 * holds.
 */
#include "platform/timer_queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_engine.hpp"

namespace grib {
namespace {

TEST(TimerQueue, FiresInDueOrderAndTiesInCreationOrder) {
  test::TestEngine t;
  std::vector<std::string> order;
  auto& timers = t.engine().timers();
  timers.after(30, [&] { order.push_back("c30"); });
  timers.after(10, [&] { order.push_back("a10"); });
  timers.after(30, [&] { order.push_back("d30"); });
  timers.after(20, [&] { order.push_back("b20"); });
  // 29 is one millisecond short of the due time of c30 and d30. The next step lands exactly on 30
  // and must fire both, in the order they were created.
  t.advance(29);
  EXPECT_EQ(order, (std::vector<std::string>{"a10", "b20"}));
  t.advance(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a10", "b20", "c30", "d30"}));
}

TEST(TimerQueue, RepeatsForItsCountOrWithoutEnd) {
  test::TestEngine t;
  std::vector<int> counts;
  int forever = 0;
  t.engine().timers().start({.delay = 100, .iterations = 3, .onTimer = [&](const TimerEvent& e) { counts.push_back(e.count); }});
  // An iteration count of 0 means no end. In 1000 ms it fires ten times, the tenth exactly at the
  // end of the step, while the timer above stops after counts 1, 2 and 3.
  t.engine().timers().start({.delay = 100, .iterations = 0, .onTimer = [&](const TimerEvent&) { ++forever; }});
  t.advance(1000);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(forever, 10);
}

TEST(TimerQueue, PauseKeepsTheTimeLeft) {
  test::TestEngine t;
  std::vector<long long> firedAt;
  auto h = t.engine().timers().start(
      {.delay = 1000, .iterations = 0, .onTimer = [&](const TimerEvent&) { firedAt.push_back(t.engine().now()); }});
  t.advance(300);
  h.pause();
  EXPECT_TRUE(h.paused());
  t.advance(5000);  // paused: nothing fires
  EXPECT_TRUE(firedAt.empty());
  // The clock stands at 300 + 5000 = 5300 and 700 of the 1000 ms are left, so the timer is due at
  // 6000.
  h.resume();
  t.advance(700);  // the 700 ms that were left
  ASSERT_EQ(firedAt.size(), 1u);
  EXPECT_EQ(firedAt[0], 6000);
  // After the shortened wait the full delay applies again, which gives 7000 and not 6700.
  t.advance(1000);
  EXPECT_EQ(firedAt.back(), 7000);
}

TEST(TimerQueue, HandlesThatAreGoneOrAlreadyInThatStateDoNothing) {
  test::TestEngine t;
  int fired = 0;
  auto h = t.engine().timers().start({.delay = 100, .iterations = 0, .onTimer = [&](const TimerEvent&) { ++fired; }});
  h.resume();  // not paused: no change
  t.advance(100);
  EXPECT_EQ(fired, 1);
  // Paused just after firing at 100, so a whole delay is left. The second pause at 150 must not
  // take off the 50 ms that passed meanwhile. Resumed at 200, the timer is due at 300: silent at
  // 299, fired one step later.
  h.pause();
  t.advance(50);
  h.pause();  // already paused: the time left stays 100
  t.advance(50);
  h.resume();
  t.advance(99);
  EXPECT_EQ(fired, 1);
  t.advance(1);
  EXPECT_EQ(fired, 2);
  h.cancel();
  h.cancel();
  h.pause();
  h.resume();
  t.advance(1000);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(h.active());
  // A default-made handle belongs to no timer, and the same calls must be harmless on it.
  TimerHandle none;
  none.pause();
  none.resume();
  none.cancel();
  EXPECT_FALSE(none.active());
}

TEST(TimerQueue, TimerCanCancelItselfAndStartOthers) {
  test::TestEngine t;
  std::vector<std::string> log;
  // Declared before the timer starts because the callback captures it by reference; it is assigned
  // by the time advance runs the first tick.
  TimerHandle self;
  self = t.engine().timers().start({.delay = 10, .iterations = 0, .onTimer = [&](const TimerEvent& e) {
                                      log.push_back("tick" + std::to_string(e.count));
                                      if (e.count == 2) {
                                        self.cancel();
                                        // A timer started inside a callback with no delay still
                                        // fires within the same advance.
                                        t.engine().timers().after(0, [&] { log.push_back("next"); });
                                      }
                                    }});
  t.advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"tick1", "tick2", "next"}));
}

TEST(TimerQueue, DeadOwnerNeverFires) {
  test::TestEngine t;
  int fired = 0;
  {
    Lifetime owner;
    t.engine().timers().start({.delay = 10, .iterations = 0, .onTimer = [&](const TimerEvent&) { ++fired; }, .owner = owner.guard()});
    // Ticks at 10 and 20. The owner then dies at the end of the block, and the size of 0 below
    // shows that the timer is dropped, not just silenced.
    t.advance(25);
  }
  t.advance(100);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(t.engine().timers().size(), 0u);
}

// Logs are compared as whole lists, so a different order, time or position at a single event fails
// the test.
TEST(Advance, SplitStepsEndInTheSameStateAsOneStep) {
  // Everything that happens, with its time, for a run cut into the given steps.
  auto run = [](const std::vector<int>& steps) {
    test::TestEngine t;
    std::vector<std::string> log;
    auto img = newImage(t.engine().stage().scenes.get(), "x.png", 10, 10, 0, 0);
    auto& e = t.engine();
    e.timers().start({.delay = 33, .iterations = 0, .onTimer = [&](const TimerEvent& ev) {
                        log.push_back("t" + std::to_string(ev.count) + "@" + std::to_string(e.now()) + " x=" +
                                      std::to_string(static_cast<int>(img->x)));
                      }});
    // Runs from 40 to 290, well inside the 400 ms, and moves x by 1 per millisecond. A timer tick
    // that saw the object at another moment would therefore log another x.
    e.tweens().to(img, {.time = 250, .delay = 40, .to = {.x = 250.0},
                        .onComplete = [&] { log.push_back("tween@" + std::to_string(e.now())); }});
    e.addFrameListener([&] {
      if (e.frames() % 7 == 0) log.push_back("f" + std::to_string(e.frames()) + "@" + std::to_string(e.now()));
    });
    for (int s : steps) e.advance(s);
    log.push_back("end x=" + std::to_string(img->x) + " now=" + std::to_string(e.now()));
    return log;
  };
  const auto whole = run({400});
  // Each list adds up to 400. The cuts fall between frames and between timer ticks, and the steps
  // of 0 must change nothing.
  EXPECT_EQ(run({1, 399}), whole);
  EXPECT_EQ(run({17, 16, 17, 50, 300}), whole);
  EXPECT_EQ(run({0, 123, 0, 277}), whole);
  // Parentheses matter: this is 400 steps of 1 ms, while braces would make a list of two numbers.
  std::vector<int> ones(400, 1);
  EXPECT_EQ(run(ones), whole);
}

// A frame lasts 16.67 ms, so its length can't be rounded to whole milliseconds: 17 would give 58
// frames in the first second and 16 would give 62.
TEST(Advance, DeliversSixtyFramesPerSecond) {
  test::TestEngine t;
  int frames = 0;
  t.engine().addFrameListener([&] { ++frames; });
  t.advance(1000);
  EXPECT_EQ(frames, 60);
  t.advance(500);
  EXPECT_EQ(frames, 90);
}

}  // namespace
}  // namespace grib
