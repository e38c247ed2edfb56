// The menu: its load work on the value files, the locks, the one-pop-up rule, the keys and the music.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/menu_scene.hpp"
#include "shell/shell_state.hpp"
#include "stand_in_board.hpp"
#include "support/game_harness.hpp"

namespace grib::test {
namespace {

constexpr const char* kClick = "sounds/button_Click.mp3";

int count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// Leaves the menu for a board that removes it, then comes back: the menu is loaded and built afresh.
void leaveAndReturn(GameHarness& h) {
  h.engine().scenes().gotoScene("moonlight-scene");
  h.engine().scenes().gotoScene("menu-scene");
  h.advance(1);
}

class Menu : public ::testing::Test {
 protected:
  Menu() { registerStandInBoards(h.game(), boards); }
  MenuModule& menu() { return *h.engine().scenes().moduleAs<MenuModule>("menu-scene"); }
  ShellState& shell() { return shellState(h.game()); }
  void soundOn() { h.writeFile("sound.txt", "1"); }
  GameHarness h;
  StandInRecord boards;
};

TEST_F(Menu, FirstStartGivesFiftyCoinsAndMarksTheHelpShownBeforeItsPopUp) {
  h.boot();
  h.advance(3000);  // the menu is built now
  EXPECT_EQ(h.readFile("coin.txt"), "50");
  EXPECT_EQ(h.readFile("help.txt"), "1");
  // The how-to-play opener runs as a release of its button would: disabled during the feedback.
  EXPECT_FALSE(menu().howToPlayButton->enabled);
  h.advance(100);
  EXPECT_LT(menu().howToPlayButton->xScale, 0.9);
  h.advance(101);
  EXPECT_TRUE(menu().howToPlayButton->enabled);  // no pop-up is built here yet
  EXPECT_EQ(menu().howToPlayButton->xScale, 1.0);
}

TEST_F(Menu, LaterStartsLeaveTheHelpAlone) {
  h.writeFile("help.txt", "1");
  h.bootToMenu();
  EXPECT_TRUE(menu().howToPlayButton->enabled);
  EXPECT_EQ(menu().helpShown, 1);
}

TEST_F(Menu, CoinTopUpRaisesOnlyAnEmptyBalance) {
  struct Row {
    const char* stored;
    const char* after;
  };
  const Row rows[] = {{"120", "120"}, {"0", "50"}, {"", "50"}, {"coins", "50"}, {"7\n", "7"}, {"-5", "-5"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("stored \"") + row.stored + "\"");
    GameHarness g;
    g.writeFile("coin.txt", row.stored);
    g.bootToMenu();
    EXPECT_EQ(g.readFile("coin.txt"), row.after);
  }
}

TEST_F(Menu, TotalEarnSumsFourEarningsFiles) {
  h.writeFile("classicEarn.txt", "3");
  h.writeFile("coolEarn.txt", "4");
  h.writeFile("egyptEarn.txt", "x");
  h.writeFile("moonlightEarn.txt", "10");
  h.writeFile("hallowEarn.txt", "1000");
  h.bootToMenu();
  EXPECT_EQ(count(h.console(), "total earn= 17"), 1);
}

TEST_F(Menu, LocksFollowTheUnlockFiles) {
  h.writeFile("cool.txt", "1");
  h.writeFile("egypt.txt", "2");
  h.writeFile("hallow.txt", "1\n");
  h.bootToMenu();
  EXPECT_FALSE(h.isVisible("coolLock"));
  EXPECT_TRUE(h.isVisible("egyptLock"));
  EXPECT_TRUE(h.isVisible("moonlightLock"));  // no file: locked
  EXPECT_FALSE(h.isVisible("hallowLock"));
  EXPECT_TRUE(menu().theme(Board::Cool).isEnabled);
  EXPECT_FALSE(menu().theme(Board::Egypt).isEnabled);
  EXPECT_FALSE(menu().theme(Board::Moonlight).isEnabled);
  EXPECT_TRUE(menu().theme(Board::Halloween).isEnabled);
}

TEST_F(Menu, ALockedButtonIgnoresATapAndAnUnlockedOneOpensThePage) {
  h.writeFile("help.txt", "1");
  h.writeFile("egypt.txt", "1");
  soundOn();
  h.bootToMenu();
  h.backend().audio.clear();
  h.tapOn("coolButton");
  h.advance(100);
  EXPECT_EQ(h.find("coolButton")->xScale, 1.0);
  h.advance(300);
  EXPECT_TRUE(h.soundsPlayed().empty());
  EXPECT_EQ(h.find("powerUpGroup"), nullptr);
  EXPECT_EQ(h.services().flags.cooll, 0);

  h.tapOn("egyptButton");
  h.advance(100);
  EXPECT_NEAR(h.find("egyptButton")->xScale, 0.8, 1e-9);
  h.advance(99);
  EXPECT_EQ(h.find("powerUpGroup"), nullptr);
  h.advance(1);
  EXPECT_EQ(h.find("egyptButton")->xScale, 1.0);
  EXPECT_TRUE(h.isVisible("powerUpGroup"));
  EXPECT_EQ(h.services().flags.egyp, 1);
  EXPECT_EQ(shell().popups.powerUpPageOpen, 1);
  // The theme action clicks, and so does the page as it opens.
  EXPECT_EQ(h.soundsPlayed(), (std::vector<std::string>{kClick, kClick}));
}

TEST_F(Menu, ClassicPrintsItsLinesAndSetsItsFlag) {
  h.writeFile("help.txt", "1");
  h.bootToMenu();
  h.tapOn("classicButton");
  h.advance(200);
  EXPECT_TRUE(h.printed("classic handler"));
  EXPECT_TRUE(h.printed("helllp"));
  EXPECT_EQ(h.services().flags.class_, 1);
  EXPECT_FALSE(h.engine().particles().running("E1"));
}

// A stand-in for the settings pop-up, which a later piece of work builds: it opens and stays open.
class MenuWithSettings : public Menu {
 protected:
  void SetUp() override {
    h.writeFile("help.txt", "1");
    shell().openers.settings = [this](MenuModule&) {
      ++settingsOpened;
      shell().popups.settingsOpen = 1;
      return true;
    };
    shell().openers.shop = [this](MenuModule&) {
      ++shopOpened;
      return false;
    };
    h.bootToMenu();
  }
  int settingsOpened = 0;
  int shopOpened = 0;
};

TEST_F(MenuWithSettings, AThemeTappedDuringAnOpenersFeedbackDoesNothing) {
  h.tapOn("settingsButton");
  EXPECT_FALSE(menu().settingsButton->enabled);
  h.advance(150);
  h.tapOn("classicButton");  // its feedback ends 50 ms after the settings pop-up opened
  h.advance(50);
  EXPECT_EQ(settingsOpened, 1);
  h.advance(200);
  EXPECT_EQ(h.find("classicButton")->xScale, 1.0);  // the feedback was given
  EXPECT_EQ(h.find("powerUpGroup"), nullptr);
  EXPECT_EQ(h.services().flags.class_, 0);
  EXPECT_FALSE(menu().settingsButton->enabled);  // stays disabled while its pop-up is open
}

TEST_F(MenuWithSettings, AnOpenerTappedDuringAThemesFeedbackFindsThePageOpen) {
  h.tapOn("classicButton");
  h.advance(150);
  h.tapOn("settingsButton");
  h.advance(50);
  EXPECT_TRUE(h.isVisible("powerUpGroup"));
  h.advance(200);
  EXPECT_EQ(settingsOpened, 0);
  EXPECT_TRUE(menu().settingsButton->enabled);  // enabled again at once
}

TEST_F(MenuWithSettings, WithSettingsOpenTheShopOnlyGivesItsFeedback) {
  h.tapOn("settingsButton");
  h.advance(250);
  h.tapOn("shopButton");
  EXPECT_FALSE(menu().shopButton->enabled);
  h.advance(200);
  EXPECT_EQ(shopOpened, 0);
  EXPECT_TRUE(menu().shopButton->enabled);
  // With nothing open the shop's opener is asked, and its button is free again when it opens nothing.
  shell().popups.settingsOpen = 0;
  h.tapOn("shopButton");
  h.advance(200);
  EXPECT_EQ(shopOpened, 1);
  EXPECT_TRUE(menu().shopButton->enabled);
}

TEST_F(MenuWithSettings, MoreGamesOpensItsLinkEvenOverAPopUp) {
  h.tapOn("settingsButton");
  h.advance(250);
  h.tapOn("more");
  EXPECT_EQ(h.urls(), std::vector<std::string>{testSettings().moreGamesLink});
}

TEST_F(Menu, BackAndMenuKeys) {
  h.writeFile("help.txt", "1");
  h.bootToMenu();
  EXPECT_TRUE(h.key("back"));
  ASSERT_EQ(h.alertsShown().size(), 1u);
  EXPECT_EQ(h.alertsShown()[0].title, "Gribbleton");
  EXPECT_EQ(h.alertsShown()[0].message, "Are you sure you want to quit?");
  EXPECT_EQ(h.alertsShown()[0].buttons, (std::vector<std::string>{"Yes", "No"}));
  h.answerAlert(2);
  EXPECT_TRUE(h.printed("cancel"));
  EXPECT_EQ(h.backend().system.quits, 0);
  EXPECT_TRUE(h.engine().key("down", "volume"));  // every key is reported handled
  EXPECT_EQ(h.alertsShown().size(), 1u);

  // With a pop-up open only "menu" asks.
  h.tapOn("classicButton");
  h.advance(200);
  EXPECT_TRUE(h.key("back"));
  EXPECT_EQ(h.alertsShown().size(), 1u);
  EXPECT_TRUE(h.key("menu"));
  EXPECT_EQ(h.alertsShown().size(), 2u);
  h.answerAlert(1);
  EXPECT_TRUE(h.printed("ok"));
  EXPECT_EQ(h.backend().system.quits, 1);
}

TEST_F(Menu, KeysDoNothingWhileABoardOwnsThem) {
  h.writeFile("help.txt", "1");
  h.bootToMenu();
  h.services().menukeybool = 0;
  h.key("menu");
  h.key("back");
  EXPECT_TRUE(h.alertsShown().empty());
}

TEST_F(Menu, MusicStartsOnEnteringOnlyWhenSwitchedOn) {
  h.writeFile("help.txt", "1");
  h.bootToMenu();
  auto loops = [&] {
    int n = 0;
    for (const auto& e : h.backend().audio.events()) n += e.op == "play" && e.loops == -1;
    return n;
  };
  EXPECT_EQ(loops(), 0);

  GameHarness on;
  StandInRecord onBoards;
  registerStandInBoards(on.game(), onBoards);
  on.writeFile("help.txt", "1");
  on.writeFile("music.txt", "1");
  on.bootToMenu();
  const auto playing = on.backend().audio.playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].path, "sounds/bagroundMusic.mp3");
  EXPECT_EQ(playing[0].loops, -1);
  // Coming back restarts the track: the old channel is paused and a new one plays from the start.
  leaveAndReturn(on);
  ASSERT_EQ(on.currentScene(), "menu-scene");
  const auto again = on.backend().audio.playing();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0].channel, playing[0].channel);
}

TEST_F(Menu, OneParticleUpdateAFrameHoweverOftenTheMenuIsBuilt) {
  h.writeFile("help.txt", "1");
  h.bootToMenu();
  for (int i = 0; i < 10; ++i) {
    leaveAndReturn(h);
    ASSERT_EQ(h.currentScene(), "menu-scene");
  }
  EXPECT_EQ(count(h.engine().scenes().log, "menu-scene created"), 11);
  const auto updates = h.engine().particles().updates();
  const auto frames = h.engine().frames();
  h.advance(2000);
  EXPECT_EQ(h.engine().particles().updates() - updates, h.engine().frames() - frames);
  EXPECT_GT(h.engine().particles().liveParticles(), 0u);
  // The earlier menus' bubbles and dimmers went with them.
  EXPECT_EQ(findAllByName(*h.engine().stage().overlay, "bubbles").size(), 1u);
  EXPECT_EQ(findAllByName(*h.engine().stage().overlay, "screenfade").size(), 1u);
}

}  // namespace
}  // namespace grib::test
