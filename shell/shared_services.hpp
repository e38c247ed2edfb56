// The process-wide state and functions every scene shares: the sound switch, the click, the one music track,
// the two play sounds, key ownership, the quit alert, the per-frame particle update, and the habits of
// buttons and pop-ups. Each load of the menu's module re-initialises it; it outlives every scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/image_button.hpp"
#include "platform/lifetime.hpp"

namespace grib {

// One of the four power-ups as the page hands it to a board.
struct PowerUpButton {
  std::shared_ptr<ImageButton> button;  // the page's button while the page is open
  int position = 1;  // 1 at home, 2 in the first slot (newest pick), 3 in the second slot, 0 used by a board
};

// 1 names the board that the power-up page's Play starts next (`class` is spelt class_ here).
struct StartFlags {
  int class_ = 0, cooll = 0, egyp = 0, moon1 = 0, hallow1 = 0;
};

// The one looping music track.
struct MusicTrack {
  int sound = 0;
  int channel = 0;
};

class SharedServices {
 public:
  explicit SharedServices(Engine& engine) : engine_(engine) {}

  // The menu module's load: loads the two play sounds and defines the functions anew.
  void reinitialise();

  int sound = 0;  // the sound-effects switch as last read
  void settingSound();
  void soundPlay();
  void clickSound();

  MusicTrack bagroundMusic;
  void musicPlay();
  // Entering a scene with music on: pause the held track, then load `path` into it and loop it.
  void startSceneMusic(const std::string& path);
  void pauseMusic();

  int coinsound = 0;
  int gameovertimersound = 0;
  // Plays a preloaded or named sound once (no switch test of its own).
  void playOnce(int soundId);
  void playOnce(const std::string& path);

  int menukeybool = 0;

  void showQuitAlert();
  void onComplete1(const AlertEvent& event);

  // Installs the per-frame particle update the first time it is called in a run; later calls do nothing.
  void installUpdateParticles();
  void updateParticles();

  // Shrinks the button to 0.8 in 100 ms, brings it back in 100 ms after a 100 ms delay, then runs the action.
  void buttonPress(const ObjectPtr& button, std::function<void()> action, Guard owner = {});
  // Dims with `screenfade` and slides the group up from below the screen to (0, 0) in 300 ms.
  void popupSlideIn(const std::shared_ptr<Group>& popup);
  // Makes the current scene's dimmer (320 wide, `height` high, alpha 0) in the overlay layer.
  std::shared_ptr<Rect> makeScreenfade(double height);
  std::shared_ptr<Rect> screenfade;  // the one made last
  void setScreenfadeAlpha(double a);

  // Opens the power-up page; defined by the menu module.
  std::function<void()> powerUpPage;
  PowerUpButton shufflePower, timerPower, bombPower, colorLabPower;
  StartFlags flags;

  Engine& engine() { return engine_; }
  // Dies with the services; what they hand to the engine carries it.
  Guard guard() const { return lifetime_.guard(); }

 private:
  Engine& engine_;
  Lifetime lifetime_;
  bool particlesInstalled_ = false;
  int clickSound_ = 0;
};

}  // namespace grib
