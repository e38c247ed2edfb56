// The power-up page as a whole: the info overlay, close, Play and the start flags, the page over a
// finished board, and the coins of picks that never reach a board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/power_up_catalogue.hpp"
#include "shell/shell_state.hpp"
#include "stand_in_board.hpp"
#include "support/game_harness.hpp"

namespace grib::test {
namespace {

int count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

class Page : public ::testing::Test {
 protected:
  Page() {
    registerStandInBoards(h.game(), boards);
    h.writeFile("help.txt", "1");
    h.writeFile("cool.txt", "1");
    h.writeFile("egypt.txt", "1");
  }
  // The balance is written before the boot because loading the menu already works with it: it tops
  // up an empty balance and refunds picks left over.
  void boot(const std::string& coins) {
    h.writeFile("coin.txt", coins);
    h.bootToMenu();
  }
  // Waits out the button's 200 ms feedback, after which the page is up. It returns void because
  // the ASSERT macros need that.
  void open(const std::string& theme = "classicButton") {
    h.tapOn(theme);
    h.advance(200);
    ASSERT_TRUE(h.isVisible("powerUpGroup"));
  }
  void pick(const std::string& name) {
    h.tapOn(name);
    h.advance(150);
  }
  // 200 ms of button feedback, 400 ms of fade and 1 ms to spare, so the board is current on
  // return.
  void play() {
    h.tapOn("powerUpPlay");
    h.advance(200 + 400 + 1);
  }
  SharedServices& s() { return h.services(); }
  ShellState& shell() { return shellState(h.game()); }
  int builds(const std::string& scene) { return count(boards.builds, scene); }
  GameHarness h;
  StandInRecord boards;
};

TEST_F(Page, OpeningDimsTheMenuStopsTheBubblesAndShowsTheBalance) {
  boot("420");
  h.advance(2000);
  // Proves the bubbles were running, so that finding them stopped after the opening means
  // something.
  ASSERT_TRUE(h.engine().particles().running("E1"));
  open();
  EXPECT_DOUBLE_EQ(h.find("screenfade")->alpha, 0.7);
  EXPECT_FALSE(h.engine().particles().running("E1"));
  EXPECT_EQ(h.textOf("coinValue"), "420");
  EXPECT_EQ(h.textOf("pickedText"), "Click to select up to two");
  EXPECT_EQ(h.textOf("bombPowerPrice"), "250");
  EXPECT_EQ(std::static_pointer_cast<ImageButton>(h.find("colorLabPower"))->id, "powerUp4");
}

TEST_F(Page, TheInfoOverlayStopsEveryOtherControlUntilItsButtonClosesIt) {
  // With sound switched on, silence later shows that the taps were blocked rather than muted.
  h.writeFile("sound.txt", "1");
  boot("400");
  open();
  h.tapOn("powerUpInfo");
  EXPECT_EQ(h.textOf("infoText1"), "20 second Extra Time");
  EXPECT_EQ(h.imageOf("infoImage4"), "powerups/bomb_power_up.png");
  // Forgets the sounds made so far, so only the four blocked taps are judged.
  h.backend().audio.clear();
  for (const char* name : {"shufflePower", "colorLabPower", "powerUpClose", "powerUpPlay"}) {
    h.tapOn(name);
    // Longer than the 200 ms after which Play would build a board, so a press that got through
    // would show up in the builds below.
    h.advance(250);
  }
  EXPECT_TRUE(h.soundsPlayed().empty());
  EXPECT_EQ(h.readFile("coin.txt"), "400");
  EXPECT_TRUE(h.isVisible("powerUpGroup"));
  EXPECT_EQ(builds("game-scene"), 0);
  h.tapOn("powerUpInfo");
  EXPECT_FALSE(h.isVisible("infoText1"));
  EXPECT_FALSE(h.engine().particles().running("E1"));  // the page is still open
  pick("shufflePower");
  EXPECT_EQ(h.readFile("coin.txt"), "350");
}

TEST_F(Page, CloseKeepsThePaymentAndTheNextOpeningRefundsItOnce) {
  boot("400");
  open();
  pick("timerPower");
  h.tapOn("powerUpClose");
  EXPECT_FALSE(h.isVisible("powerUpGroup"));
  EXPECT_DOUBLE_EQ(h.find("screenfade")->alpha, 0.0);
  EXPECT_TRUE(h.engine().particles().running("E1"));
  EXPECT_EQ(shell().popups.powerUpPageOpen, 0);
  // 400 less the timer's 100: closing gives nothing back.
  EXPECT_EQ(h.readFile("coin.txt"), "300");
  // The chosen board's flag outlives the close; only Play clears it in these tests.
  EXPECT_EQ(s().flags.class_, 1);

  open();
  // The button is drawn at home again although its payment still stands, so position alone does
  // not tell whether a pick is paid for.
  EXPECT_EQ(s().timerPower.position, 1);
  pick("timerPower");  // still counted as picked: this tap drops it
  EXPECT_EQ(h.readFile("coin.txt"), "400");
  // A second tap is a fresh pick and pays 100 again. Had the drop refunded twice, the balance
  // would end above 300.
  pick("timerPower");
  EXPECT_EQ(h.readFile("coin.txt"), "300");
  EXPECT_EQ(s().timerPower.position, 2);
}

TEST_F(Page, PlayHandsThePicksToTheBoardWithAFade) {
  boot("400");
  open();
  pick("shufflePower");
  pick("bombPower");
  h.tapOn("powerUpPlay");
  // Steps to either side of both deadlines: the board is built at exactly 200 ms, while the menu
  // stays current until the fade ends at 600 ms.
  h.advance(199);
  EXPECT_EQ(builds("game-scene"), 0);
  h.advance(1);
  EXPECT_EQ(builds("game-scene"), 1);
  EXPECT_FALSE(h.isVisible("powerUpGroup"));
  EXPECT_EQ(h.engine().particles().emitter("E1"), nullptr);  // every effect cleaned up
  EXPECT_EQ(shell().popups.powerUpPageOpen, 0);
  EXPECT_EQ(s().flags.class_, 0);
  h.advance(399);
  EXPECT_EQ(h.currentScene(), "menu-scene");
  h.advance(1);
  EXPECT_EQ(h.currentScene(), "game-scene");
  // The newest pick holds position 2 and pushes the earlier one to 3, so bomb, tapped last, comes
  // before shuffle.
  const std::map<std::string, int> taken{{"bombPower", 2}, {"shufflePower", 3}};
  EXPECT_EQ(boards.taken["game-scene"], taken);
  // 400 - 50 - 250 = 100: picks that reach the board stay paid.
  EXPECT_EQ(h.readFile("coin.txt"), "100");
}

TEST_F(Page, PlayWithoutPicksLeavesEveryPowerUpAtHome) {
  boot("400");
  open();
  play();
  EXPECT_EQ(h.currentScene(), "game-scene");
  EXPECT_TRUE(boards.taken["game-scene"].empty());
  for (const auto& row : kPowerUps) EXPECT_EQ((s().*row.button).position, 1);
}

TEST_F(Page, PlayStartsOnlyTheBoardChosenLast) {
  struct Row {
    std::vector<const char*> choices;  // the page is closed after each but the last
    const char* starts;
  };
  // The rows cover a change of board, a return to the first choice and the same board chosen
  // twice. Since closing keeps a start flag, each new choice has to replace the one before.
  const Row rows[] = {{{"classicButton", "coolButton"}, "cool-scene"},
                      {{"egyptButton", "classicButton"}, "game-scene"},
                      {{"classicButton", "coolButton", "classicButton"}, "game-scene"},
                      {{"coolButton", "coolButton"}, "cool-scene"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("last ") + row.choices.back());
    // Each row gets its own game, so flags and builds cannot carry over from the row before.
    GameHarness g;
    StandInRecord record;
    registerStandInBoards(g.game(), record);
    g.writeFile("help.txt", "1");
    g.writeFile("cool.txt", "1");
    g.writeFile("egypt.txt", "1");
    g.bootToMenu();
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
      g.tapOn(row.choices[i]);
      g.advance(200);
      if (i + 1 < row.choices.size()) g.tapOn("powerUpClose");
    }
    g.tapOn("powerUpPlay");
    g.advance(100);
    g.tapOn("powerUpPlay");  // a second press during the feedback starts nothing more
    g.advance(1000);
    // Comparing the whole list checks both which board was built and that it was built once.
    EXPECT_EQ(record.builds, std::vector<std::string>{row.starts});
    EXPECT_EQ(g.currentScene(), row.starts);
    const StartFlags& f = g.services().flags;
    EXPECT_EQ(f.class_ + f.cooll + f.egyp + f.moon1 + f.hallow1, 0);
  }
}

// A finished board: the stand-in is current and the menu's module is gone, as after a level-up.
class PageOverABoard : public Page {
 protected:
  // Plays once without picks, so the balance is still 350 when the page opens over the board. The
  // start flag is set before the page opens, as it decides which board the next Play builds.
  void SetUp() override {
    boot("350");
    open();
    play();
    ASSERT_EQ(h.currentScene(), "game-scene");
    ASSERT_FALSE(h.engine().scenes().isLoaded("menu-scene"));
    // Taken after Play, when the shared services hold the board's dimmer, and kept so the tests
    // look at that same object later.
    boardDimmer = s().screenfade;
    s().flags.cooll = 1;  // what the level-up's Continue does
    s().powerUpPage();
    h.advance(300);
  }
  std::shared_ptr<Rect> boardDimmer;
};

TEST_F(PageOverABoard, ThePageDimsTheBoardAndCloseLeavesThePlayerThere) {
  EXPECT_TRUE(h.isVisible("powerUpGroup"));
  EXPECT_DOUBLE_EQ(boardDimmer->alpha, 0.7);
  pick("timerPower");
  h.tapOn("powerUpClose");
  EXPECT_DOUBLE_EQ(boardDimmer->alpha, 0.0);
  // Leaves time for a late scene change to show itself; the player must still be on the board.
  h.advance(1000);
  EXPECT_EQ(h.currentScene(), "game-scene");
  EXPECT_EQ(h.engine().particles().emitter("E1"), nullptr);
}

TEST_F(PageOverABoard, PlayStartsTheNextBoardWhoseModuleLoadsTheMenusAgain) {
  // Every coin spent: the menu's module, loaded by the next board, tops the balance up again.
  pick("timerPower");
  // 350 - 100 - 250 = 0, the empty balance this test needs.
  pick("bombPower");
  EXPECT_EQ(h.readFile("coin.txt"), "0");
  play();
  EXPECT_EQ(h.currentScene(), "cool-scene");
  const std::map<std::string, int> taken{{"bombPower", 2}, {"timerPower", 3}};
  EXPECT_EQ(boards.taken["cool-scene"], taken);  // no refund: they reached the board
  // The top-up from 0 to 50. A wrong refund of the two picks would have added 350.
  EXPECT_EQ(h.readFile("coin.txt"), "50");
  EXPECT_EQ(count(h.console(), "total earn= 0"), 2);
}

TEST_F(PageOverABoard, TheMenusListenerGoesWithTheModuleABoardLoaded) {
  play();
  ASSERT_EQ(h.currentScene(), "cool-scene");
  // The board has loaded the menu's module, but that module's key listener must not be active
  // while the board is current.
  EXPECT_EQ(h.engine().keys().size(), 0u);
  h.engine().scenes().gotoScene("menu-scene");
  h.advance(1);
  h.key("menu");
  // One press gives one alert, and one listener is registered: the earlier load of the module left
  // no second one behind.
  EXPECT_EQ(h.alertsShown().size(), 1u);
  EXPECT_EQ(h.engine().keys().size(), 1u);
}

TEST_F(PageOverABoard, APickClosedOverTheBoardIsRefundedWhenTheMenuLoadsAgain) {
  pick("bombPower");
  h.tapOn("powerUpClose");
  EXPECT_EQ(h.readFile("coin.txt"), "100");
  h.engine().scenes().gotoScene("menu-scene");  // the pause pop-up's Main Menu
  h.advance(500);
  // Loading the menu gives back the bomb's 250, although the page was closed over another scene.
  EXPECT_EQ(h.readFile("coin.txt"), "350");
  EXPECT_EQ(s().bombPower.position, 1);
  // Refunded once: opening again finds nothing still paid for.
  open();
  // A pick still counted as paid would be dropped by this tap and leave position 1; paying 250 and
  // moving to position 2 shows the record was cleared.
  pick("bombPower");
  EXPECT_EQ(h.readFile("coin.txt"), "100");
  EXPECT_EQ(s().bombPower.position, 2);
}

TEST_F(Page, APickLeftAtHomeIsRefundedAtPlay) {
  boot("400");
  open();
  pick("bombPower");
  pick("timerPower");
  h.tapOn("powerUpClose");
  open();  // both lie at home again but are still paid for
  pick("shufflePower");
  // 400 - 250 - 100 - 50 = 0. Reopening emptied the slots, so this third pick pushes nothing out
  // and triggers no refund yet.
  EXPECT_EQ(h.readFile("coin.txt"), "0");
  play();
  const std::map<std::string, int> taken{{"shufflePower", 2}};
  EXPECT_EQ(boards.taken["game-scene"], taken);
  // Play returns 250 + 100 for the two picks at home and keeps the 50 for shuffle, which the board
  // received.
  EXPECT_EQ(h.readFile("coin.txt"), "350");
}

}  // namespace
}  // namespace grib::test
