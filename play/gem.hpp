// One piece on the board: a display group with the piece's cell, colour and marks.
#pragma once

#include <string>

#include "platform/display_object.hpp"

namespace grib {

class Gem : public Group {
 public:
  int i = 0;  // column 1..7, never changes
  int j = 0;  // row 1..8, always the row of the cell that holds it
  std::string gemType;
  bool isMarkedToDestroy = false;
  double destination_y = 0;  // where it rests or is sliding to: j * 42 + 50
  bool isSameColor = false;  // the hint search's own mark
};

// "gem_<column>_<row>": the name a piece carries while it sits in that cell.
std::string gemName(int column, int row);

}  // namespace grib
