// One run of the game, headless or in a window: the engine, the game context, the network, the fonts.
#pragma once

#include <filesystem>
#include <memory>

#include "app/app_options.hpp"
#include "platform/curl_net.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/font_table.hpp"
#include "platform/sdl/missing_assets.hpp"
#include "platform/tcp_reachability.hpp"
#include "shell/game.hpp"

namespace grib {

// The art, sounds and fonts the build was made with.
std::filesystem::path assetFolder();
// $XDG_DATA_HOME/gribbleton, else ~/.local/share/gribbleton, created if need be; empty when neither is known.
std::filesystem::path userDataFolder(const EnvLookup& env);

class GameSession {
 public:
  // `backend.documents` is where the value files go; `console` is the backend's.
  GameSession(Backend backend, const AppOptions& options, Console& console);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Registers every scene and runs the entry step.
  void start();

  Engine& engine() { return *engine_; }
  Net& net() { return net_; }
  MissingAssets& missing() { return missing_; }
  const std::shared_ptr<FontTable>& fonts() { return fonts_; }

 private:
  MissingAssets missing_;
  std::shared_ptr<FontTable> fonts_;
  CurlNet net_;
  TcpReachability reachability_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Game> game_;
};

}  // namespace grib
