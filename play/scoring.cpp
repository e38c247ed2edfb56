/*
 * Turns counts and scores into points, coins, marks and text; workOutMark() alone reads a file,
 * the rest depends on its arguments only.
 */
#include "play/scoring.hpp"

#include <algorithm>
#include <cstdio>

namespace grib {

PopScore scorePop(int markedCount, int markedOnBoard, double barWidth) {
  PopScore s{0, barWidth};
  if (markedCount > 3) {
    for (int k = 0; k < markedOnBoard; ++k) {
      // The width is tested before each step, so it can end just above 100: from 99.9, five pieces
      // give 100.2 and still 1000 points.
      if (s.barWidth <= 100) s.barWidth += 0.3;
      s.points += 200;
    }
  } else if (markedCount == 3) {
    if (s.barWidth <= 100) s.barWidth += 0.2;
    s.points = 200;
  }
  return s;
}

std::optional<top::Number> coinsForScore(top::Number score) {
  if (score < 2000) return std::nullopt;
  return std::min<top::Number>(100, score / 2000);
}

top::Number workOutMark(const ThemeProfile& theme, top::Number offset) {
  const top::Number base = theme.baseScoreFile.empty() ? 0 : top::getNumber(theme.baseScoreFile);
  return base + offset;
}

int countUpInterval(top::Number target) {
  if (target <= 10000) return 100;
  if (target <= 50000) return 50;
  if (target <= 100000) return 10;
  return 1;
}

// The format must take exactly one double; text beyond 63 characters is cut off.
std::string formatNumber(const char* format, top::Number value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, static_cast<double>(value));
  return buf;
}

}  // namespace grib
