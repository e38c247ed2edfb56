// A headless engine with only the play scenes and a stand-in menu, a scripted random generator that
// chooses the colours of the first pieces, value files in the test's own folder and a recording network.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/headless/recording_net.hpp"
#include "platform/stage_query.hpp"
#include "play/play_scene.hpp"
#include "shell/game.hpp"
#include "support/game_harness.hpp"
#include "support/temp_dir.hpp"
#include "support/test_engine.hpp"

namespace grib::test {

// range() answers from the script while it lasts, then from a fixed-seed twister.
class ScriptedRandom : public Random {
 public:
  void seed(std::uint64_t) override {}
  int range(int lo, int hi) override;
  double unit() override { return fallback_.unit(); }
  std::deque<int> script;

 private:
  TwisterRandom fallback_{7};
};

// The menu's place: counts its loads and shows a bubble emitter like the real one.
struct StandInMenu : SceneModule {
  StandInMenu(Engine& engine, int& loads) : engine(engine) { ++loads; }
  void created(Group&) override { engine.particles().createEmitter("bubbles", 160, 480, 0, false, true); }
  Engine& engine;
};

class PlayFixture : public TestEngine {
 public:
  // Seconds since the epoch at virtual time 0; 1'700'000'001 gives clock regime 0.
  explicit PlayFixture(std::int64_t epoch = 1'700'000'001);
  ~PlayFixture() override;

  // The pieces the board fill makes, rows top to bottom as in Board::fromRows (R, G, B, Y), coloured
  // through `scene`'s table for the clock regime at virtual time now.
  void scriptBoard(const std::vector<std::string>& rows, const std::string& scene = "game-scene");
  // Shows the scene at once, as the power-up page's Play would (after its fade).
  void enter(const std::string& scene = "game-scene");
  PlayScene& play();
  void tapCell(int column, int row);
  // The text a named object shows, "<none>" when there is no such object.
  std::string textOf(const std::string& name) const;

  Game& game() { return *game_; }
  RecordingNet& net() { return net_; }
  ScriptedRandom& random() { return *random_; }
  int menuLoads = 0;
  int powerUpPageCalls = 0;

 private:
  PlayFixture(std::unique_ptr<ScriptedRandom> random, std::int64_t epoch);
  ScriptedRandom* random_;
  RecordingNet net_;
  std::unique_ptr<Game> game_;
};

}  // namespace grib::test
