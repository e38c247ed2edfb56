// The whole road a new player takes: splash, menu, the classic board's power-up page, Play, the board.
#include <gtest/gtest.h>

#include <string>

#include "play/play_scene.hpp"
#include "play/themes.hpp"
#include "shell/power_up_catalogue.hpp"
#include "support/game_harness.hpp"

namespace grib::test {
namespace {

std::string positions(SharedServices& s) {
  std::string out;
  for (const auto& row : kPowerUps) out += std::to_string((s.*row.button).position);
  return out;
}

TEST(Road, SplashMenuPowerUpPagePlayAndTheClassicBoard) {
  GameHarness h;
  // The real classic board, watched at the moment its module loads: what the page handed over.
  std::string handedOver;
  int boardLoads = 0;
  h.engine().scenes().registerScene("game-scene", [&h, &handedOver, &boardLoads] {
    handedOver = positions(h.services());
    ++boardLoads;
    return std::make_unique<PlayScene>(h.game(), *themeForScene("game-scene"));
  });
  h.writeFile("sound.txt", "1");

  h.boot();
  h.advance(400);
  EXPECT_EQ(h.currentScene(), "home");
  h.advance(2900);
  EXPECT_EQ(h.currentScene(), "menu-scene");
  EXPECT_EQ(h.readFile("coin.txt"), "50");
  h.advance(1000);  // the first-run help opener has had its feedback

  h.tapOn("classicButton");
  h.advance(200);
  ASSERT_TRUE(h.isVisible("powerUpPlay"));
  h.tapOn("shufflePower");
  h.advance(150);
  EXPECT_EQ(h.readFile("coin.txt"), "0");
  h.tapOn("timerPower");  // not covered: the notice, nothing else
  ASSERT_EQ(h.alertsShown().size(), 1u);
  h.answerAlert(1);
  h.tapOn("powerUpPlay");
  h.advance(200 + 400);
  EXPECT_EQ(h.currentScene(), "game-scene");
  EXPECT_EQ(boardLoads, 1);
  EXPECT_EQ(handedOver, "2111");
  EXPECT_FALSE(h.engine().scenes().isLoaded("menu-scene"));
  EXPECT_EQ(h.services().menukeybool, 0);
  EXPECT_FALSE(h.isVisible("powerUpGroup"));
  EXPECT_EQ(h.engine().keys().size(), 1u);  // the board's own listener only
  h.advance(1000);
  EXPECT_EQ(h.currentScene(), "game-scene");
}

}  // namespace
}  // namespace grib::test
