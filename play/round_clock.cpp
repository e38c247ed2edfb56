// The round clock, its last-seconds warning and the end of a round; the hint tick beside it.
#include "play/play_scene.hpp"
#include "play/scoring.hpp"

namespace grib {

// From 60 the first tick shows 59; the warning runs at 5 to 1 and the round is judged at exactly
// 0. The passed branch does not cancel the clock itself, but a tick below 0 changes no text and
// cannot end the round again.
void PlayScene::gameTimerUpdate() {
  --timeLeft;
  if (timeLeft >= 0) timeText->text = std::to_string(timeLeft);
  if (timeLeft >= 1 && timeLeft <= 5) timeRunningOut();
  if (timeLeft != 0) return;
  if (gameScore >= workOutMark(theme_, theme_.passMark)) {
    if (!theme_.unlockFile.empty()) top::updateFile(theme_.unlockFile, 1);
    endWarning();
    levelUp();
  } else {
    endWarning();
    gameTimers.gameTimerUpdate.cancel();
    gameTimers.gameTimerUpdate = {};
    gameOverScoreText->text = formatNumber("SCORE: %6.0f", gameScore);
    showGameOver();
  }
}

void PlayScene::gameTimerUpdate1() {
  ++hintIdleSeconds;
  // Equality, not "at least", schedules this once per idle stretch; a pop sets the count back to
  // 0.
  if (hintIdleSeconds == 4) engine_.timers().after(300, [this] { findHint(); }, guard());
}

void PlayScene::timeRunningOut() {
  auto& services = game_.services;
  if (services.sound == 1) services.playOnce(services.gameovertimersound);
  warningShown = 1;
  timeWarningAnim->visible = true;
  timeWarningAnim->speed = 0.1;
  timeWarningAnim->play({});
  // Fading out and back takes 1000 ms, one clock tick. The second half replaces the handle, so
  // exited() cancels whichever half is running.
  timeBlinkTween = engine_.tweens().to(timeText, {.time = 500, .to = {.alpha = 0.01}, .onComplete = [this] {
    timeBlinkTween = engine_.tweens().to(timeText, {.time = 500, .to = {.alpha = 1.0}, .owner = guard()});
  }, .owner = guard()});
}

void PlayScene::endWarning() {
  if (warningShown != 1) return;
  warningShown = 0;
  timeWarningAnim->stop();
  timeWarningAnim->visible = false;
}

}  // namespace grib
