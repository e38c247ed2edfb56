/*
 * Makes the shell state on first request and returns the same object from then on.
 */
#include "shell/shell_state.hpp"

#include "shell/game.hpp"

namespace grib {

ShellState::ShellState(Game& game)
    : page(game, popups), ads(std::make_unique<StandInAdService>(game.engine.timers())) {}

ShellState& shellState(Game& game) {
  if (!game.shell) game.shell = std::make_shared<ShellState>(game);
  return *game.shell;
}

}  // namespace grib
