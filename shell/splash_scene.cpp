/*
 * Shows the image and starts a 3000 ms timer to the menu. The timer takes the module's guard
 * because its callback uses `this`.
 */
#include "shell/splash_scene.hpp"

#include "shell/menu_scene.hpp"

namespace grib {

void SplashModule::created(Group& view) {
  newImage(&view, "splash.png", kContentWidth, kContentHeight, kContentWidth / 2, kContentHeight / 2)->name = "splash";
  game_.engine.timers().after(3000, [this] { goToMenu(); }, guard());
}

void SplashModule::destroyed() { game_.engine.print("((destroying scene view))"); }

void SplashModule::goToMenu() { game_.engine.scenes().gotoScene(kMenuScene, Transition::fade(300)); }

}  // namespace grib
