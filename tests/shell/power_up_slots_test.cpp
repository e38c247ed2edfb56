// The power-up page's two slots: picks, the queue that sends the oldest pick home, unpicks and refunds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/power_up_catalogue.hpp"
#include "shell/shell_state.hpp"
#include "stand_in_board.hpp"
#include "support/game_harness.hpp"

namespace grib::test {
namespace {

// The four `position` values in catalogue order (shuffle, timer, bomb, colour match), e.g. "3211".
std::string positions(SharedServices& s) {
  std::string out;
  for (const auto& row : kPowerUps) out += std::to_string((s.*row.button).position);
  return out;
}

// Opens the page from the classic button with `coins` in "coin.txt".
void openPage(GameHarness& h, const std::string& coins) {
  h.writeFile("help.txt", "1");
  h.writeFile("coin.txt", coins);
  h.bootToMenu();
  h.tapOn("classicButton");
  h.advance(200);
  ASSERT_TRUE(h.isVisible("powerUpGroup"));
}

struct Step {
  const char* tap;        // a power-up button's name
  const char* positions;  // after the tap
  const char* coins;      // "coin.txt" after the tap
  std::size_t alerts;     // alerts shown so far
};
struct SlotCase {
  const char* name;
  const char* balance;
  std::vector<Step> steps;
};

const SlotCase kCases[] = {
    {"ThirdPickSendsTheOldestHomeRefunded",
     "400",
     {{"shufflePower", "2111", "350", 0}, {"timerPower", "3211", "250", 0}, {"bombPower", "1321", "50", 0}}},
    {"BalanceEqualToThePriceIsEnough", "50", {{"shufflePower", "2111", "0", 0}}},
    {"OneCoinShortShowsTheNotice", "49", {{"shufflePower", "1111", "49", 1}}},
    {"ThePriceMustBeCoveredBeforeAnyRefund",
     "350",
     {{"timerPower", "1211", "250", 0}, {"bombPower", "1321", "0", 0}, {"shufflePower", "1321", "0", 1}}},
    {"APickIsDroppedEvenBelowItsPrice", "250", {{"bombPower", "1121", "0", 0}, {"bombPower", "1111", "250", 0}}},
    {"DroppingTheFirstSlotLeavesTheSecond",
     "400",
     {{"shufflePower", "2111", "350", 0},
      {"timerPower", "3211", "250", 0},
      {"timerPower", "3111", "350", 0},
      {"bombPower", "3121", "100", 0}}},
    {"DroppingTheSecondSlotLeavesTheFirst",
     "400",
     {{"shufflePower", "2111", "350", 0},
      {"timerPower", "3211", "250", 0},
      {"shufflePower", "1211", "300", 0},
      {"bombPower", "1321", "50", 0}}},
    {"ColourMatchCostsAThousand", "1000", {{"colorLabPower", "1112", "0", 0}, {"shufflePower", "1112", "0", 1}}},
};

class Slots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(Slots, MovesAndRefunds) {
  GameHarness h;
  StandInRecord boards;
  registerStandInBoards(h.game(), boards);
  openPage(h, GetParam().balance);
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(std::string("tap on ") + step.tap);
    h.tapOn(step.tap);
    h.advance(150);  // the picture follows in 100 ms
    EXPECT_EQ(positions(h.services()), step.positions);
    EXPECT_EQ(h.readFile("coin.txt"), step.coins);
    EXPECT_EQ(h.textOf("coinValue"), step.coins);
    EXPECT_EQ(h.alertsShown().size(), step.alerts);
  }
}

INSTANTIATE_TEST_SUITE_P(PowerUpPage, Slots, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PowerUpPage, TheNoticeNamesTheShortfall) {
  GameHarness h;
  openPage(h, "10");
  h.tapOn("timerPower");
  ASSERT_EQ(h.alertsShown().size(), 1u);
  EXPECT_EQ(h.alertsShown()[0].title, "Notice");
  EXPECT_EQ(h.alertsShown()[0].message, "opps! Out of Coins \u2013 Play and Earn Coins at every level");
  EXPECT_EQ(h.alertsShown()[0].buttons, std::vector<std::string>{"OK"});
}

TEST(PowerUpPage, PicksMoveIntoTheSlotsAndLeaveAMarkerAtHome) {
  GameHarness h;
  openPage(h, "400");
  const auto shuffle = h.find("shufflePower");
  const double homeX = shuffle->x, homeY = shuffle->y;
  h.tapOn("shufflePower");
  EXPECT_TRUE(h.printed("shuffle picked"));
  h.advance(50);
  EXPECT_NE(shuffle->y, homeY);  // on its way
  h.advance(50);
  const double firstX = shuffle->x;
  EXPECT_GT(shuffle->y, homeY);  // the slots lie below the row
  const auto marker = h.findVisible("shufflePowerPicked");
  ASSERT_NE(marker, nullptr);
  h.tapOn("timerPower");
  h.advance(100);
  EXPECT_EQ(h.find("timerPower")->x, firstX);
  EXPECT_GT(shuffle->x, firstX);  // pushed to the second slot, on the right
  // Dropped, it comes home in front of its marker; a new pick adds another marker.
  h.tapOn("shufflePower");
  h.advance(100);
  EXPECT_EQ(shuffle->x, homeX);
  EXPECT_EQ(shuffle->y, homeY);
  h.tapOn("shufflePower");
  EXPECT_EQ(findAllByName(*h.engine().stage().overlay, "shufflePowerPicked").size(), 2u);
}

TEST(PowerUpPage, LocksShowWhatTheBalanceDidNotCoverAtOpening) {
  struct Row {
    const char* balance;
    std::vector<const char*> locked;
  };
  const Row rows[] = {{"999", {"colorLabPowerLock"}},
                      {"1000", {}},
                      {"99", {"timerPowerLock", "bombPowerLock", "colorLabPowerLock"}},
                      {"49", {"shufflePowerLock", "timerPowerLock", "bombPowerLock", "colorLabPowerLock"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("balance ") + row.balance);
    GameHarness h;
    openPage(h, row.balance);
    int locks = 0;
    for (const auto& r : kPowerUps) locks += h.isVisible(std::string(r.name) + "Lock");
    EXPECT_EQ(locks, static_cast<int>(row.locked.size()));
    for (const char* name : row.locked) EXPECT_TRUE(h.isVisible(name)) << name;
  }
}

TEST(PowerUpPage, LocksStayAsDrawnWhateverTheBalanceBecomes) {
  GameHarness h;
  openPage(h, "1000");
  h.tapOn("shufflePower");  // 950: the colour match is now out of reach, but no lock appears
  h.advance(150);
  EXPECT_FALSE(h.isVisible("colorLabPowerLock"));
  h.tapOn("colorLabPower");
  EXPECT_EQ(h.alertsShown().size(), 1u);
}

}  // namespace
}  // namespace grib::test
