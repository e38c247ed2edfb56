// The real game on a headless engine: both subsystems' scenes registered, a recording network,
// a fake reachability test, value files in the test's own folder.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/fake_reachability.hpp"
#include "platform/headless/recording_net.hpp"
#include "shell/game.hpp"
#include "support/test_engine.hpp"

namespace grib::test {

// Settings with well-formed keys and a loopback-looking API root, so requests are sent and recorded.
Settings testSettings();

class GameHarness : public TestEngine {
 public:
  explicit GameHarness(std::uint64_t seed = 1, std::int64_t epoch = 1'700'000'000, Settings settings = testSettings());
  ~GameHarness() override;

  Game& game() { return *game_; }
  SharedServices& services() { return game_->services; }
  RecordingNet& net() { return net_; }
  FakeReachability& reachability() { return reach_; }
  const std::string& currentScene() { return engine().scenes().current(); }

  // Runs the entry step: the splash is asked for.
  void boot();
  // Boots and waits until the menu has been entered (splash 3000 ms, then a 300 ms fade).
  void bootToMenu();

 private:
  RecordingNet net_;
  FakeReachability reach_;
  std::unique_ptr<Game> game_;
};

}  // namespace grib::test
