/*
 * Assembles a whole game for a test: value files go to its own folder, an engine poller delivers
 * network replies, and both groups of scenes are registered before boot() starts the first.
 */
#include "support/game_harness.hpp"

#include "play/play_scenes.hpp"
#include "shell/shell_scenes.hpp"
#include "shell/top.hpp"

namespace grib::test {

Settings testSettings() {
  Settings s;
  // Names under .invalid never resolve, so these addresses reach no real host.
  s.apiRoot = "https://leaderboard.invalid/api/";
  s.apiKey = "0123456789abcdef0123456789abcdef01234567";
  s.gameId = "0123456789";
  s.iosMediaId = "0123456789abcdef01234567";
  s.reachabilityHost = "reach.invalid";
  s.supportAddress = "support@gribbleton.invalid";
  s.moreGamesLink = "https://more.gribbleton.invalid/";
  s.socialPage = "https://social.gribbleton.invalid/";
  return s;
}

GameHarness::GameHarness(std::uint64_t seed, std::int64_t epoch, Settings settings) : TestEngine(seed, epoch) {
  top::setDocumentsFolder(documents());
  game_ = std::make_unique<Game>(engine(), net_, std::move(settings));
  game_->reachability = &reach_;
  engine().addPoller([this] { net_.deliverReady(); });
  registerShellScenes(*game_);
  registerPlayScenes(*game_);
}

// Scenes refer to the game and the network: they go first.
GameHarness::~GameHarness() { destroyEngine(); }

void GameHarness::boot() { entryStep(*game_); }

void GameHarness::bootToMenu() {
  boot();
  // The last 50 ms are slack after the fade.
  advance(3000 + 300 + 50);
}

}  // namespace grib::test
