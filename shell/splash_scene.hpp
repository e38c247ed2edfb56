// The splash "home": one full-screen image for three seconds, then the menu.
#pragma once

#include "platform/scenes.hpp"
#include "shell/game.hpp"

namespace grib {

inline constexpr const char* kSplashScene = "home";

class SplashModule : public SceneModule {
 public:
  explicit SplashModule(Game& game) : game_(game) {}
  void created(Group& view) override;
  void destroyed() override;
  void goToMenu();

 private:
  Game& game_;
};

}  // namespace grib
