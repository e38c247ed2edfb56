/*
 * Feeds touches, keys and alert answers to a headless engine and checks which handlers hear them.
 * A touch passes through the objects under it from front to back until a handler returns true,
 * while a key goes to every living listener. The button tests build on the touch path and add the
 * pressed image, the release action and the disabled state.
 */
#include "platform/touch_router.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image_button.hpp"
#include "support/test_engine.hpp"

namespace grib {
namespace {

// An engine with a log of the objects that were asked, in the order they were asked. The handlers
// keep a pointer to the Stack, so it must stay where it was made.
struct Stack {
  test::TestEngine t;
  std::vector<std::string> log;
  std::shared_ptr<Image> add(const std::string& name, double x, double y, bool handled) {
    auto img = newImage(t.engine().stage().scenes.get(), "x.png", 40, 40, x, y);
    img->name = name;
    // The handled flag is what the handler returns: false lets the touch go on to the object
    // beneath. Later additions lie on top of earlier ones.
    img->onTouch = [this, name, handled](const TouchEvent& e) {
      // Only the start of a touch is logged, so the release that follows adds no second entry.
      if (e.phase == Phase::Began) log.push_back(name);
      return handled;
    };
    return img;
  }
};

TEST(TouchRouter, TopmostHandlerTakesTheTouch) {
  Stack s;
  s.add("bottom", 100, 100, true);
  s.add("top", 100, 100, true);
  EXPECT_TRUE(s.t.tap(100, 100));
  EXPECT_EQ(s.log, (std::vector<std::string>{"top"}));
}

TEST(TouchRouter, UnhandledTouchGoesOnToWhatLiesBeneath) {
  Stack s;
  s.add("bottom", 100, 100, true);
  s.add("middle", 100, 100, false);
  s.add("top", 100, 100, false);
  EXPECT_TRUE(s.t.tap(100, 100));
  EXPECT_EQ(s.log, (std::vector<std::string>{"top", "middle", "bottom"}));
}

TEST(TouchRouter, InvisibleObjectsAndObjectsWithoutHandlersAreSkipped) {
  Stack s;
  s.add("bottom", 100, 100, true);
  auto hidden = s.add("hidden", 100, 100, true);
  hidden->visible = false;
  // Centred on 160, 240, it spans the whole 320 by 480 area and so lies over both taps.
  newImage(s.t.engine().stage().overlay.get(), "cover.png", 320, 480, 160, 240);  // no handler: not a wall
  s.t.tap(100, 100);
  EXPECT_EQ(s.log, (std::vector<std::string>{"bottom"}));
  EXPECT_FALSE(s.t.tap(10, 10));  // nothing there
}

TEST(TouchRouter, HitTestFollowsGroupTransforms) {
  Stack s;
  auto g = newGroup(s.t.engine().stage().scenes.get());
  g->x = 200;
  g->xScale = g->yScale = 2;
  auto img = newImage(g.get(), "x.png", 10, 10, 0, 0);  // covers 190..210 on screen
  img->onTouch = [&](const TouchEvent& e) {
    if (e.phase == Phase::Began) s.log.push_back("scaled");
    return true;
  };
  // Taken back through the group, 208 is (208 - 200) / 2 = 4, inside the half width of 5; without
  // the scale it would be 8 and miss. The next tap gives 6 and falls outside.
  s.t.tap(208, 8);
  s.t.tap(212, 0);
  EXPECT_EQ(s.log, (std::vector<std::string>{"scaled"}));
}

TEST(ImageButton, ShowsPressedImageWhileHeldAndReleasesInside) {
  test::TestEngine t;
  int released = 0;
  auto b = newButton(t.engine().stage().scenes.get(), "b.png", "b_on.png", 100, 50, 160, 240,
                     [&](ImageButton&) { ++released; });
  t.press(160, 240);
  EXPECT_EQ(b->currentImage(), "b_on.png");
  // The button goes on hearing the touch after it has left its bounds; otherwise it would stay
  // pressed. A release out there must not count.
  t.engine().touch(Phase::Moved, 300, 400);  // dragged off: shows normal again
  EXPECT_EQ(b->currentImage(), "b.png");
  t.release(300, 400);
  EXPECT_EQ(released, 0);
  t.press(160, 240);
  // Not the point that was pressed, but still inside the 100 by 50 button, so the action runs.
  t.release(170, 250);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(b->currentImage(), "b.png");
}

TEST(ImageButton, DisabledButtonTakesNothing) {
  Stack s;
  s.add("beneath", 160, 240, true);
  int released = 0;
  auto b = newButton(s.t.engine().stage().scenes.get(), "b.png", "b_on.png", 100, 50, 160, 240,
                     [&](ImageButton&) { ++released; });
  // A disabled button lets the touch through, so the object beneath gets it.
  b->enabled = false;
  s.t.tap(160, 240);
  EXPECT_EQ(released, 0);
  EXPECT_EQ(b->currentImage(), "b.png");
  EXPECT_EQ(s.log, (std::vector<std::string>{"beneath"}));
}

TEST(ImageButton, ReleaseActionMayRemoveTheButton) {
  test::TestEngine t;
  auto g = newGroup(t.engine().stage().scenes.get());
  std::weak_ptr<ImageButton> weak;
  {
    // The action destroys the button while its own touch handler is still running. The local
    // pointer ends with the block, which leaves the group as the owner, and the expired weak
    // pointer proves that nothing else kept the button alive.
    auto b = newButton(g.get(), "b.png", "b_on.png", 100, 50, 160, 240, [&](ImageButton&) { g->removeAll(); });
    weak = b;
  }
  t.tap(160, 240);
  EXPECT_TRUE(weak.expired());
}

TEST(KeyListeners, EveryListenerHearsTheKeyAndDeadOnesAreDropped) {
  test::TestEngine t;
  std::vector<std::string> heard;
  t.engine().keys().add([&](const KeyEvent& e) {
    heard.push_back("a:" + e.phase + ":" + e.keyName);
    return true;
  });
  {
    Lifetime owner;
    t.engine().keys().add([&](const KeyEvent& e) {
      heard.push_back("b:" + e.phase + ":" + e.keyName);
      return false;
    }, owner.guard());
    // The first listener returns true and the second is still called, unlike with touches. The
    // second returns false, yet the result is true, so one true is enough.
    EXPECT_TRUE(t.engine().key("up", "back"));
  }
  EXPECT_TRUE(t.engine().key("up", "menu"));
  EXPECT_EQ(heard, (std::vector<std::string>{"a:up:back", "b:up:back", "a:up:menu"}));
  // The dead listener has left the list after the second key, not merely stayed quiet.
  EXPECT_EQ(t.engine().keys().size(), 1u);
}

TEST(Alerts, PressRunsTheCompletionWithTheButtonIndex) {
  test::TestEngine t;
  int got = 0;
  t.engine().alerts().show("Title", "Message", {"Yes", "No"}, [&](const AlertEvent& e) { got = e.index; });
  ASSERT_TRUE(t.engine().alerts().open());
  EXPECT_EQ(t.engine().alerts().top()->buttons.size(), 2u);
  // Buttons count from 1, so 2 is the last of the two.
  t.answerAlert(2);
  EXPECT_EQ(got, 2);
  EXPECT_FALSE(t.engine().alerts().open());
  EXPECT_EQ(t.alertsShown().size(), 1u);
}

}  // namespace
}  // namespace grib
