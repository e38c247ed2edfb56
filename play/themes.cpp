/*
 * Builds the rows in layers: classic() fills the base, later() copies it and changes what four
 * boards share, night() does the same for the last two, and each board then sets its own values. A
 * field that a layer does not set is inherited, so an edit in classic() also reaches the later
 * rows that leave that field alone. The rows are chained as well: each board's ownScoreFile is the
 * next one's baseScoreFile, and its continueTarget leads to the next board. Inserting or
 * reordering a board means relinking both neighbours.
 */
#include "play/themes.hpp"

namespace grib {

namespace {

// A regime written as one letter per digit 0..9 (R, G, B, Y), so each row reads like its table.
ColorRegime regime(const char (&letters)[11], const char* face) {
  // The array type takes exactly ten letters and the terminator, so a string of another length
  // does not compile. In "YRRBYGGGYG", digit 0 is yellow, digit 3 blue and digit 9 green.
  ColorRegime r{};
  for (int d = 0; d < 10; ++d) {
    switch (letters[d]) {
      case 'R': r.byDigit[d] = kRed; break;
      case 'G': r.byDigit[d] = kGreen; break;
      case 'B': r.byDigit[d] = kBlue; break;
      // Any letter other than R, G or B ends up yellow, so a mistyped one goes unnoticed.
      default: r.byDigit[d] = kYellow; break;
    }
  }
  r.animatedFace = face;
  return r;
}

const FrameSpec kSpecialFrames{{"frames/special_power_01.png", "frames/special_power_02.png", "frames/special_power_03.png"},
                               0.1};

ThemeProfile classic() {
  // baseScoreFile and rules stay empty here, so the marks below are the full scores needed and the
  // board plays by the classic rules.
  ThemeProfile t;
  t.themeScene = "game-scene";
  t.levelNumber = "1";
  t.startFlag = &StartFlags::class_;
  t.backgroundImage = {"menu/classic_BG.png", 320, 480};
  t.musicTrack = "sounds/bagroundMusic.mp3";
  t.ownScoreFile = "score.txt";
  t.earnFile = "classicEarn.txt";
  t.unlockFile = "cool.txt";
  t.storeMark = 1000;
  t.specialMark = 1500;
  t.passMark = 5000;
  // The order is the index: seconds mod 3 of 0, 1 and 2. Swapping two entries changes which
  // colours appear when.
  t.colorTable = {{regime("YRRBYGGGYG", kBlue), regime("GRRRBGRYRG", kYellow), regime("YRGBYRBBBY", kRed)}};
  t.continueTarget = {ContinueTarget::Kind::powerUpPage, &StartFlags::cooll, {}};
  t.specialRowFrom = t.specialRowTo = 7;
  t.specialImage = {"frames/special_monster_power.png", 37, 45};
  t.specialFrames = kSpecialFrames;
  t.redBoxImage = "images/red_box.png";
  t.fireworksEmitters = {"Explosion1", "Explosion2", "Explosion3"};
  t.fireworksDelay = 300;
  t.coinBonusWidth = 20;
  t.coinBonusHeight = 21;
  t.iconCellRange = {1, 7, 1, 8};
  t.bombRefillDelay = 300;
  t.pauseCloseFade = Transition::none();
  t.loadsMenuModule = true;
  return t;
}

// What the four later boards share before their own values.
ThemeProfile later() {
  ThemeProfile t = classic();
  // These marks are offsets on top of the previous board's saved score, not totals.
  t.storeMark = 1500;
  t.specialMark = 3000;
  t.passMark = 10000;
  t.specialRowFrom = 1;
  t.specialRowTo = 6;
  t.coinBonusWidth = 40;
  t.coinBonusHeight = 42;
  // Leaves out column 7 and row 8, while the classic range covers the whole 7 by 8 board.
  t.iconCellRange = {1, 6, 1, 7};
  t.bombRefillDelay = 500;
  t.pauseCloseFade = Transition::fade(100);
  return t;
}

ThemeProfile cool() {
  ThemeProfile t = later();
  t.themeScene = "cool-scene";
  t.levelNumber = "2";
  t.startFlag = &StartFlags::cooll;
  t.backgroundImage = {"menu/Cool_BG.png", 320, 480};
  t.musicTrack = "sounds/cool_Theme_bg.mp3";
  t.ownScoreFile = "scoreLevel.txt";
  // With 6000 saved by the classic board, this one starts saving at 7500 and is passed at 16000.
  t.baseScoreFile = "score.txt";
  t.earnFile = "coolEarn.txt";
  t.unlockFile = "egypt.txt";
  t.colorTable = {{regime("YRRBYGGGYG", kBlue), regime("GBBBRGBYBG", kYellow), regime("YRBGYRGGGY", kRed)}};
  t.continueTarget = {ContinueTarget::Kind::powerUpPage, &StartFlags::egyp, {}};
  t.fireworksEmitters = {"Explosion4", "Explosion5", "Explosion6"};
  t.fireworksDelay = 500;
  return t;
}

ThemeProfile egypt() {
  ThemeProfile t = later();
  t.themeScene = "egypt-scene";
  t.levelNumber = "3";
  t.startFlag = &StartFlags::egyp;
  t.backgroundImage = {"menu/egypt.png", 320, 480};
  t.musicTrack = "sounds/night_and_Egypt_theme_bg.mp3";
  t.ownScoreFile = "scoreLevel2.txt";
  t.baseScoreFile = "scoreLevel.txt";
  t.earnFile = "egyptEarn.txt";
  t.unlockFile = "moonlight.txt";
  t.colorTable = {{regime("YGYBYRGGYG", kBlue), regime("RYYYGRBBYR", kYellow), regime("YRBGYRGGGY", kRed)}};
  t.continueTarget = {ContinueTarget::Kind::powerUpPage, &StartFlags::moon1, {}};
  // Changes this row's copy only; the frames and the 0.1 in kSpecialFrames stay as they are for
  // the other rows.
  t.specialFrames.speed = 0.05;
  t.fireworksEmitters = {"Explosion7", "Explosion8", "Explosion9"};
  t.fireworksDelay = 300;
  return t;
}

// Moonlight and halloween share their colour table and their fireworks' emitter names.
ThemeProfile night() {
  ThemeProfile t = later();
  t.colorTable = {{regime("YGRBYGRGYG", kBlue), regime("GRGRBGRYRR", kYellow), regime("YRGBYRBBBY", kRed)}};
  t.specialFrames.speed = 0.05;
  t.redBoxImage = "images/red_box@2x.png";
  t.fireworksEmitters = {"Explosion10", "Explosion11", "Explosion12"};
  t.fireworksDelay = 500;
  // The PlayScene constructor then skips loading the menu's module for both boards built on this
  // layer.
  t.loadsMenuModule = false;
  return t;
}

ThemeProfile moonlight() {
  ThemeProfile t = night();
  t.themeScene = "moonlight-scene";
  t.levelNumber = "4";
  t.startFlag = &StartFlags::moon1;
  t.backgroundImage = {"menu/Moon_Night_BG.png", 320, 480};
  t.musicTrack = "sounds/night_and_Egypt_theme_bg.mp3";
  t.ownScoreFile = "scoreLevel3.txt";
  t.baseScoreFile = "scoreLevel2.txt";
  t.earnFile = "moonlightEarn.txt";
  t.unlockFile = "hallow.txt";
  // The name must equal the themeScene of the halloween row, since the scene is registered under
  // it. No start flag is used on this path.
  t.continueTarget = {ContinueTarget::Kind::gotoScene, nullptr, "halloween"};
  return t;
}

ThemeProfile halloween() {
  ThemeProfile t = night();
  t.themeScene = "halloween";
  t.levelNumber = "5";
  t.startFlag = &StartFlags::hallow1;
  t.backgroundImage = {"hallow/halloween_bg.png", 320, 480};
  t.musicTrack = "sounds/sound_xmas.mp3";
  t.ownScoreFile = "scoreLevel4.txt";
  t.baseScoreFile = "scoreLevel3.txt";
  t.earnFile = "hallowEarn.txt";
  // Without this the row would keep "cool.txt", inherited from classic() through later() and
  // night(), and a passed round would write that file.
  t.unlockFile.clear();
  t.continueTarget = {ContinueTarget::Kind::gotoScene, nullptr, "menu-scene"};
  t.specialImage = {"hallow/special_power_01.png", 55, 55};
  // Replaces the pictures only; the speed of 0.05 from night() stays.
  t.specialFrames.frames = {"hallow/special_power_02.png", "hallow/special_power_03.png", "hallow/special_power_05.png"};
  return t;
}

}  // namespace

const std::vector<ThemeProfile>& themeTable() {
  // Built once, on the first call, and never changed, so references to rows hold until the program
  // ends; the scene factories and PlayScene rely on that. A first call from another unit's static
  // initialisation could come before kSpecialFrames is built.
  static const std::vector<ThemeProfile> rows{classic(), cool(), egypt(), moonlight(), halloween()};
  return rows;
}

// The match is exact and case-sensitive. Callers must check for nullptr and must not delete the
// row, which belongs to the table.
const ThemeProfile* themeForScene(const std::string& scene) {
  for (const auto& row : themeTable()) {
    if (row.themeScene == scene) return &row;
  }
  return nullptr;
}

}  // namespace grib
