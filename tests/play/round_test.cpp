// The round around the board: module load, the intro, the clock, the end of a round, keys and scores sent.
#include <gtest/gtest.h>

#include "play/themes.hpp"
#include "play_fixture.hpp"

namespace grib::test {
namespace {

// Plays whole rounds through PlayFixture: a test enters a board, moves the simulated time with
// advance, and then reads display objects, scene fields, stored files, sounds or requests. Tests
// that end a round share one order: enter, toLastSecond, set gameScore, advance(1000). The score
// has to be in place before that last tick, because the tick judges it. Where a test needs several
// rounds from a clean start it builds further fixtures instead of reusing f.
class RoundTest : public ::testing::Test {
 protected:
  // Runs the clock to one tick before the end; the next advance(1000) ends the round.
  void toLastSecond() { f.advance(59000); }
  PlayFixture f;
};

TEST(PlayModuleTest, EveryBoardIsRegisteredAndOnlyTheFirstThreeLoadTheMenu) {
  const std::vector<std::pair<std::string, int>> rows{
      {"game-scene", 1}, {"cool-scene", 1}, {"egypt-scene", 1}, {"moonlight-scene", 0}, {"halloween", 0}};
  for (const auto& [scene, loads] : rows) {
    SCOPED_TRACE(scene);
    // A fresh fixture for each row, since menuLoads and statusBarHides are compared as totals and
    // would add up across boards.
    PlayFixture f;
    f.enter(scene);
    EXPECT_EQ(f.engine().scenes().current(), scene);
    EXPECT_EQ(f.play().theme().themeScene, scene);
    EXPECT_EQ(f.menuLoads, loads);
    EXPECT_EQ(f.backend().system.statusBarHides, 1);
  }
}

TEST_F(RoundTest, IntroShowsReadyThenGoWhileTheClockRuns) {
  f.enter();
  EXPECT_TRUE(f.find("readyImage"));
  EXPECT_EQ(f.play().introShowing, 1);
  f.advance(300);
  EXPECT_FALSE(f.find("readyImage"));
  ASSERT_TRUE(f.find("goImage"));
  EXPECT_NEAR(f.find("goImage")->xScale, 0.1, 1e-9);
  f.advance(450);
  EXPECT_NEAR(f.find("goImage")->xScale, 1.0, 1e-9);
  f.advance(50);
  EXPECT_FALSE(f.find("goImage"));
  EXPECT_EQ(f.play().introShowing, 0);
  // 300 + 450 + 50 + 200 = 1000 ms since entering, so the first tick is due here. A clock that
  // waited for the intro to end at 800 ms would not have ticked yet.
  f.advance(200);
  EXPECT_EQ(f.textOf("timeText"), "59");
}

TEST_F(RoundTest, EnteringStartsTheThemesMusicAndTheStartSoundWhenSwitchedOn) {
  f.writeFile("music.txt", "1");
  f.writeFile("sound.txt", "1");
  f.enter("cool-scene");
  const auto playing = f.backend().audio.playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].path, "sounds/cool_Theme_bg.mp3");
  EXPECT_EQ(playing[0].loops, -1);
  EXPECT_EQ(f.soundsPlayed().back(), "sounds/start_ready_go.mp3");
}

TEST_F(RoundTest, ClockCountsDownOncePerSecondAndWarnsInTheLastFive) {
  f.enter();
  f.advance(1000);
  EXPECT_EQ(f.textOf("timeText"), "59");
  // 55 seconds are gone now and 60 - 55 = 5: the warning already shows on the tick that reaches 5.
  f.advance(54000);
  EXPECT_EQ(f.textOf("timeText"), "5");
  EXPECT_TRUE(f.find("timeWarningAnim")->visible);
  EXPECT_EQ(f.play().warningShown, 1);
  f.advance(4000);
  EXPECT_EQ(f.play().timeLeft, 1);
  EXPECT_FALSE(f.find("gameOverShade")->alpha > 0);
  f.advance(1000);
  EXPECT_EQ(f.play().timeLeft, 0);
  EXPECT_FALSE(f.find("timeWarningAnim")->visible);
  EXPECT_EQ(f.find("gameOverShade")->alpha, 0.8);
}

TEST_F(RoundTest, AScoreExactlyAtThePassMarkPassesAndTheClockTicksOnWithoutEffect) {
  f.enter();
  toLastSecond();
  // Equal to the first board's pass mark, so the comparison must be "at least" and not "more
  // than".
  f.play().gameScore = 5000;
  f.advance(1000);
  EXPECT_EQ(f.play().levelReached, 1);
  EXPECT_EQ(f.play().levelUpOpen, 1);
  EXPECT_EQ(f.readFile("cool.txt"), "1");
  EXPECT_EQ(f.textOf("levelUpNumber"), "1");
  // A pass leaves the timer running: three more ticks take timeLeft from 0 to -3, yet the text
  // stays at "0" and the round is not judged again, so the game-over shade stays hidden.
  f.advance(3000);
  EXPECT_EQ(f.play().timeLeft, -3);
  EXPECT_EQ(f.textOf("timeText"), "0");
  EXPECT_EQ(f.find("gameOverShade")->alpha, 0);
}

TEST_F(RoundTest, ALowerScoreLosesStopsTheClockAndShowsTheScore) {
  f.enter();
  toLastSecond();
  f.play().gameScore = 4800;
  f.advance(1000);
  // The number is padded to six places, which puts two blanks of padding after the one in the
  // label.
  EXPECT_EQ(f.textOf("gameOverScoreText"), "SCORE:   4800");
  EXPECT_EQ(f.find("gameOverScoreText")->alpha, 1);
  EXPECT_EQ(f.play().levelReached, 0);
  EXPECT_EQ(f.readFile("cool.txt"), "<missing>");
  // Unlike a pass, a loss stops the timer, so five more seconds leave timeLeft at 0.
  f.advance(5000);
  EXPECT_EQ(f.play().timeLeft, 0);
  // The shade takes the tap and goes back to the menu with a 400 ms fade.
  EXPECT_TRUE(f.tap(cellX(1), cellY(1)));
  // The gem under the shade must not get the same tap.
  EXPECT_FALSE(f.printed("Gem touched i= 1 j= 1"));
  f.advance(399);
  EXPECT_EQ(f.engine().scenes().current(), "game-scene");
  f.advance(1);
  EXPECT_EQ(f.engine().scenes().current(), "menu-scene");
}

TEST_F(RoundTest, ThePassUnlocksTheNextBoardOnEveryBoardButTheLast) {
  for (const auto& theme : themeTable()) {
    SCOPED_TRACE(theme.themeScene);
    PlayFixture g;
    g.writeFile("hallow.txt", "1");
    g.enter(theme.themeScene);
    g.advance(59000);
    // No earlier score is stored in this fixture, so there is no base to add and the bare passMark
    // is the whole mark.
    g.play().gameScore = theme.passMark;
    g.advance(1000);
    EXPECT_EQ(g.play().levelReached, 1);
    // The last board has no unlockFile; for it the value stored before the round must simply still
    // be there.
    if (theme.unlockFile.empty()) {
      EXPECT_EQ(g.readFile("hallow.txt"), "1");
    } else {
      EXPECT_EQ(g.readFile(theme.unlockFile), "1");
    }
  }
}

TEST_F(RoundTest, CoinsAreCreditedOncePerLevelUp) {
  f.writeFile("coin.txt", "7");
  f.writeFile("classicEarn.txt", "3");
  f.enter();
  toLastSecond();
  f.play().gameScore = 6000;
  f.advance(1000);
  // 7 + 3 = 10, where 3 is the amount in classicEarn.txt and also 6000 / 2000.
  EXPECT_EQ(f.readFile("coin.txt"), "10");
  EXPECT_EQ(f.textOf("levelUpCoins"), "3");
  // The timer ticks on after a pass, so ten more ticks must not credit the coins again.
  f.advance(10000);
  EXPECT_EQ(f.readFile("coin.txt"), "10");
}

TEST_F(RoundTest, CountUpPassesTheThousandsThenShowsTheSavedScore) {
  f.writeFile("score.txt", "5400");
  f.enter();
  toLastSecond();
  f.play().gameScore = 5400;
  f.advance(1000);
  std::vector<std::string> shown;
  for (int k = 0; k < 8; ++k) {
    f.advance(100);
    shown.push_back(f.textOf("levelUpCount"));
  }
  // One step of 1000 every 100 ms: 5000 is still below 5400, so a further step shows 6000, and the
  // tick after it puts the exact score in place, where it stays.
  EXPECT_EQ(shown, (std::vector<std::string>{"1000", "2000", "3000", "4000", "5000", "6000", "5400", "5400"}));
}

TEST_F(RoundTest, PopUpButtonsAreInertWhileTheFireworksRun) {
  f.enter();
  toLastSecond();
  f.play().gameScore = 5000;
  f.advance(1000);
  f.advance(1000);
  EXPECT_EQ(f.play().fireworksRunning, 1);
  EXPECT_GT(f.engine().particles().liveParticles(), 0u);
  f.tapOn("levelUpContinue");
  f.tapOn("levelUpClose");
  EXPECT_EQ(f.powerUpPageCalls, 0);
  EXPECT_EQ(f.engine().scenes().current(), "game-scene");
  // Three seconds after the pass the fireworks are over, and the same button that did nothing
  // before now works.
  f.advance(2000);
  EXPECT_EQ(f.play().fireworksRunning, 0);
  f.tapOn("levelUpContinue");
  EXPECT_EQ(f.powerUpPageCalls, 1);
  // The flag belongs to the next board. The scene itself does not change here, because Continue
  // leads to the power-up page first.
  EXPECT_EQ(f.game().services.flags.cooll, 1);
  EXPECT_EQ(f.play().levelUpOpen, 0);
  EXPECT_EQ(f.engine().scenes().current(), "game-scene");
}

TEST_F(RoundTest, CloseBeforeTheFireworksLeavesTheMenuAlone) {
  f.enter();
  toLastSecond();
  f.play().gameScore = 5000;
  f.advance(1000);
  // Only 100 ms after the pass the fireworks have not begun, so the close button still answers.
  f.advance(100);
  f.tapOn("levelUpClose");
  ASSERT_EQ(f.engine().scenes().current(), "menu-scene");
  ASSERT_NE(f.engine().particles().emitter("bubbles"), nullptr);
  // Long enough for the fireworks to have started and ended, had leaving the board not cancelled
  // them. They must neither appear over the menu nor take its bubbles emitter away.
  f.advance(4000);
  EXPECT_NE(f.engine().particles().emitter("bubbles"), nullptr);
  EXPECT_EQ(f.engine().particles().liveParticles(), 0u);
}

TEST_F(RoundTest, ScoresAreSentOnlyUnderAStoredName) {
  f.enter();
  toLastSecond();
  f.play().gameScore = 4800;
  f.advance(1000);
  EXPECT_TRUE(f.printed("yes"));
  EXPECT_TRUE(f.net().sent().empty());

  // toLastSecond works on f, so the steps are written out for this second fixture. The name is
  // stored before the board is entered.
  PlayFixture named;
  named.writeFile("uname.txt", "alice");
  named.enter();
  named.advance(59000);
  named.play().gameScore = 4800;
  named.advance(1000);
  ASSERT_EQ(named.net().sent().size(), 1u);
  const auto& req = named.net().sent()[0].request;
  EXPECT_EQ(req.url, testSettings().apiRoot + "createScore");
  EXPECT_NE(req.body.find("username=alice"), std::string::npos);
  EXPECT_NE(req.body.find("score=4800"), std::string::npos);
  named.net().reply(0, R"({"success":["Score created"]})");
  named.advance(1);
  EXPECT_TRUE(named.printed("Score created"));
}

TEST_F(RoundTest, MoonlightContinueGoesToHalloweenAndSendsTheScoreAgain) {
  f.writeFile("uname.txt", "alice");
  f.enter("moonlight-scene");
  toLastSecond();
  f.play().gameScore = 10000;
  f.advance(1000);
  EXPECT_EQ(f.net().sent().size(), 1u);
  // Waits out the fireworks, during which Continue is inert.
  f.advance(3000);
  f.tapOn("levelUpContinue");
  // One request went out at the pass and Continue adds the second.
  EXPECT_EQ(f.net().sent().size(), 2u);
  EXPECT_EQ(f.powerUpPageCalls, 0);
  f.advance(400);
  EXPECT_EQ(f.engine().scenes().current(), "halloween");
}

TEST_F(RoundTest, KeysAskBeforeQuittingUntilALevelIsReached) {
  f.enter();
  auto pause = std::static_pointer_cast<ImageButton>(f.find("pauseButton"));
  // The press is reported handled but asks nothing; the question comes on release.
  EXPECT_TRUE(f.engine().key("down", "menu"));
  EXPECT_TRUE(f.engine().alerts().history().empty());
  f.engine().key("up", "menu");
  ASSERT_EQ(f.engine().alerts().history().size(), 1u);
  EXPECT_EQ(f.engine().alerts().history()[0].message, "Are you sure you want to quit?");
  f.engine().alerts().press(2);
  // Disabled by hand to show that the back key enables the pause button again as well as asking.
  pause->enabled = false;
  f.engine().key("up", "back");
  EXPECT_EQ(f.engine().alerts().history().size(), 2u);
  EXPECT_TRUE(pause->enabled);
  f.engine().alerts().press(2);
  EXPECT_TRUE(f.engine().key("up", "volumeUp"));

  // No time has been advanced since enter, so 59 seconds still lead to the last tick.
  toLastSecond();
  f.play().gameScore = 5000;
  f.advance(1000);
  f.engine().key("up", "back");
  f.engine().key("up", "menu");
  // Still the two earlier alerts: with a level reached neither key asks.
  EXPECT_EQ(f.engine().alerts().history().size(), 2u);
}

TEST_F(RoundTest, LeavingTheSceneRemovesItsKeyListenerAndStopsTheClock) {
  f.enter();
  EXPECT_EQ(f.engine().keys().size(), 1u);
  f.advance(2000);
  f.engine().scenes().gotoScene("menu-scene");
  EXPECT_EQ(f.engine().keys().size(), 0u);
  // The module stays loaded after its scene is left, so its clock can still be read: 60 - 2 = 58,
  // and five more seconds must not change it.
  auto* board = f.engine().scenes().moduleAs<PlayScene>("game-scene");
  ASSERT_NE(board, nullptr);
  f.advance(5000);
  EXPECT_EQ(board->timeLeft, 58);
  EXPECT_FALSE(f.engine().key("up", "menu"));
}

}  // namespace
}  // namespace grib::test
