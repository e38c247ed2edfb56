// One board's constants: everything in which the five boards differ, as one row of the theme table.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scenes.hpp"
#include "shell/shared_services.hpp"
#include "shell/top.hpp"

namespace grib {

class PlayScene;

// The colours a piece can be made with; "bomb" and "color" are given later by icons and match nothing.
inline constexpr const char* kRed = "red";
inline constexpr const char* kGreen = "green";
inline constexpr const char* kBlue = "blue";
inline constexpr const char* kYellow = "yellow";

// One clock regime: the colour of each digit 0..9 and the colour whose pieces get the animated face.
struct ColorRegime {
  std::array<const char*, 10> byDigit;
  const char* animatedFace;
};

// Regimes by the clock's seconds mod 3: index 0, 1 and 2.
struct ColorTable {
  std::array<ColorRegime, 3> regimes;
  const char* colorOf(int regime, int digit) const { return regimes.at(regime).byDigit.at(digit); }
  const char* animatedFace(int regime) const { return regimes.at(regime).animatedFace; }
};

// What the level-up pop-up's Continue does.
struct ContinueTarget {
  enum class Kind { powerUpPage, gotoScene };
  Kind kind = Kind::powerUpPage;
  int StartFlags::*nextFlag = nullptr;  // powerUpPage: the next board's start flag
  std::string scene;                    // gotoScene: asked for with a 400 ms fade
};

struct ImageSpec {
  std::string path;
  double width = 0, height = 0;
};

struct FrameSpec {
  std::vector<std::string> frames;
  double speed = 0.1;
};

struct CellRange {
  int columnFrom = 1, columnTo = 7, rowFrom = 1, rowTo = 8;
};

// Rules in which a board differs from the classic board. Each is empty on a row that plays the classic way.
struct BoardRules {
  // The earnings step of a pop: the coins to show and write for this score, or nothing to change.
  std::function<std::optional<top::Number>(top::Number score)> earnings;
  // True when the back key must stay quiet (no quit alert) at this moment.
  std::function<bool(const PlayScene&)> backKeyQuiet;
};

struct ThemeProfile {
  std::string themeScene;
  std::string levelNumber;
  int StartFlags::*startFlag = nullptr;
  ImageSpec backgroundImage;  // drawn at its own size from the screen's top-left corner
  std::string musicTrack;
  std::string ownScoreFile;
  std::string baseScoreFile;  // empty: the marks have a base of 0
  std::string earnFile;
  std::string unlockFile;  // empty: a passed round unlocks nothing
  top::Number storeMark = 0, specialMark = 0, passMark = 0;
  ColorTable colorTable;
  ContinueTarget continueTarget;
  int specialRowFrom = 7, specialRowTo = 7;  // equal ends: a fixed row
  ImageSpec specialImage;
  FrameSpec specialFrames;
  std::string redBoxImage;
  std::array<std::string, 3> fireworksEmitters;
  int fireworksDelay = 300;  // ms from the pop-up's opening
  double coinBonusWidth = 20, coinBonusHeight = 21;
  CellRange iconCellRange;
  int bombRefillDelay = 300;  // ms
  Transition pauseCloseFade;
  // Loading the board's module loads the menu's module too, so its load work runs again.
  bool loadsMenuModule = true;
  BoardRules rules;
};

}  // namespace grib
