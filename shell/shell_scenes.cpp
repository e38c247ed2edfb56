/*
 * Connects scene names to factories and starts the game on the splash. registerShellScenes has to
 * run before entryStep, which goes to a scene by its name.
 */
#include "shell/shell_scenes.hpp"

#include "shell/menu_scene.hpp"
#include "shell/shell_state.hpp"
#include "shell/splash_scene.hpp"

namespace grib {

void onAdEvent(Engine& engine, const AdEvent& event) {
  engine.print("Event: " + event.type());
  for (const auto& [name, value] : event.fields) engine.print(name + ": " + value);
}

void registerShellScenes(Game& game) {
  // Called for its effect: the shell state exists before any factory runs.
  shellState(game);
  SceneManager& scenes = game.engine.scenes();
  // The factories hold `game` by reference, so it must outlive their registration.
  scenes.registerScene(kSplashScene, [&game] { return std::make_unique<SplashModule>(game); });
  scenes.registerScene(kMenuScene, [&game] { return std::make_unique<MenuModule>(game); });
}

void entryStep(Game& game) {
  Engine& engine = game.engine;
  engine.system().hideStatusBar();
  engine.scenes().gotoScene(kSplashScene, Transition::fade(400));
  AdService& ads = *shellState(game).ads;
  ads.init({{"iPhone OS", game.settings.iosMediaId}});
  ads.showBanner(kContentWidth / 2, kContentHeight - 15, kContentWidth, 35,
                 [&engine](const AdEvent& e) { onAdEvent(engine, e); });
}

}  // namespace grib
