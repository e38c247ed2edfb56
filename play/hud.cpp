// The game layer's fixed parts: background, level bar, pause button and the head-up display along the top.
#include "play/play_scene.hpp"
#include "play/scoring.hpp"

namespace grib {

namespace {
constexpr double kHudY = 20;  // the strip's middle line
}

void PlayScene::buildLoadTimeLayer() {
  groupGameLayer = newGroup();
  groupGameLayer->name = "groupGameLayer";
  const auto& bg = theme_.backgroundImage;
  auto background = newImage(groupGameLayer.get(), bg.path, bg.width, bg.height, 0, 0);
  background->ref = RefPoint::topLeft();
  background->name = "background";
  levelBarFrame = newImage(groupGameLayer.get(), "images/level_bar_scor_bar.png", 100, 39, 145, kHudY);
  levelBarFrame->name = "levelBarFrame";
  // Anchored at its left edge, so widening it keeps that edge where it is.
  levelBarFill = newImage(groupGameLayer.get(), "images/level_bar_fill.png", 2, 17, 99, 10.5);
  levelBarFill->ref = RefPoint::centerLeft();
  levelBarFill->name = "levelBarFill";
  pauseButton = newButton(groupGameLayer.get(), "images/pause_btn.png", "images/pause_btn_active.png", 30, 34, 300,
                          kHudY, [this](ImageButton&) { onPauseButton(); });
  pauseButton->id = "btn9";
  pauseButton->name = "pauseButton";
}

void PlayScene::buildHud() {
  auto* layer = groupGameLayer.get();
  auto bar = newImage(layer, "images/timer_bar.png", 85, 29, 47, kHudY);
  bar->name = "timerBar";
  const double tx = 44, ty = 8;
  timeWarningAnim = newAnimation(layer, {"frames/time_remain_01.png", "frames/time_remain_02.png",
                                         "frames/time_remain_03.png"},
                                 40, 40, tx + 12, ty + 12);
  timeWarningAnim->name = "timeWarningAnim";
  timeWarningAnim->visible = false;
  timeText = newText(layer, "60", tx, ty, fonts::kSystemBold, 19);
  timeText->name = "timeText";
  scoreText = newText(layer, formatNumber(" %6.0f", 0), 104, 19, fonts::kHelvetica, 17);
  scoreText->name = "scoreText";
  auto coin = newImage(layer, "coins/coin.png", 23, 25, 220, 17);
  coin->name = "hudCoin";
  // A dark plate under the count, so it reads on light skies and night skies alike.
  auto plate = newRect(layer, 234, 7, 47, 24, Color{36, 40, 92});
  plate->alpha = 0.55;
  plate->name = "coinsPlate";
  numOfCoins = newText(layer, formatNumber(" %3.0f", 0), 238, 6, fonts::kHelvetica, 18);
  numOfCoins->name = "numOfCoins";
  piecesLayer_ = newGroup(layer);
  piecesLayer_->name = "pieces";
  // Power-up icons and the special monster lie over every piece, also over pieces made later.
  iconLayer_ = newGroup(layer);
  iconLayer_->name = "boardIcons";
}

}  // namespace grib
