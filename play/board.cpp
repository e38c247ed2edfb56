/*
 * Converts boards to and from letter rows, marks groups of equal pieces, and drops the pieces
 * above the marked ones. The marks carry the work from step to step: marking sets them, planning
 * reads them from a board it leaves untouched, and applying the plan overwrites the marked cells
 * with unmarked pieces. A plan fits only the board it was made from, before any other change.
 */
#include "play/board.hpp"

namespace grib {

namespace {
std::string typeOfLetter(char c) {
  switch (c) {
    case 'R': case 'r': return "red";
    case 'G': case 'g': return "green";
    case 'B': case 'b': return "blue";
    case 'Y': case 'y': return "yellow";
    case 'X': case 'x': return "bomb";
    case 'C': case 'c': return "color";
    default: return std::string(1, c);
  }
}

char letterOfType(const std::string& t, bool marked) {
  char c = '?';
  if (t == "red") c = 'R';
  else if (t == "green") c = 'G';
  else if (t == "blue") c = 'B';
  else if (t == "yellow") c = 'Y';
  else if (t == "bomb") c = 'X';
  else if (t == "color") c = 'C';
  else if (t.size() == 1) c = t[0];
  // Shifts an upper-case letter to lower case: 'R' (82) becomes 'r' (114).
  return marked ? static_cast<char>(c - 'A' + 'a') : c;
}

void fill(Board& b, int column, int row, const std::string& type, int& count) {
  BoardCell& cell = b.at(column, row);
  // Marked before the recursion, because the mark is also what stops the fill from coming back to
  // this cell.
  cell.marked = true;
  ++count;
  const int dc[4] = {-1, 1, 0, 0};
  const int dr[4] = {0, 0, -1, 1};
  for (int k = 0; k < 4; ++k) {
    const int c = column + dc[k], r = row + dr[k];
    // Checked before at(), whose index does no checking: column 2, row 0 would give index 7, which
    // is column 1, row 8.
    if (c < 1 || c > kColumns || r < 1 || r > kRows) continue;
    const BoardCell& n = b.at(c, r);
    if (!n.marked && n.gemType == type) fill(b, c, r, type, count);
  }
}
}  // namespace

Board Board::fromRows(const std::vector<std::string>& rows) {
  Board b;
  // Cells beyond short or missing rows keep an empty type and no mark; surplus rows and letters
  // are ignored.
  for (int r = 1; r <= kRows && r <= static_cast<int>(rows.size()); ++r) {
    const std::string& line = rows[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= kColumns && c <= static_cast<int>(line.size()); ++c) {
      const char ch = line[static_cast<std::size_t>(c - 1)];
      b.at(c, r).gemType = typeOfLetter(ch);
      b.at(c, r).marked = ch >= 'a' && ch <= 'z';
    }
  }
  return b;
}

std::vector<std::string> Board::toRows() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= kRows; ++r) {
    std::string line;
    for (int c = 1; c <= kColumns; ++c) line += letterOfType(at(c, r).gemType, at(c, r).marked);
    rows.push_back(line);
  }
  return rows;
}

int Board::markedCount() const {
  int n = 0;
  for (const auto& c : cells_) n += c.marked;
  return n;
}

int markGroup(Board& board, int column, int row) {
  int count = 0;
  const std::string type = board.at(column, row).gemType;
  fill(board, column, row, type, count);
  return count;
}

FallPlan planFall(const Board& board) {
  FallPlan plan;
  // Marked pieces below a cell in its column: how far that cell's piece comes down.
  for (int c = 1; c <= kColumns; ++c) {
    // Counted while walking up from the bottom: with rows 5 and 6 marked, rows 8 and 7 stay, row 4
    // moves to 6 and row 1 to 3.
    int below = 0;
    for (int r = kRows; r >= 1; --r) {
      if (board.at(c, r).marked) {
        ++below;
      } else if (below > 0) {
        plan.moves.push_back({c, r, r + below});
      }
    }
  }
  // The k-th new piece of a column is pushed down by each later one, so the first made rests lowest.
  std::array<int, kColumns + 1> total{}, made{};
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) total[c] += board.at(c, r).marked;
  }
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      if (!board.at(c, r).marked) continue;
      plan.removed.push_back({c, r});
      // With two marked cells in a column the first new piece rests in row 2 and the second in row
      // 1.
      plan.created.push_back({c, total[c] - made[c]});
      ++made[c];
    }
  }
  return plan;
}

void applyFall(Board& board, const FallPlan& plan, const std::vector<std::string>& newTypes) {
  // Reading from a copy makes the result independent of the order of the moves.
  const Board before = board;
  for (const auto& m : plan.moves) board.at(m.column, m.toRow) = before.at(m.column, m.fromRow);
  for (std::size_t k = 0; k < plan.created.size(); ++k) {
    const auto& n = plan.created[k];
    // New pieces are unmarked, and a list of types that runs short is made up with "?".
    board.at(n.column, n.row) = BoardCell{k < newTypes.size() ? newTypes[k] : std::string("?"), false};
  }
}

std::vector<std::string> columnDump(const Board& board, const std::string& lead, const std::string& gap) {
  std::vector<std::string> lines;
  for (int c = 1; c <= kColumns; ++c) {
    std::string line = lead;
    for (int r = 1; r <= kRows; ++r) line += gap + board.at(c, r).gemType;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace grib
