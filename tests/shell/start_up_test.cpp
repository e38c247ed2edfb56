// The entry step, the splash and the advertising stand-in.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/shell_scenes.hpp"
#include "shell/shell_state.hpp"
#include "support/game_harness.hpp"

namespace grib::test {
namespace {

// Counts entries equal to the whole string; a longer line that merely contains it is not counted.
int count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST(StartUp, EntryStepHidesTheStatusBarShowsTheSplashAndAsksForOneBanner) {
  GameHarness h;
  h.boot();
  EXPECT_GE(h.backend().system.statusBarHides, 1);
  // Booting only starts a 400 ms transition, so no scene is current until it ends.
  EXPECT_TRUE(h.engine().scenes().inTransition());
  h.advance(399);
  EXPECT_EQ(h.currentScene(), "");
  h.advance(1);
  EXPECT_EQ(h.currentScene(), "home");
  EXPECT_TRUE(h.isVisible("splash"));
  EXPECT_EQ(h.imageOf("splash"), "splash.png");

  // The cast gives null if another ad service is installed, and the assertion then stops the test
  // before it is dereferenced.
  auto* ads = dynamic_cast<StandInAdService*>(shellState(h.game()).ads.get());
  ASSERT_NE(ads, nullptr);
  const std::map<std::string, std::string> ids{{"iPhone OS", testSettings().iosMediaId}};
  EXPECT_EQ(ads->mediaIds(), ids);
  // The stand-in says no banner could be loaded, and the game only logs it.
  EXPECT_TRUE(h.printed("Event: adsRequest"));
  EXPECT_TRUE(h.printed("isError: true"));
  EXPECT_EQ(count(h.console(), "Event: adsRequest"), 1);
}

TEST(StartUp, SplashAsksForTheMenuOnceAfterThreeSecondsWithAShortFade) {
  GameHarness h;
  h.boot();
  h.advance(2999);
  // The menu is loaded at 3000 ms but becomes current only after the 300 ms fade, at 3300.
  EXPECT_FALSE(h.engine().scenes().isLoaded("menu-scene"));
  h.advance(1);
  EXPECT_TRUE(h.engine().scenes().isLoaded("menu-scene"));
  EXPECT_FALSE(h.printed("((destroying scene view))"));
  h.advance(299);
  EXPECT_EQ(h.currentScene(), "home");
  h.advance(1);
  EXPECT_EQ(h.currentScene(), "menu-scene");
  // Entering the menu removed the splash.
  EXPECT_EQ(count(h.console(), "((destroying scene view))"), 1);
  EXPECT_FALSE(h.engine().scenes().isLoaded("home"));
  // Ten idle seconds more would expose a splash timer that repeats.
  h.advance(10000);
  EXPECT_EQ(count(h.engine().scenes().log, "menu-scene loaded"), 1);
}

TEST(StartUp, TheSplashTakesNoTap) {
  GameHarness h;
  h.boot();
  h.advance(1000);
  EXPECT_FALSE(h.tap(160, 240));
  // Brings the clock to 2999 ms, one short of the menu request, so the tap has not hurried the
  // splash along.
  h.advance(1999);
  EXPECT_EQ(h.currentScene(), "home");
}

TEST(StartUp, AnAdEventLogsItsTypeThenEachField) {
  GameHarness h;
  // Marks where the log ends, so that only the lines this event adds are compared.
  const std::size_t before = h.console().size();
  onAdEvent(h.engine(), AdEvent{{{"type", "banner"}, {"isError", "false"}, {"provider", "stand-in"}}});
  const std::vector<std::string> lines(h.console().begin() + static_cast<long>(before), h.console().end());
  // The type appears twice, in the heading and as a field. Fields keep the order they were given
  // in, which is not alphabetical.
  const std::vector<std::string> expected{"Event: banner", "type: banner", "isError: false", "provider: stand-in"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace grib::test
