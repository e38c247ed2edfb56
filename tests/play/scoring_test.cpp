// Points, coins, marks and the colour tables: the round's numbers as plain functions.
#include "play/scoring.hpp"

#include <gtest/gtest.h>

#include <map>

#include "play/themes.hpp"
#include "shell/top.hpp"
#include "support/temp_dir.hpp"

namespace grib {
namespace {

// Checks the round's arithmetic without running a scene: what a pop scores, what a score is worth
// in coins, how fast the count-up runs, how numbers are padded, and which marks and colours each
// board uses. The mark, colour and ordering tests all read the rows of the theme table, so a
// change to one row can show up in several of them. MarkTest alone needs files and gives each test
// its own folder.
TEST(ScorePopTest, GroupSizesScoreAndGrowTheBar) {
  struct Row {
    int marked;
    top::Number points;
    double bar;
  };
  // Three pieces give a flat 200 points and 0.2 of bar. From four on each piece gives 200 points
  // and 0.3 of bar: for five, 5 x 200 = 1000 and 2.0 + 5 x 0.3 = 3.5. Two pieces give nothing.
  for (const Row& r : {Row{2, 0, 2.0}, Row{3, 200, 2.2}, Row{4, 800, 3.2}, Row{5, 1000, 3.5}, Row{8, 1600, 4.4}}) {
    SCOPED_TRACE(r.marked);
    const PopScore s = scorePop(r.marked, r.marked, 2.0);
    EXPECT_EQ(s.points, r.points);
    EXPECT_NEAR(s.barWidth, r.bar, 1e-9);
  }
}

TEST(ScorePopTest, BarStopsGrowingPastOneHundred) {
  // The limit is tested before adding, so a bar at exactly 100 still takes its 0.2.
  EXPECT_NEAR(scorePop(3, 3, 100.0).barWidth, 100.2, 1e-9);
  EXPECT_NEAR(scorePop(3, 3, 100.2).barWidth, 100.2, 1e-9);
  // For larger groups the limit applies piece by piece: 99.95 + 0.3 = 100.25 is past 100, so the
  // other three pieces add nothing.
  EXPECT_NEAR(scorePop(4, 4, 99.95).barWidth, 100.25, 1e-9);
}

TEST(ScorePopTest, ABigGroupScoresEveryPieceStillFadingFromAnEarlierPop) {
  // The second argument counts all the marked pieces, fading ones included: 7 x 200 = 1400. A
  // group of three keeps its flat 200 whatever that count is.
  EXPECT_EQ(scorePop(4, 7, 2.0).points, 1400);
  EXPECT_EQ(scorePop(3, 7, 2.0).points, 200);
}

TEST(CoinsForScoreTest, OneCoinPerTwoThousandUpToAHundred) {
  // Below 2000 there is no value at all, which differs from zero coins. Remainders are dropped
  // (3800 gives 1), and 250000 would give 125 but stops at 100.
  const std::vector<std::pair<top::Number, std::optional<top::Number>>> rows{
      {0, std::nullopt}, {1800, std::nullopt}, {2000, 1},     {3800, 1},     {4000, 2},
      {199800, 99},      {200000, 100},        {250000, 100}};
  for (const auto& [score, coins] : rows) {
    SCOPED_TRACE(score);
    EXPECT_EQ(coinsForScore(score), coins);
  }
}

TEST(CountUpIntervalTest, FasterForLargerTargets) {
  EXPECT_EQ(countUpInterval(5400), 100);
  // The upper bounds are inclusive: 10000 still has the slow interval and 10001 the next one.
  EXPECT_EQ(countUpInterval(10000), 100);
  EXPECT_EQ(countUpInterval(10001), 50);
  EXPECT_EQ(countUpInterval(50000), 50);
  EXPECT_EQ(countUpInterval(100000), 10);
  EXPECT_EQ(countUpInterval(100001), 1);
}

TEST(FormatNumberTest, RightAlignedFields) {
  EXPECT_EQ(formatNumber("%6.0f", 200), "   200");
  // The blank in front of the field comes on top of its width, so the result is seven characters
  // long.
  EXPECT_EQ(formatNumber(" %6.0f", 0), "      0");
  EXPECT_EQ(formatNumber(" %3.0f", 0), "   0");
  EXPECT_EQ(formatNumber("SCORE: %6.0f", 4800), "SCORE:   4800");
}

class MarkTest : public ::testing::Test {
 protected:
  MarkTest() { top::setDocumentsFolder(dir.path()); }
  // The folder setting lives outside the fixture and would carry over into later tests. This body
  // runs before dir is destroyed, so the setting does not outlast the folder it names.
  ~MarkTest() override { top::setDocumentsFolder({}); }
  test::TempDir dir;
};

TEST_F(MarkTest, ClassicMarksHaveNoBase) {
  // A stored score that would raise the marks if this board had a base; they must come out
  // unchanged.
  top::updateFile("score.txt", 30000);
  const ThemeProfile& classic = *themeForScene("game-scene");
  EXPECT_EQ(workOutMark(classic, classic.storeMark), 1000);
  EXPECT_EQ(workOutMark(classic, classic.specialMark), 1500);
  EXPECT_EQ(workOutMark(classic, classic.passMark), 5000);
}

TEST_F(MarkTest, LaterMarksFollowThePreviousBoardsLastSavedScore) {
  const ThemeProfile& cool = *themeForScene("cool-scene");
  // With no score.txt the base counts as 0, and working out the mark leaves the file behind, as
  // the next check shows.
  EXPECT_EQ(workOutMark(cool, cool.passMark), 10000);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "score.txt"));
  top::updateFile("score.txt", 1200);
  // 1200 + 10000 = 11200. Each later save replaces the base, so 30000 gives 40000 and not a sum of
  // both scores.
  EXPECT_EQ(workOutMark(cool, cool.passMark), 11200);
  top::updateFile("score.txt", 30000);
  EXPECT_EQ(workOutMark(cool, cool.passMark), 40000);
  EXPECT_EQ(workOutMark(cool, cool.storeMark), 31500);
  // Halloween takes its base from this file and not from score.txt: 777 + 3000 = 3777.
  top::updateFile("scoreLevel3.txt", 777);
  const ThemeProfile& hallow = *themeForScene("halloween");
  EXPECT_EQ(workOutMark(hallow, hallow.specialMark), 3777);
}

TEST(ColorTableTest, EveryDigitHasAColourAndTheSharesMatchTheTables) {
  // Pieces per ten of red, green, blue and yellow, for regimes 1, 2 and 0.
  const std::map<std::string, std::array<std::array<int, 4>, 3>> shares{
      {"game-scene", {{{5, 3, 1, 1}, {2, 1, 4, 3}, {2, 4, 1, 3}}}},
      {"cool-scene", {{{1, 3, 5, 1}, {2, 4, 1, 3}, {2, 4, 1, 3}}}},
      {"egypt-scene", {{{3, 1, 2, 4}, {2, 4, 1, 3}, {1, 4, 1, 4}}}},
      {"moonlight-scene", {{{5, 3, 1, 1}, {2, 1, 4, 3}, {2, 4, 1, 3}}}},
      {"halloween", {{{5, 3, 1, 1}, {2, 1, 4, 3}, {2, 4, 1, 3}}}}};
  // Same order as the columns in shares. As std::string the colours are compared by text and not
  // by address.
  const std::array<std::string, 4> colours{kRed, kGreen, kBlue, kYellow};
  for (const auto& [scene, perRegime] : shares) {
    const ThemeProfile* t = themeForScene(scene);
    ASSERT_NE(t, nullptr) << scene;
    for (int k = 0; k < 3; ++k) {
      // Maps k = 0, 1, 2 to regimes 1, 2, 0, the order of the rows in shares.
      const int regime = (k + 1) % 3;
      std::array<int, 4> count{};
      for (int d = 0; d < 10; ++d) {
        const std::string c = t->colorTable.colorOf(regime, d);
        const auto at = std::find(colours.begin(), colours.end(), c);
        // Has to stop the test, since the position is used as an index on the next line.
        ASSERT_NE(at, colours.end()) << scene << " regime " << regime << " digit " << d;
        ++count[static_cast<std::size_t>(at - colours.begin())];
      }
      EXPECT_EQ(count, perRegime[static_cast<std::size_t>(k)]) << scene << " regime " << regime;
    }
  }
}

TEST(ColorTableTest, SingleDigitsAndAnimatedFaces) {
  struct Row {
    const char* scene;
    int regime, digit;
    const char* colour;
  };
  // The shares above only count colours, so two digits could trade places unnoticed; these rows
  // pin single digits.
  for (const Row& r : {Row{"game-scene", 1, 0, kGreen}, Row{"cool-scene", 1, 4, kRed}, Row{"cool-scene", 2, 0, kYellow},
                       Row{"egypt-scene", 1, 0, kRed}, Row{"egypt-scene", 0, 5, kRed},
                       Row{"moonlight-scene", 2, 7, kBlue}, Row{"moonlight-scene", 1, 0, kGreen},
                       Row{"halloween", 0, 6, kRed}, Row{"halloween", 0, 0, kYellow}}) {
    SCOPED_TRACE(std::string(r.scene) + " " + std::to_string(r.regime) + " " + std::to_string(r.digit));
    EXPECT_STREQ(themeForScene(r.scene)->colorTable.colorOf(r.regime, r.digit), r.colour);
  }
  for (const auto& t : themeTable()) {
    EXPECT_STREQ(t.colorTable.animatedFace(1), kYellow) << t.themeScene;
    EXPECT_STREQ(t.colorTable.animatedFace(2), kRed) << t.themeScene;
    EXPECT_STREQ(t.colorTable.animatedFace(0), kBlue) << t.themeScene;
  }
}

TEST(ThemeTableTest, BoardsFollowEachOther) {
  const auto& rows = themeTable();
  ASSERT_EQ(rows.size(), 5u);
  // Starts at 1 because the first board has no predecessor. A board's marks build on the score
  // file of the board before it, so reordering rows means changing both names.
  for (std::size_t k = 1; k < rows.size(); ++k) {
    SCOPED_TRACE(rows[k].themeScene);
    EXPECT_EQ(rows[k].baseScoreFile, rows[k - 1].ownScoreFile);
  }
  EXPECT_TRUE(rows[0].baseScoreFile.empty());
  EXPECT_TRUE(rows[4].unlockFile.empty());
  // The first three lead on through the power-up page by setting the next board's start flag.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k].continueTarget.kind, ContinueTarget::Kind::powerUpPage);
    EXPECT_EQ(rows[k].continueTarget.nextFlag, rows[k + 1].startFlag);
  }
  // The fourth board skips the power-up page and names its scene directly; the last one leads back
  // to the menu.
  EXPECT_EQ(rows[3].continueTarget.scene, "halloween");
  EXPECT_EQ(rows[4].continueTarget.scene, "menu-scene");
}

}  // namespace
}  // namespace grib
