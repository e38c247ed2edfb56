// The one play scene of every board, set up from its row of the theme table. The scene asks the rules
// in board.hpp and scoring.hpp what a tap does and plays the answer back with tweens, sounds and lines.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/frame_animation.hpp"
#include "platform/image_button.hpp"
#include "play/board.hpp"
#include "play/gem.hpp"
#include "play/theme_profile.hpp"
#include "shell/fonts.hpp"
#include "shell/game.hpp"
#include "shell/score_client.hpp"

namespace grib {

class PlayScene : public SceneModule {
 public:
  // The module's load work: it runs at every visit, before the scene is created.
  PlayScene(Game& game, const ThemeProfile& theme);
  ~PlayScene() override;

  void created(Group& view) override;
  void entered() override;
  void exited() override;
  void destroyed() override;

  const ThemeProfile& theme() const { return theme_; }
  // The piece in a cell (column 1..7, row 1..8).
  std::shared_ptr<Gem> gemAt(int column, int row) const { return board_[cell(column, row)]; }
  // The board as a plain value: every piece's type and mark.
  Board plainBoard() const;

  // The round's state.
  top::Number gameScore = 0;
  int timeLeft = 60;
  bool gemTouchEnabled = true;
  int markedCount = 0;
  int hintIdleSeconds = 0;
  int levelUpOpen = 0, levelReached = 0;
  int pauseOpen = 0;
  int introShowing = 1;
  int warningShown = 0;
  int fireworksRunning = 0;
  top::Number shownScore = 0;
  int fireworksCycle = 1;
  bool coinBonusBusy = false;

  struct GameTimers {
    TimerHandle gameTimerUpdate;   // the round clock
    TimerHandle gameTimerUpdate1;  // the hint tick
  } gameTimers;

  // The steps of a tap, of the round clock and of the round's end.
  bool onGemTouch(Gem& gem, const TouchEvent& event);
  void destroyGems();
  void cleanUpGems();
  void shiftGems();
  void coinBonus();
  void gameTimerUpdate();
  void gameTimerUpdate1();
  void timeRunningOut();
  bool onPlayKeyEvent(const KeyEvent& event);
  void levelUp();
  void showGameOver();
  void closelevelUpPopUp();
  void continueLevelUpHandler();
  bool onTouchGameOverScreen(const TouchEvent& event);
  void submitScore();

 private:
  static std::size_t cell(int column, int row) { return static_cast<std::size_t>((column - 1) * kRows + (row - 1)); }

  // Board and pieces.
  std::shared_ptr<Gem> newGem(int column, int row);
  void fillBoard();
  void markGroup(Gem& gem);
  void playTapAnimation(const Gem& gem);
  void renameGem(Gem& gem);
  // Pop steps in which the special monster and the power-ups take part; the board plays without them.
  void specialCountingStep() {}
  void specialSpawnTest() {}
  void specialFallStep(const Board&) {}
  void bringSpecialToFront() {}
  void placePowerUps() {}
  void findHint() {}
  void onPauseButton() {}
  void earningsStep();

  // Head-up display and the intro.
  void buildLoadTimeLayer();
  void buildHud();
  void showScore(const char* format);
  void zoom(const ObjectPtr& object);
  void readyGrow();
  void showGoText();
  void goText();
  void endWarning();

  // Level-up, fireworks and game over.
  void setUpFireworks();
  void onFireworksEmitter();
  void fireworksStart();
  void fireworksStop();
  void countUpScore();
  void buildGameOverLayer();
  void cancelCoinFlights();

  Game& game_;
  Engine& engine_;
  const ThemeProfile& theme_;
  ScoreClient scoreClient_;
  // Work that must end when the scene is exited: the fireworks' timers and the count-up.
  Lifetime visit_;

  std::array<std::shared_ptr<Gem>, kColumns * kRows> board_;
  std::shared_ptr<Group> groupGameLayer, groupEndGameLayer, piecesLayer_, iconLayer_;
  std::shared_ptr<Image> levelBarFrame, levelBarFill;
  std::shared_ptr<ImageButton> pauseButton;
  std::shared_ptr<Text> scoreText, timeText, numOfCoins;
  std::shared_ptr<FrameAnimation> timeWarningAnim;
  std::shared_ptr<Rect> screenfade, gameOverShade;
  std::shared_ptr<Image> timeUpImage;
  std::shared_ptr<Text> gameOverScoreText;
  std::shared_ptr<Group> levelUpGroup;
  std::shared_ptr<Group> pauseGroup;  // the pause pop-up while it is open
  std::weak_ptr<Group> view_;
  std::weak_ptr<Text> countText_;
  std::string countUpTarget;
  std::weak_ptr<Image> readyImage_, goImage_;
  TweenHandle timeBlinkTween;
  std::vector<std::weak_ptr<DisplayObject>> coinFlights_;
  int keyListener_ = 0;
};

}  // namespace grib
