// Group marking and the fall and refill, on plain boards drawn as rows of letters.
#include "play/board.hpp"

#include <gtest/gtest.h>

namespace grib {
namespace {

// Boards are written top row first, and columns and rows count from 1. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct MarkCase {
  const char* name;
  std::vector<std::string> rows;
  int column, row;
  int count;
  std::vector<std::string> marked;  // the board afterwards: marked pieces in lower case
};

class MarkGroupTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkGroupTest, MarksTheFourWayGroupOfTheTappedPiece) {
  const MarkCase& c = GetParam();
  Board b = Board::fromRows(c.rows);
  EXPECT_EQ(markGroup(b, c.column, c.row), c.count);
  // The whole board is compared, so a mark outside the group fails even when the count is right.
  EXPECT_EQ(b.toRows(), c.marked);
}

// The red group is column 1, rows 1 to 3, plus column 2 of row 3.
const std::vector<std::string> kLShape{"RGBYGBY", "RBYGBYG", "RRGBYGB", "GYBGYBG",
                                       "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"};

// CornerOnly has reds that touch only diagonally, so the tap marks one piece. In
// TwoGroupsOfOneColour the three reds at the top left stay unmarked because nothing links them to
// the tapped column. The winding group goes all the way round one red piece and must count each of
// its eight blues once. X marks nothing but itself. In the last case one red of three is marked
// beforehand, so the count is 2: it covers newly marked pieces only.
INSTANTIATE_TEST_SUITE_P(
    Boards, MarkGroupTest,
    ::testing::Values(
        MarkCase{"LShapeOfThree",
                 {"RGBYGBY", "RRYGBYG", "GBGBYGB", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 2, 2, 3,
                 {"rGBYGBY", "rrYGBYG", "GBGBYGB", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"}},
        MarkCase{"LShapeOfFour", kLShape, 1, 1, 4,
                 {"rGBYGBY", "rBYGBYG", "rrGBYGB", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"}},
        MarkCase{"CornerOnly",
                 {"RGBYGBY", "GRYGBYG", "BGRBYGB", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 2, 2, 1,
                 {"RGBYGBY", "GrYGBYG", "BGRBYGB", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"}},
        MarkCase{"TwoGroupsOfOneColour",
                 {"RRRGBYR", "GBYGBYR", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 7, 2, 3,
                 {"RRRGBYr", "GBYGBYr", "BYGBYGr", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"}},
        MarkCase{"WindingGroupAroundAHole",
                 {"BBBGRYG", "BRBGRYG", "BBBGRYG", "GYRGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 2, 3, 8,
                 {"bbbGRYG", "bRbGRYG", "bbbGRYG", "GYRGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"}},
        MarkCase{"BombMatchesNoColour",
                 {"XRRGBYG", "RBYGBYG", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 1, 1, 1,
                 {"xRRGBYG", "RBYGBYG", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"}},
        MarkCase{"AnAlreadyMarkedPieceIsNotEnteredAgain",
                 {"rRRGBYG", "GBYGBYR", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 3, 1, 2,
                 {"rrrGBYG", "GBYGBYR", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"}}),
    [](const ::testing::TestParamInfo<MarkCase>& i) { return std::string(i.param.name); });

// The moves are the old pieces that change row; a piece that drops two rows counts once.
struct FallCase {
  const char* name;
  std::vector<std::string> rows;  // marked pieces in lower case
  std::vector<std::string> after;  // new pieces shown as N
  std::size_t moves;
};

class FallTest : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallTest, ClosesUpColumnsAndFillsTheirTops) {
  const FallCase& c = GetParam();
  Board b = Board::fromRows(c.rows);
  const FallPlan plan = planFall(b);
  EXPECT_EQ(plan.moves.size(), c.moves);
  // planFall leaves the board as it is, so the marked count read here is still the one from before
  // the fall. Each marked piece is replaced by one new piece.
  EXPECT_EQ(plan.created.size(), static_cast<std::size_t>(b.markedCount()));
  // The list needs one entry for each planned piece; N tells the new ones from those that fell.
  applyFall(b, plan, std::vector<std::string>(plan.created.size(), "N"));
  EXPECT_EQ(b.toRows(), c.after);
  EXPECT_EQ(b.markedCount(), 0);
}

// The first two cases have nothing above the marked pieces, so no old piece moves. In the L shape,
// column 1 loses rows 3 and 4 and its two upper pieces drop by two, while column 2 loses row 4 and
// its three upper pieces drop by one: 2 + 3 = 5 moves.
INSTANTIATE_TEST_SUITE_P(
    Boards, FallTest,
    ::testing::Values(
        FallCase{"ColumnOfEight",
                 {"rGBYGBY", "rBYGBYG", "rYGBYGB", "rYBGYBG", "rBGYBGY", "rGYBGYB", "rYBGYBG", "rBGYBGY"},
                 {"NGBYGBY", "NBYGBYG", "NYGBYGB", "NYBGYBG", "NBGYBGY", "NGYBGYB", "NYBGYBG", "NBGYBGY"},
                 0},
        FallCase{"GroupInRowOneOnly",
                 {"GbbbGBY", "RBYGBYG", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 {"GNNNGBY", "RBYGBYG", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 0},
        FallCase{"LShapeKeepsTheOrderAbove",
                 {"RGBYGBY", "BBYGBYG", "gYGBYGB", "ggYGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 {"NNBYGBY", "NGYGBYG", "RBGBYGB", "BYYGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG", "YBGYBGY"},
                 5}),
    [](const ::testing::TestParamInfo<FallCase>& i) { return std::string(i.param.name); });

// The marks are read row by row: row 1 gives columns 1 and 7, row 2 gives column 1 again. Column 1
// fills from below, so its first new piece goes to row 2 and its second to row 1. The order
// matters because applyFall receives the new pieces as a plain list.
TEST(FallPlanTest, NewPiecesAreMadeRowByRowAndTheFirstOfAColumnRestsLowest) {
  const Board b = Board::fromRows({"rGBYGBy", "rBYGBYG", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG",
                                   "YBGYBGY"});
  const FallPlan plan = planFall(b);
  ASSERT_EQ(plan.created.size(), 3u);
  EXPECT_EQ(plan.created[0].column, 1);
  EXPECT_EQ(plan.created[0].row, 2);
  EXPECT_EQ(plan.created[1].column, 7);
  EXPECT_EQ(plan.created[1].row, 1);
  EXPECT_EQ(plan.created[2].column, 1);
  EXPECT_EQ(plan.created[2].row, 1);
}

TEST(ColumnDumpTest, OneLinePerColumnTopToBottom) {
  const Board b = Board::fromRows({"RGBYGBY", "GBYGBYG", "BYGBYGR", "GYBGYBG", "YBGYBGY", "BGYBGYB", "GYBGYBG",
                                   "YBGYBGY"});
  const auto lines = columnDump(b, "\n", "  ");
  ASSERT_EQ(lines.size(), 7u);
  // The line break comes once, while the separator stands before each colour, the first included.
  EXPECT_EQ(lines[0], "\n  red  green  blue  green  yellow  blue  green  yellow");
}

}  // namespace
}  // namespace grib
