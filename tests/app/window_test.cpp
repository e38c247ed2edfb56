// The real window under an X server (CI runs these under Xvfb): zoom, input in content units, keys, typing, resizing.
#include "platform/sdl/game_window.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fixture_art.hpp"
#include "platform/sdl/synthetic_input.hpp"
#include "platform/text_field.hpp"
#include "support/test_engine.hpp"

namespace grib::test {
namespace {

// Members are destroyed in reverse order, so t, whose console missing_ is built on, goes last.
// Positions given to pixel() are window pixels, while scene objects are placed in content units,
// half as large at the starting size.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp here, so window_ stays null and the test body does not run.
    // gtest still calls TearDown, where resetting a null pointer does nothing.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
    missing_ = std::make_unique<MissingAssets>(t.backend().console);
    fonts_ = std::make_shared<FontTable>(FixtureArt::fontDir(), *missing_);
    window_ = std::make_unique<GameWindow>(art_.root(), fonts_, *missing_);
    std::string error;
    // 640x960 is exactly twice the 320x480 content, so at the start a content point (x, y) lies at
    // pixel (2x, 2y) with no offset.
    ASSERT_TRUE(window_->open(error, 640, 960)) << error;
  }
  void TearDown() override { window_.reset(); }

  std::uint32_t pixel(int x, int y) { return window_->pixel(x, y); }
  void mouse(synthetic::Mouse what, int x, int y) { synthetic::mouse(*window_, t.engine(), what, x, y); }
  void key(synthetic::DesktopKey k, bool down) { synthetic::key(*window_, t.engine(), k, down); }

  TestEngine t;
  FixtureArt art_;
  std::unique_ptr<MissingAssets> missing_;
  std::shared_ptr<FontTable> fonts_;
  std::unique_ptr<GameWindow> window_;
};

TEST_F(WindowTest, DrawsTheContentAtTwiceItsSize) {
  newRect(t.engine().stage().scenes.get(), 150, 230, 20, 20, Color{255, 255, 0});
  window_->present(t.engine());
  EXPECT_DOUBLE_EQ(window_->viewport().scale, 2.0);
  // The rectangle spans 150 to 170 and 230 to 250 in content units, which is pixels 300 to 340 and
  // 460 to 500. (320, 480) is its centre, and x = 299 is the last column left of it.
  EXPECT_EQ(pixel(320, 480), kYellow);
  EXPECT_EQ(pixel(299, 480), kBlack);
}

TEST_F(WindowTest, AFrameRedrawsWhatMovedAndLeavesNoTrail) {
  newRect(t.engine().stage().scenes.get(), 0, 0, 320, 480, Color{64, 64, 64});
  auto piece = newRect(t.engine().stage().scenes.get(), 150, 230, 20, 20, Color{255, 255, 0});
  auto still = newRect(t.engine().stage().scenes.get(), 10, 10, 20, 20, Color{0, 0, 255});
  window_->present(t.engine());
  window_->present(t.engine());  // nothing changed
  EXPECT_EQ(pixel(320, 480), kYellow);
  // The piece moves from pixels 300-340 to 500-540. The old place must show the backdrop again,
  // and the blue square, which did not move, must still be there.
  piece->x = 250;
  window_->present(t.engine());
  EXPECT_EQ(pixel(320, 480), kGrey);  // where it was
  EXPECT_EQ(pixel(520, 480), kYellow);
  EXPECT_EQ(pixel(40, 40), kBlue);
  t.engine().alerts().show("Notice", "Hello", {"OK"});
  window_->present(t.engine());
  // This pixel is content point (5, 450), covered by the grey backdrop alone. Each channel drops
  // from 64 to 38 (0x26), about six tenths.
  EXPECT_EQ(pixel(10, 900), 0x262626);  // the whole frame dimmed under the alert
  t.engine().alerts().press(1);
  // Nothing in the scene moved, yet closing the alert must restore every dimmed pixel, even far
  // from the alert box.
  window_->present(t.engine());
  EXPECT_EQ(pixel(10, 900), kGrey);
}

TEST_F(WindowTest, MouseAndFingersBecomeTouchesInContentUnits) {
  std::vector<std::string> seen;
  auto r = newRect(t.engine().stage().scenes.get(), 0, 0, 320, 480, Color{});
  r->onTouch = [&](const TouchEvent& e) {
    // Each touch is logged as "phase@x,y". The expected list shows 0 for down, 1 for move and 2
    // for up.
    seen.push_back(std::to_string(static_cast<int>(e.phase)) + "@" + std::to_string(static_cast<int>(e.x)) + "," +
                   std::to_string(static_cast<int>(e.y)));
    return true;
  };
  mouse(synthetic::Mouse::Down, 320, 480);
  mouse(synthetic::Mouse::Move, 400, 500);
  mouse(synthetic::Mouse::Up, 400, 500);
  mouse(synthetic::Mouse::Move, 10, 10);  // no button held: nothing
  // Finger positions are fractions of the window, not pixels: 0.25 of 640 is pixel 160, or 80 in
  // content units, and 0.5 of 960 is pixel 480, or 240.
  synthetic::finger(*window_, t.engine(), synthetic::Finger::Down, 7, 0.25f, 0.5f);
  synthetic::finger(*window_, t.engine(), synthetic::Finger::Down, 8, 0.9f, 0.9f);  // a second finger: ignored
  synthetic::finger(*window_, t.engine(), synthetic::Finger::Up, 7, 0.25f, 0.5f);
  // Eight events go in and five touches come out. The move without a button and the second finger
  // leave no entry, and 400,500 in pixels arrives as 200,250.
  EXPECT_EQ(seen, (std::vector<std::string>{"0@160,240", "1@200,250", "2@200,250", "0@80,240", "2@80,240"}));
}

TEST_F(WindowTest, DesktopKeysBecomeTheGameKeys) {
  std::vector<std::string> keys;
  t.engine().keys().add([&](const KeyEvent& e) {
    keys.push_back(e.phase + " " + e.keyName);
    return true;
  });
  using synthetic::DesktopKey;
  for (DesktopKey k : {DesktopKey::Escape, DesktopKey::AcBack, DesktopKey::F1, DesktopKey::Menu,
                       DesktopKey::Application, DesktopKey::LetterA}) {
    key(k, true);
    key(k, false);
  }
  // Escape and AcBack both give "back"; F1, Menu and Application all give "menu". LetterA gives
  // nothing, so twelve key events become ten entries.
  EXPECT_EQ(keys, (std::vector<std::string>{"down back", "up back", "down back", "up back", "down menu", "up menu",
                                            "down menu", "up menu", "down menu", "up menu"}));
}

TEST_F(WindowTest, TypedTextAndBackspaceGoToTheFocusedField) {
  auto field = newTextField(t.engine().stage().scenes.get(), 10, 10, 200, 30, false);
  synthetic::text(*window_, t.engine(), "ab");
  EXPECT_EQ(field->text, "");  // not focused yet
  t.tap(50, 20);
  // Text input is checked after a pump both times: on once the tap has focused the field, off once
  // the focused field has been removed.
  window_->pump(t.engine());
  EXPECT_TRUE(synthetic::textInputActive());
  synthetic::text(*window_, t.engine(), "ab");
  key(synthetic::DesktopKey::Backspace, true);
  synthetic::text(*window_, t.engine(), "ab");
  // The first "ab" was dropped for lack of focus. Then "ab" loses its b to Backspace, and the last
  // "ab" is appended to "a".
  EXPECT_EQ(field->text, "aab");
  field->removeSelf();
  window_->pump(t.engine());
  EXPECT_FALSE(synthetic::textInputActive());
}

TEST_F(WindowTest, TheContentFollowsAResize) {
  newRect(t.engine().stage().scenes.get(), 150, 230, 20, 20, Color{255, 255, 0});
  ASSERT_TRUE(synthetic::resize(*window_, t.engine(), 400, 960));
  const Viewport vp = window_->viewport();
  EXPECT_DOUBLE_EQ(vp.scale, 2.0);
  // The larger of 400/320 = 1.25 and 960/480 = 2 is the scale, so the content covers the window
  // and is cropped at the sides: (400 - 640) / 2 = -120. The rectangle's centre, content x 160,
  // then falls on pixel 320 - 120 = 200.
  EXPECT_DOUBLE_EQ(vp.offsetX, -120.0);
  window_->present(t.engine());
  EXPECT_EQ(pixel(200, 480), kYellow);
}

}  // namespace
}  // namespace grib::test
