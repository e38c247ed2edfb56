// The board as a plain value and the rules that act on it: group marking, the fall and refill, the dumps.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace grib {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 8;

// Cell geometry: the centre of a piece at rest, and the line new pieces enter from.
inline constexpr double cellX(int column) { return column * 37 + 10; }
inline constexpr double cellY(int row) { return row * 42 + 50; }
inline constexpr double kEntryY = 88;

struct BoardCell {
  std::string gemType;
  bool marked = false;
};

// 7 columns by 8 rows, column and row counted from 1, row 1 at the top.
class Board {
 public:
  BoardCell& at(int column, int row) { return cells_[index(column, row)]; }
  const BoardCell& at(int column, int row) const { return cells_[index(column, row)]; }

  // Rows top to bottom, one letter per column: R, G, B, Y, or anything else for a type of its own
  // (X: "bomb", C: "color"). A lower-case letter is a marked piece.
  static Board fromRows(const std::vector<std::string>& rows);
  std::vector<std::string> toRows() const;
  int markedCount() const;

 private:
  static std::size_t index(int column, int row) { return static_cast<std::size_t>((column - 1) * kRows + (row - 1)); }
  std::array<BoardCell, kColumns * kRows> cells_;
};

// Marks the tapped piece and, depth first in the order left, right, up, down, every unmarked piece of
// its type joined to it; returns how many it marked (the tapped piece always counts).
int markGroup(Board& board, int column, int row);

// What the fall after a pop does, in the order it is done: marked pieces taken row by row from the top,
// within a row left to right; for each, the pieces above it in its column come down one row and a new
// piece enters at the top.
struct FallMove {
  int column, fromRow, toRow;
};
struct NewPiece {
  int column, row;  // where it comes to rest once the whole fall is done
};
struct FallPlan {
  std::vector<FallMove> moves;     // unmarked pieces that come down, each once, to its final row
  std::vector<NewPiece> created;   // in the order they are made
  std::vector<NewPiece> removed;   // the marked pieces, in the order they go
};
FallPlan planFall(const Board& board);
// Plays a plan on a plain board; new pieces take their types from `newTypes` in creation order.
void applyFall(Board& board, const FallPlan& plan, const std::vector<std::string>& newTypes);

// One console line per column, each type preceded by `gap`, the line starting with `lead`.
std::vector<std::string> columnDump(const Board& board, const std::string& lead, const std::string& gap);

}  // namespace grib
