/*
 * Each factory holds references to the game and its row, so both must outlive every later scene
 * load.
 */
#include "play/play_scenes.hpp"

#include <memory>

#include "play/play_scene.hpp"
#include "play/themes.hpp"

namespace grib {

void registerPlayScenes(Game& game) {
  for (const auto& row : themeTable()) {
    game.engine.scenes().registerScene(row.themeScene,
                                       [&game, &row] { return std::make_unique<PlayScene>(game, row); });
  }
}

}  // namespace grib
