/*
 * Carries one board from load to teardown. The constructor readies what must stand before the view
 * exists, created() zeroes the round and builds the board and its layers, and entered() starts the
 * music, the ready image and two one-second timers. That order matters: entered() draws into the
 * view that created() kept, and exited() and destroyed() cancel the handles that entered() stored.
 * Between them, the key handler decides from levelReached and pauseOpen whether a key asks about
 * quitting or closes the pause pop-up.
 */
#include "play/play_scene.hpp"

#include "play/scoring.hpp"
#include "shell/top.hpp"

namespace grib {

PlayScene::PlayScene(Game& game, const ThemeProfile& theme)
    : game_(game), engine_(game.engine), theme_(theme), scoreClient_(game.net, game.settings) {
  engine_.system().hideStatusBar();
  // The menu's load work (its sounds, the shared functions) must stand while a board runs.
  if (theme_.loadsMenuModule && !engine_.scenes().isLoaded("menu-scene")) engine_.scenes().loadModule("menu-scene");
  setUpFireworks();
  // The seed is in whole seconds, so two loads within the same second start from the same random
  // sequence.
  engine_.random().seed(static_cast<std::uint64_t>(engine_.wallClock().seconds()));
  buildLoadTimeLayer();
  keyListener_ = engine_.keys().add([this](const KeyEvent& e) { return onPlayKeyEvent(e); }, guard());
}

PlayScene::~PlayScene() = default;

void PlayScene::created(Group& view) {
  // Held weakly, so the scene does not keep its own view alive; users must lock it and cope with
  // null, as entered() does.
  view_ = std::static_pointer_cast<Group>(view.shared_from_this());
  engine_.print(theme_.themeScene + " created");
  gameScore = 0;
  timeLeft = 60;
  hintIdleSeconds = 0;
  buildHud();
  fillBoard();
  placePowerUps();
  buildGameOverLayer();
  view.insert(groupGameLayer);
  view.insert(groupEndGameLayer);
  screenfade = game_.services.makeScreenfade(520);
}

void PlayScene::entered() {
  auto& services = game_.services;
  services.menukeybool = 0;
  if (top::getNumber("music.txt") == 1) services.startSceneMusic(theme_.musicTrack);
  if (top::getNumber("sound.txt") == 1) services.playOnce("sounds/start_ready_go.mp3");
  if (auto view = view_.lock()) {
    auto ready = newImage(view.get(), "images/ready_text.png", 211, 77, kContentWidth / 2, kContentHeight / 2);
    ready->name = "readyImage";
    readyImage_ = ready;
    zoom(ready);
  }
  engine_.timers().after(300, [this] { readyGrow(); }, guard());
  engine_.scenes().removeAll();
  engine_.print(theme_.themeScene + " entered");
  gameTimers.gameTimerUpdate =
      engine_.timers().start({.delay = 1000, .iterations = 0, .onTimer = [this](const TimerEvent&) { gameTimerUpdate(); },
                              .owner = guard()});
  gameTimers.gameTimerUpdate1 =
      engine_.timers().start({.delay = 1000, .iterations = 0, .onTimer = [this](const TimerEvent&) { gameTimerUpdate1(); },
                              .owner = guard()});
}

void PlayScene::exited() {
  gameTimers.gameTimerUpdate.cancel();
  gameTimers.gameTimerUpdate = {};
  timeBlinkTween.cancel();
  cancelCoinFlights();
  engine_.keys().remove(keyListener_);
  // The fireworks' timers and the count-up would otherwise go on over the next scene.
  visit_.reset();
}

// Repeats the clock and key clean-up of exited(), which covers a destroy without an exit; the hint
// tick is cancelled here. The shared dimmer is reset only while it is still this scene's, so one
// that another scene has put there stays.
void PlayScene::destroyed() {
  gameTimers.gameTimerUpdate.cancel();
  gameTimers.gameTimerUpdate1.cancel();
  gameTimers = {};
  engine_.keys().remove(keyListener_);
  // The dimmer and the pop-up live outside the view; they go with the scene.
  if (game_.services.screenfade == screenfade) game_.services.screenfade.reset();
  if (screenfade) screenfade->removeSelf();
  if (levelUpGroup) levelUpGroup->removeSelf();
  if (pauseGroup) pauseGroup->removeSelf();
}

// Acts on the release of back or menu only. While idle, a back key kept quiet by the board's rule
// matches no later branch, because idle implies pauseOpen is 0. With the pause pop-up open either
// key closes it, and taps and both timers must be given back together or the round would stay
// frozen.
bool PlayScene::onPlayKeyEvent(const KeyEvent& event) {
  if (event.phase != "up" || (event.keyName != "back" && event.keyName != "menu")) return true;
  const bool idle = levelReached == 0 && pauseOpen == 0;
  if (event.keyName == "menu" && idle) {
    game_.services.showQuitAlert();
  } else if (event.keyName == "back" && idle && !(theme_.rules.backKeyQuiet && theme_.rules.backKeyQuiet(*this))) {
    game_.services.showQuitAlert();
    pauseButton->enabled = true;
  } else if (pauseOpen == 1) {
    if (pauseGroup) pauseGroup->removeAll();
    pauseButton->enabled = true;
    if (screenfade) screenfade->alpha = 0;
    pauseOpen = 0;
    gemTouchEnabled = true;
    gameTimers.gameTimerUpdate.resume();
    gameTimers.gameTimerUpdate1.resume();
  }
  return true;
}

}  // namespace grib
