/*
 * Builds one run of the game around a backend and takes it down in a fixed order. The text
 * measurer and the documents folder are set outside the session object, before the engine and the
 * game exist; start() then fills the game with scenes.
 */
#include "app/game_session.hpp"

#include <system_error>

#include "play/play_scenes.hpp"
#include "shell/settings.hpp"
#include "shell/shell_scenes.hpp"
#include "shell/top.hpp"

#ifndef GRIB_ASSET_DIR
#define GRIB_ASSET_DIR "assets"
#endif

namespace grib {

std::filesystem::path assetFolder() { return GRIB_ASSET_DIR; }

std::filesystem::path userDataFolder(const EnvLookup& env) {
  std::filesystem::path dir;
  // A variable that is set but empty counts as unset, so the next choice is tried.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty()) {
    dir = std::filesystem::path(*xdg) / "gribbleton";
  } else if (auto home = env("HOME"); home && !home->empty()) {
    dir = std::filesystem::path(*home) / ".local" / "share" / "gribbleton";
  } else {
    return {};
  }
  std::error_code ec;
  // With an error code nothing is thrown; the path is returned even if the folder could not be
  // made.
  std::filesystem::create_directories(dir, ec);
  return dir;
}

GameSession::GameSession(Backend backend, const AppOptions& options, Console& console)
    : missing_(console), fonts_(std::make_shared<FontTable>(assetFolder() / "fonts", missing_)) {
  // Layout measures texts with the fonts that draw them.
  setTextMeasurer(std::make_shared<FontTextMeasurer>(fonts_));
  // Read here because the backend is moved into the engine below.
  top::setDocumentsFolder(backend.documents);
  Settings settings = loadSettings(options.settings, processEnvironment(), console);
  engine_ = std::make_unique<Engine>(std::move(backend));
  engine_->addPoller([this] { net_.deliverReady(); });
  game_ = std::make_unique<Game>(*engine_, net_, std::move(settings));
  game_->reachability = &reachability_;
}

GameSession::~GameSession() {
  // The scene modules may refer to the game: they go with the engine, before it.
  engine_.reset();
  game_.reset();
  setTextMeasurer(nullptr);
}

void GameSession::start() {
  registerShellScenes(*game_);
  registerPlayScenes(*game_);
  entryStep(*game_);
}

}  // namespace grib
