// What the shell keeps for a whole run besides the shared services: the menu's pop-up flags, the
// power-up page (it outlives the menu so that a finished board can open it) and the advertising service.
#pragma once

#include <memory>

#include "shell/ads.hpp"
#include "shell/menu_popups.hpp"
#include "shell/power_up_page.hpp"

namespace grib {

struct Game;

struct ShellState {
  explicit ShellState(Game& game);
  MenuPopups popups;
  MenuPopupOpeners openers;
  PowerUpPage page;
  std::unique_ptr<AdService> ads;
};

// The run's shell state, made by registerShellScenes.
ShellState& shellState(Game& game);

}  // namespace grib
