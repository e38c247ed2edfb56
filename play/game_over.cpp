// A lost round: the dark game-over layer with the score; a tap on it goes back to the menu.
#include "play/play_scene.hpp"
#include "play/scoring.hpp"

namespace grib {

void PlayScene::buildGameOverLayer() {
  groupEndGameLayer = newGroup();
  groupEndGameLayer->name = "groupEndGameLayer";
  gameOverShade = newRect(groupEndGameLayer.get(), 0, 0, kContentWidth, 520, Color{0, 0, 0});
  gameOverShade->name = "gameOverShade";
  gameOverShade->alpha = 0;
  gameOverShade->onTouch = [this](const TouchEvent& e) { return onTouchGameOverScreen(e); };
  timeUpImage = newImage(groupEndGameLayer.get(), "images/time_up.png", 214, 44, kContentWidth / 2, 170);
  timeUpImage->name = "timeUpImage";
  timeUpImage->alpha = 0;
  gameOverScoreText = newText(groupEndGameLayer.get(), formatNumber("SCORE: %6.0f", 0), kContentWidth / 2, 230,
                              fonts::kSystemBold, 24);
  gameOverScoreText->ref = RefPoint::center();
  gameOverScoreText->name = "gameOverScoreText";
  gameOverScoreText->alpha = 0;
}

void PlayScene::showGameOver() {
  if (top::getNumber("sound.txt") == 1) game_.services.playOnce("sounds/game over failure.mp3");
  gameOverShade->alpha = 0.8;
  timeUpImage->alpha = 1;
  gameOverScoreText->alpha = 1;
  submitScore();
}

bool PlayScene::onTouchGameOverScreen(const TouchEvent& event) {
  // An invisible shade lets taps through to the board.
  if (gameOverShade->alpha <= 0) return false;
  if (event.phase != Phase::Began) return false;
  engine_.scenes().gotoScene("menu-scene", Transition::fade(400));
  return true;
}

}  // namespace grib
