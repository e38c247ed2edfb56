// The real window under an X server (CI runs these under Xvfb): zoom, input in content units, keys, typing, resizing.
#include "platform/sdl/game_window.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "fixture_art.hpp"
#include "platform/text_field.hpp"
#include "support/test_engine.hpp"

namespace grib::test {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
    missing_ = std::make_unique<MissingAssets>(t.backend().console);
    fonts_ = std::make_shared<FontTable>(FixtureArt::fontDir(), *missing_);
    window_ = std::make_unique<GameWindow>(art_.root(), fonts_, *missing_);
    std::string error;
    ASSERT_TRUE(window_->open(error, 640, 960)) << error;
  }
  void TearDown() override { window_.reset(); }

  std::uint32_t pixel(int x, int y) { return window_->pixel(x, y); }
  void send(SDL_Event ev) { window_->handle(t.engine(), ev); }
  SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
      ev.motion.x = x;
      ev.motion.y = y;
    } else {
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = x;
      ev.button.y = y;
    }
    return ev;
  }
  SDL_Event keyEvent(Uint32 type, SDL_Keycode sym) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = sym;
    return ev;
  }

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
  EXPECT_EQ(pixel(320, 480), kYellow);
  EXPECT_EQ(pixel(299, 480), kBlack);
}

TEST_F(WindowTest, MouseAndFingersBecomeTouchesInContentUnits) {
  std::vector<std::string> seen;
  auto r = newRect(t.engine().stage().scenes.get(), 0, 0, 320, 480, Color{});
  r->onTouch = [&](const TouchEvent& e) {
    seen.push_back(std::to_string(static_cast<int>(e.phase)) + "@" + std::to_string(static_cast<int>(e.x)) + "," +
                   std::to_string(static_cast<int>(e.y)));
    return true;
  };
  send(mouse(SDL_MOUSEBUTTONDOWN, 320, 480));
  send(mouse(SDL_MOUSEMOTION, 400, 500));
  send(mouse(SDL_MOUSEBUTTONUP, 400, 500));
  send(mouse(SDL_MOUSEMOTION, 10, 10));  // no button held: nothing
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.5f;
  send(finger);
  finger.type = SDL_FINGERUP;
  send(finger);
  EXPECT_EQ(seen, (std::vector<std::string>{"0@160,240", "1@200,250", "2@200,250", "0@80,240", "2@80,240"}));
}

TEST_F(WindowTest, DesktopKeysBecomeTheGameKeys) {
  std::vector<std::string> keys;
  t.engine().keys().add([&](const KeyEvent& e) {
    keys.push_back(e.phase + " " + e.keyName);
    return true;
  });
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_F1, SDLK_MENU, SDLK_APPLICATION, SDLK_a}) {
    send(keyEvent(SDL_KEYDOWN, k));
    send(keyEvent(SDL_KEYUP, k));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"down back", "up back", "down back", "up back", "down menu", "up menu",
                                            "down menu", "up menu", "down menu", "up menu"}));
}

TEST_F(WindowTest, TypedTextAndBackspaceGoToTheFocusedField) {
  auto field = newTextField(t.engine().stage().scenes.get(), 10, 10, 200, 30, false);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ab", sizeof text.text.text);
  send(text);
  EXPECT_EQ(field->text, "");  // not focused yet
  t.tap(50, 20);
  window_->pump(t.engine());
  EXPECT_TRUE(SDL_IsTextInputActive());
  send(text);
  send(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
  send(text);
  EXPECT_EQ(field->text, "aab");
  field->removeSelf();
  window_->pump(t.engine());
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, TheContentFollowsAResize) {
  newRect(t.engine().stage().scenes.get(), 150, 230, 20, 20, Color{255, 255, 0});
  SDL_SetWindowSize(window_->window(), 400, 960);
  for (int i = 0; i < 50 && window_->viewport().width != 400; ++i) {
    window_->pump(t.engine());
    SDL_Delay(10);
  }
  const Viewport vp = window_->viewport();
  ASSERT_EQ(vp.width, 400);
  EXPECT_DOUBLE_EQ(vp.scale, 2.0);
  EXPECT_DOUBLE_EQ(vp.offsetX, -120.0);
  window_->present(t.engine());
  EXPECT_EQ(pixel(200, 480), kYellow);
}

}  // namespace
}  // namespace grib::test
