// The boards with the real menu around them: in from the power-up page, out to the menu or on to the next board.
#include <gtest/gtest.h>

#include "play/play_scene.hpp"
#include "support/game_harness.hpp"

namespace grib::test {
namespace {

class MenuRoadTest : public ::testing::Test {
 protected:
  void startClassic() {
    h.writeFile("help.txt", "1");  // not the first run: no how-to-play pages over the menu
    h.bootToMenu();
    h.tapOn("classicButton");
    h.advance(200);
    h.tapOn("powerUpPlay");
    h.advance(200 + 400);  // the press feedback, then the fade
    ASSERT_EQ(h.currentScene(), "game-scene");
  }
  PlayScene& board(const std::string& name = "game-scene") {
    auto* b = h.engine().scenes().moduleAs<PlayScene>(name);
    if (!b) throw std::runtime_error("no board " + name);
    return *b;
  }
  GameHarness h;
};

TEST_F(MenuRoadTest, ALostRoundGoesBackToAFreshMenu) {
  ASSERT_NO_FATAL_FAILURE(startClassic());
  EXPECT_FALSE(h.engine().scenes().isLoaded("menu-scene"));
  EXPECT_EQ(h.services().menukeybool, 0);
  h.advance(60000);
  ASSERT_EQ(board().timeLeft, 0);
  EXPECT_TRUE(h.isVisible("gameOverScoreText"));
  h.tap(160, 400);
  h.advance(450);
  EXPECT_EQ(h.currentScene(), "menu-scene");
  EXPECT_FALSE(h.engine().scenes().isLoaded("game-scene"));
  EXPECT_EQ(h.find("gameOverShade"), nullptr);
}

TEST_F(MenuRoadTest, ContinueOpensThePowerUpPageOverTheBoardAndItsPlayStartsTheNextBoard) {
  h.writeFile("coin.txt", "500");
  ASSERT_NO_FATAL_FAILURE(startClassic());
  h.advance(59000);
  board().gameScore = 5000;
  h.advance(1000);
  ASSERT_EQ(board().levelUpOpen, 1);
  EXPECT_EQ(h.readFile("cool.txt"), "1");
  h.advance(3000);
  h.tapOn("levelUpContinue");
  EXPECT_EQ(h.services().flags.cooll, 1);
  h.advance(400);
  EXPECT_TRUE(h.isVisible("powerUpGroup"));
  EXPECT_EQ(h.currentScene(), "game-scene");
  h.tapOn("powerUpPlay");
  h.advance(200 + 400);
  EXPECT_EQ(h.currentScene(), "cool-scene");
  EXPECT_FALSE(h.engine().scenes().isLoaded("game-scene"));
  EXPECT_EQ(board("cool-scene").theme().levelNumber, "2");
}

}  // namespace
}  // namespace grib::test
