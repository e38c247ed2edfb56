// Points, coins and marks: the numbers of a round, as plain functions of plain values.
#pragma once

#include <optional>
#include <string>

#include "play/theme_profile.hpp"
#include "shell/top.hpp"

namespace grib {

struct PopScore {
  top::Number points = 0;
  double barWidth = 0;  // the level bar's fill after the pop
};

// A pop of the tapped group (`markedCount`) that fades `markedOnBoard` pieces: a group of three scores
// 200 once and widens the bar by 0.2; a larger one scores 200 and widens by 0.3 for every faded piece.
// The bar grows only while it is at most 100 wide.
PopScore scorePop(int markedCount, int markedOnBoard, double barWidth);

// The round's coins shown and saved for a score: one per 2000 points, at most 100; nothing below 2000.
std::optional<top::Number> coinsForScore(top::Number score);

// A mark (store, special or pass) is the row's offset plus the number in its base score file, read now.
top::Number workOutMark(const ThemeProfile& theme, top::Number offset);

// The count-up's tick for the level-up score: the larger the target, the faster it counts.
int countUpInterval(top::Number target);

// printf-style "%6.0f" and friends for the HUD's numbers.
std::string formatNumber(const char* format, top::Number value);

}  // namespace grib
