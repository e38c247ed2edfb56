// Taps on the board of a live classic scene: the fill, pops, failed taps, the fall, saves and coins.
#include <gtest/gtest.h>

#include "play_fixture.hpp"

namespace grib::test {
namespace {

// No two neighbours share a colour and there is no red: red cells are placed by each test.
std::vector<std::string> plainRows() {
  // Tests place reds with rows[row - 1][column - 1], one less than the numbers that tapCell takes.
  return {"GBYGBYG", "YGBYGBY", "BYGBYGB", "GBYGBYG", "YGBYGBY", "BYGBYGB", "GBYGBYG", "YGBYGBY"};
}

class PopTest : public ::testing::Test {
 protected:
  void start(std::vector<std::string> rows) {
    f.scriptBoard(rows);
    f.enter();
    f.advance(100);  // the entry slides are over
  }
  PlayFixture f;
};

TEST_F(PopTest, BoardFillMakesFiftySixPiecesSlidingFromTheEntryLine) {
  // Done by hand and not through start, which would run the slides to their end before the
  // positions can be checked.
  f.scriptBoard(plainRows());
  f.enter();
  auto bottom = f.play().gemAt(1, 8);
  EXPECT_EQ(bottom->y, 88);
  for (int c = 1; c <= 7; ++c) {
    for (int r = 1; r <= 8; ++r) {
      auto g = f.play().gemAt(c, r);
      ASSERT_TRUE(g);
      EXPECT_EQ(g->i, c);
      EXPECT_EQ(g->j, r);
      // Gives 92 for row 1 and 386 for row 8, the resting places checked at the end.
      EXPECT_EQ(g->destination_y, r * 42 + 50);
      EXPECT_FALSE(g->isMarkedToDestroy);
      EXPECT_EQ(g->name, gemName(c, r));
    }
  }
  EXPECT_EQ(f.play().gemAt(1, 1)->gemType, "green");
  EXPECT_EQ(f.play().gemAt(2, 1)->gemType, "blue");
  // One line for each of the 7 * 8 pieces.
  EXPECT_EQ(f.printedCount("time:1700000001"), 56u);
  EXPECT_EQ(f.printedCount("3"), 56u);
  EXPECT_TRUE(f.printed("\n  green  yellow  blue  green  yellow  blue  green  yellow"));
  f.advance(100);
  EXPECT_EQ(bottom->y, 386);
  EXPECT_EQ(f.play().gemAt(1, 1)->y, 92);
}

TEST_F(PopTest, AnLOfThreePopsForTwoHundredAndTheColumnsCloseUp) {
  auto rows = plainRows();
  rows[0][0] = 'R';
  rows[1][0] = 'R';
  rows[1][1] = 'R';
  start(rows);
  // Held by pointer, so the test can follow this very piece as it moves from row 1 to row 2.
  auto above = f.play().gemAt(2, 1);
  auto popped = f.play().gemAt(2, 2);
  f.tapCell(2, 2);
  EXPECT_TRUE(f.printed("Gem touched i= 2 j= 2"));
  EXPECT_TRUE(f.printed("Destroying Gems. Marked to Destroy = 3"));
  EXPECT_EQ(f.play().gameScore, 200);
  EXPECT_EQ(f.textOf("scoreText"), "   200");
  EXPECT_TRUE(popped->isMarkedToDestroy);
  // The tap only marks and scores; the fall comes 100 ms later.
  EXPECT_FALSE(f.printed("Shifting Gems"));
  f.advance(100);
  EXPECT_TRUE(f.printed("Shifting Gems"));
  EXPECT_TRUE(popped->removed());
  EXPECT_EQ(f.play().gemAt(2, 2), above);
  EXPECT_EQ(above->j, 2);
  // 2 * 42 + 50.
  EXPECT_EQ(above->destination_y, 134);
  EXPECT_EQ(above->name, "gem_2_2");
  EXPECT_NE(f.play().gemAt(2, 1), above);
  EXPECT_EQ(f.play().gemAt(2, 1)->j, 1);
  EXPECT_EQ(f.play().plainBoard().markedCount(), 0);
  f.advance(100);
  EXPECT_EQ(above->y, 134);
  // Fill dump, then the fall's dump: seven lines each.
  std::size_t fallDump = 0;
  // rfind from position 0 is a test for the start of the line, and each hit adds 1.
  for (const auto& l : f.console()) fallDump += l.rfind(" \n   ", 0) == 0;
  EXPECT_EQ(fallDump, 7u);
}

TEST_F(PopTest, APairPulsesAndScoresNothing) {
  auto rows = plainRows();
  rows[7][5] = 'R';
  rows[7][6] = 'R';
  start(rows);
  f.tapCell(7, 8);
  EXPECT_TRUE(f.printed("Cleaning Up Gems"));
  EXPECT_FALSE(f.printed("Destroying Gems. Marked to Destroy = 2"));
  EXPECT_EQ(f.play().gameScore, 0);
  // The marks have to be cleared after a failed tap, or the two pieces would be skipped by the
  // next one.
  EXPECT_EQ(f.play().plainBoard().markedCount(), 0);
  f.advance(50);
  // Still growing or shrinking at 50 ms, and back to exactly 1 by 350.
  EXPECT_GT(f.play().gemAt(7, 8)->xScale, 1.0);
  f.advance(300);
  EXPECT_EQ(f.play().gemAt(7, 8)->xScale, 1.0);
  EXPECT_FALSE(f.printed("Shifting Gems"));
}

TEST_F(PopTest, TapsInTheThreeHundredMillisecondsAfterAPopAreIgnored) {
  auto rows = plainRows();
  rows[0][0] = rows[1][0] = rows[1][1] = 'R';
  // The pair sits in columns 6 and 7, which the pop in columns 1 and 2 does not shift.
  rows[7][5] = rows[7][6] = 'R';
  start(rows);
  f.tapCell(1, 1);
  f.advance(150);
  f.tapCell(7, 8);
  EXPECT_FALSE(f.printed("Gem touched i= 7 j= 8"));
  // 299 ms after the pop, one short of the end of the pause; the next step reaches 300 and the tap
  // counts.
  f.advance(149);
  f.tapCell(7, 8);
  EXPECT_FALSE(f.printed("Gem touched i= 7 j= 8"));
  f.advance(1);
  f.tapCell(7, 8);
  EXPECT_TRUE(f.printed("Gem touched i= 7 j= 8"));
  EXPECT_TRUE(f.printed("Cleaning Up Gems"));
}

TEST_F(PopTest, StoreMarkAndCoinsFollowTheScore) {
  auto rows = plainRows();
  rows[0][0] = rows[1][0] = rows[1][1] = 'R';
  // Ten reds in rows 7 and 8. The first pop changes only the upper rows, so they stay in place for
  // the second tap.
  rows[6].replace(0, 5, "RRRRR");
  rows[7].replace(0, 5, "RRRRR");
  start(rows);
  f.tapCell(1, 1);
  EXPECT_EQ(f.play().gameScore, 200);
  // 200 points are too few for a save, so neither file exists yet.
  EXPECT_EQ(f.readFile("score.txt"), "<missing>");
  EXPECT_EQ(f.readFile("leaderscore.txt"), "<missing>");
  EXPECT_EQ(f.textOf("numOfCoins"), "   0");
  f.advance(300);
  f.tapCell(3, 8);
  // Ten pieces add 2000 to the first 200, and this pop brings both the files and the coin.
  EXPECT_EQ(f.play().gameScore, 2200);
  EXPECT_EQ(f.readFile("score.txt"), "2200");
  EXPECT_EQ(f.readFile("leaderscore.txt"), "2200");
  EXPECT_EQ(f.readFile("classicEarn.txt"), "1");
  EXPECT_EQ(f.textOf("numOfCoins"), "1");
  EXPECT_EQ(f.textOf("scoreText"), "  2200");
}

TEST_F(PopTest, OneCoinBonusPerFlight) {
  auto rows = plainRows();
  // Two groups of five with a row free of red between them. Popping row 5 leaves row 7 where it
  // is.
  rows[4].replace(0, 5, "RRRRR");
  rows[6].replace(0, 5, "RRRRR");
  start(rows);
  f.tapCell(1, 5);
  EXPECT_EQ(f.play().gameScore, 1000);
  EXPECT_EQ(f.countOf("coinBonus"), 1u);
  auto coin = f.find("coinBonus");
  // Past the 300 ms pause, while the coin is still in flight. The second pop must neither start
  // another coin nor replace this one.
  f.advance(400);
  f.tapCell(1, 7);
  EXPECT_EQ(f.play().gameScore, 2000);
  EXPECT_EQ(f.countOf("coinBonus"), 1u);
  EXPECT_EQ(f.find("coinBonus"), coin);
  // 500 ms after the first pop the coin arrives, is removed and leaves four stars.
  f.advance(100);
  EXPECT_EQ(coin->x, 220);
  EXPECT_EQ(coin->y, 17);
  EXPECT_TRUE(coin->removed());
  EXPECT_EQ(f.countOf("coinStar"), 4u);
  f.advance(500);
  EXPECT_EQ(f.countOf("coinStar"), 0u);
  EXPECT_EQ(f.countOf("coinBonus"), 0u);
}

TEST_F(PopTest, LeavingTheSceneEndsTheCoinBonusInFlight) {
  auto rows = plainRows();
  rows[4].replace(0, 5, "RRRRR");
  start(rows);
  f.tapCell(1, 5);
  ASSERT_EQ(f.countOf("coinBonus"), 1u);
  f.engine().scenes().gotoScene("menu-scene");
  EXPECT_EQ(f.countOf("coinBonus"), 0u);
  // Longer than the rest of the flight, so stars would show up if its arrival still ran.
  f.advance(1000);
  EXPECT_EQ(f.countOf("coinStar"), 0u);
}

TEST_F(PopTest, AColumnOfEightIsRefilledWhole) {
  auto rows = plainRows();
  // Index 3 is column 4.
  for (auto& r : rows) r[3] = 'R';
  start(rows);
  std::vector<std::shared_ptr<Gem>> old;
  // These pointers keep the old pieces alive after the board lets go of them, so removed() can
  // still be asked.
  for (int r = 1; r <= 8; ++r) old.push_back(f.play().gemAt(4, r));
  f.tapCell(4, 5);
  // Eight pieces at 200 each.
  EXPECT_EQ(f.play().gameScore, 1600);
  f.advance(100);
  for (int r = 1; r <= 8; ++r) {
    EXPECT_TRUE(old[static_cast<std::size_t>(r - 1)]->removed());
    EXPECT_EQ(f.play().gemAt(4, r)->j, r);
    // With nothing left to fall, all eight are new and start together from the entry line at 88.
    EXPECT_EQ(f.play().gemAt(4, r)->y, 88);
  }
  f.advance(100);
  EXPECT_EQ(f.play().gemAt(4, 8)->y, 386);
}

}  // namespace
}  // namespace grib::test
