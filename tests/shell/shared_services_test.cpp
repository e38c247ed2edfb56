// The services every scene shares: the click and its switch, the one music track, the quit alert,
// the press feedback and the pop-up slide.
#include <gtest/gtest.h>

#include "support/game_harness.hpp"

namespace grib::test {
namespace {

constexpr const char* kClick = "sounds/button_Click.mp3";

// Only a stored value that reads as 1 enables the click: a trailing line end is tolerated, while
// 2, a word or no file at all leaves it silent.
TEST(SharedServices, TheClickFollowsTheSwitchButSoundPlayDoesNot) {
  struct Row {
    const char* stored;  // nullptr: no file
    bool clicks;
  };
  const Row rows[] = {{"1", true}, {"1\n", true}, {"0", false}, {"2", false}, {"on", false}, {nullptr, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored ? row.stored : "no file");
    // A new harness per row starts with an empty folder and an empty sound log.
    GameHarness h;
    if (row.stored) h.writeFile("sound.txt", row.stored);
    h.services().clickSound();
    EXPECT_EQ(h.soundsPlayed().size(), row.clicks ? 1u : 0u);
    h.services().soundPlay();
    // Looks at the last sound, since the enabled rows have already logged one; soundPlay plays
    // whatever the switch says.
    EXPECT_EQ(h.soundsPlayed().back(), kClick);
  }
}

TEST(SharedServices, OneTrackAtATime) {
  GameHarness h;
  SharedServices& s = h.services();
  s.musicPlay();
  auto playing = h.backend().audio.playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].path, "sounds/bagroundMusic.mp3");
  s.startSceneMusic("sounds/cool_Theme_bg.mp3");
  playing = h.backend().audio.playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].path, "sounds/cool_Theme_bg.mp3");
  // The shared handle must follow the new track; pauseMusic below then has to silence the one that
  // is playing.
  EXPECT_EQ(s.bagroundMusic.channel, playing[0].channel);
  s.pauseMusic();
  EXPECT_TRUE(h.backend().audio.playing().empty());
}

TEST(SharedServices, QuitAlertNoChangesNothingYesQuitsAtOnce) {
  GameHarness h;
  h.bootToMenu();
  h.services().showQuitAlert();
  // Button 2 is No and button 1 is Yes.
  h.answerAlert(2);
  EXPECT_EQ(h.backend().system.quits, 0);
  EXPECT_FALSE(h.engine().quitRequested());
  EXPECT_EQ(h.currentScene(), "menu-scene");
  // Index 1 alone must not quit: a cancelled alert carrying the Yes index is ignored.
  h.services().onComplete1(AlertEvent{"cancelled", 1});
  EXPECT_EQ(h.backend().system.quits, 0);
  h.services().menukeybool = 0;  // as while a board runs
  h.services().showQuitAlert();
  h.answerAlert(1);
  EXPECT_TRUE(h.printed("ok"));
  EXPECT_EQ(h.backend().system.quits, 1);
}

TEST(SharedServices, ButtonPressShrinksGrowsBackThenActs) {
  GameHarness h;
  auto button = newButton(h.engine().stage().overlay.get(), "menu/close_btn.png", "menu/close_btn.png", 29, 29, 100, 100);
  int acted = 0;
  h.services().buttonPress(button, [&] { ++acted; });
  // Shrinking takes 100 ms and growing back another 100, so the action is still pending at 199 ms
  // and runs at 200.
  h.advance(100);
  EXPECT_NEAR(button->xScale, 0.8, 1e-9);
  EXPECT_NEAR(button->yScale, 0.8, 1e-9);
  h.advance(99);
  EXPECT_EQ(acted, 0);
  h.advance(1);
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(button->xScale, 1.0);
  // A button removed during its feedback takes its action with it.
  h.services().buttonPress(button, [&] { ++acted; });
  h.advance(50);
  button->removeSelf();
  h.advance(500);
  EXPECT_EQ(acted, 1);
}

TEST(SharedServices, APopUpRisesFromBelowOverTheDimmer) {
  GameHarness h;
  // The dimmer starts transparent and is never passed to popupSlideIn, which still raises it to
  // 0.7: the services keep hold of the one made last.
  auto dimmer = h.services().makeScreenfade(480);
  EXPECT_EQ(dimmer->alpha, 0.0);
  auto popup = newGroup(h.engine().stage().overlay.get());
  h.services().popupSlideIn(popup);
  EXPECT_DOUBLE_EQ(dimmer->alpha, 0.7);
  // The slide covers 300 ms, from 50 units below the content to 0. The halfway check only demands
  // a value in between, so it does not fix the easing.
  EXPECT_EQ(popup->y, kContentHeight + 50);
  h.advance(150);
  EXPECT_GT(popup->y, 0.0);
  EXPECT_LT(popup->y, kContentHeight + 50);
  h.advance(150);
  EXPECT_EQ(popup->y, 0.0);
  EXPECT_EQ(popup->x, 0.0);
  // Neither the dimmer nor the pop-up's plain images take a tap.
  newImage(popup.get(), "popups/pop_up_bg.png", 265, 354, 160, 240);
  EXPECT_FALSE(h.tap(160, 240));
}

}  // namespace
}  // namespace grib::test
