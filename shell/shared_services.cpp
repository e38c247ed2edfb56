/*
 * Carries out the sound, pop-up, button and quit behaviour that scenes share, through the engine
 * passed in at construction. Sound ids and the music channel are kept as numbers, with 0 meaning
 * none. The sound switch lives in a value file and is read again for each click, while the plain
 * play functions do not look at it. Callbacks that use this object are registered with its guard.
 */
#include "shell/shared_services.hpp"

#include "shell/top.hpp"

namespace grib {

namespace {
constexpr const char* kClick = "sounds/button_Click.mp3";
constexpr const char* kMenuTrack = "sounds/bagroundMusic.mp3";
}  // namespace

void SharedServices::reinitialise() {
  coinsound = engine_.audio().load("sounds/coins_win.mp3");
  gameovertimersound = engine_.audio().load("sounds/game_over_timer.mp3");
}

// A missing file reads as 0, so clicks stay silent until 1 has been stored.
void SharedServices::settingSound() { sound = static_cast<int>(top::getNumber("sound.txt")); }

void SharedServices::soundPlay() {
  // Loaded on first use and kept for later clicks.
  if (!clickSound_) clickSound_ = engine_.audio().load(kClick);
  engine_.audio().play(clickSound_, 0);
}

void SharedServices::clickSound() {
  settingSound();
  if (sound == 1) soundPlay();
}

void SharedServices::musicPlay() {
  bagroundMusic.sound = engine_.audio().load(kMenuTrack);
  bagroundMusic.channel = engine_.audio().play(bagroundMusic.sound, -1);
}

void SharedServices::startSceneMusic(const std::string& path) {
  // Must come before the assignments below: they overwrite the channel number, the only handle on
  // the track now playing.
  pauseMusic();
  bagroundMusic.sound = engine_.audio().load(path);
  bagroundMusic.channel = engine_.audio().play(bagroundMusic.sound, -1);
}

void SharedServices::pauseMusic() {
  if (bagroundMusic.channel) engine_.audio().pause(bagroundMusic.channel);
}

void SharedServices::playOnce(int soundId) {
  if (soundId) engine_.audio().play(soundId, 0);
}

void SharedServices::playOnce(const std::string& path) { engine_.audio().play(engine_.audio().load(path), 0); }

void SharedServices::showQuitAlert() {
  engine_.alerts().show("Gribbleton", "Are you sure you want to quit?", {"Yes", "No"},
                        [this](const AlertEvent& e) { onComplete1(e); }, guard());
}

void SharedServices::onComplete1(const AlertEvent& event) {
  if (event.action != "clicked") return;
  // Buttons count from 1 in the order given to show: 1 is Yes, 2 is No.
  if (event.index == 1) {
    engine_.print("ok");
    engine_.quit();
  } else if (event.index == 2) {
    engine_.print("cancel");
  }
}

void SharedServices::installUpdateParticles() {
  // The flag is never reset, so scenes may call this freely; a second listener would update the
  // particles twice per frame.
  if (particlesInstalled_) return;
  particlesInstalled_ = true;
  engine_.addFrameListener([this] { updateParticles(); }, guard());
}

void SharedServices::updateParticles() { engine_.particles().update(); }

void SharedServices::buttonPress(const ObjectPtr& button, std::function<void()> action, Guard owner) {
  if (!button) return;
  auto& tw = engine_.tweens();
  tw.to(button, {.time = 100, .to = {.xScale = 0.8, .yScale = 0.8}});
  // The delay equals the first tween's length, so growing starts as shrinking ends and the action
  // comes about 200 ms after the press. With a null button the action is dropped.
  tw.to(button, {.time = 100,
                 .delay = 100,
                 .to = {.xScale = 1.0, .yScale = 1.0},
                 .onComplete = std::move(action),
                 .owner = std::move(owner)});
}

// Dims whichever screenfade was made last, so makeScreenfade belongs before this in a scene.
// `popup` must not be null.
void SharedServices::popupSlideIn(const std::shared_ptr<Group>& popup) {
  setScreenfadeAlpha(0.7);
  popup->x = 0;
  popup->y = kContentHeight + 50;
  engine_.tweens().to(popup, {.time = 300, .to = {.x = 0.0, .y = 0.0}});
}

std::shared_ptr<Rect> SharedServices::makeScreenfade(double height) {
  screenfade = newRect(engine_.stage().overlay.get(), 0, 0, kContentWidth, height, Color{0, 0, 0});
  screenfade->alpha = 0;
  screenfade->name = "screenfade";
  return screenfade;
}

void SharedServices::setScreenfadeAlpha(double a) {
  // Nothing has been made before the first makeScreenfade call, and then there is nothing to dim.
  if (screenfade) screenfade->alpha = a;
}

}  // namespace grib
