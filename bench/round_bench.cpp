// A whole 60-second classic round on the headless engine, tapping a piece every 300 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/headless/recording_net.hpp"
#include "play/board.hpp"
#include "play/play_scene.hpp"
#include "play/play_scenes.hpp"
#include "shell/game.hpp"
#include "shell/top.hpp"

namespace {

// One folder serves every iteration of the benchmark, so value files left by one round are there
// for the next.
struct Scratch {
  std::filesystem::path path;
  Scratch() {
    std::string t = (std::filesystem::temp_directory_path() / "round-bench-XXXXXX").string();
    if (mkdtemp(t.data())) path = t;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// A new engine and game for one round, with the same seed and start time in each. The backend is
// declared first, so it is destroyed last.
struct Run {
  explicit Run(const std::filesystem::path& dir) : backend(dir, 11, 1'700'000'001) {
    engine = std::make_unique<grib::Engine>(backend.backend());
    backend.clock.attach(engine.get());
    grib::top::setDocumentsFolder(dir);
    game = std::make_unique<grib::Game>(*engine, net, grib::Settings{});
    engine->addPoller([this] { net.deliverReady(); });
    game->services.installUpdateParticles();
    grib::registerPlayScenes(*game);
  }
  ~Run() {
    engine->scenes().removeAll();
    engine->scenes().collect();
    // Members would otherwise go in reverse order, the game before the engine; this ends the
    // engine while the game still exists.
    engine.reset();
  }
  grib::HeadlessBackend backend;
  grib::RecordingNet net;
  std::unique_ptr<grib::Engine> engine;
  std::unique_ptr<grib::Game> game;
};

void BM_ClassicRound(benchmark::State& state) {
  Scratch scratch;
  long pops = 0;
  for (auto _ : state) {
    // Building the run and tearing it down are kept out of the measured time.
    state.PauseTiming();
    auto run = std::make_unique<Run>(scratch.path);
    state.ResumeTiming();
    grib::Engine& e = *run->engine;
    e.scenes().gotoScene("game-scene", grib::Transition::none());
    // Bottom row first, left to right, then up: most taps land on a fresh piece.
    for (int k = 0; k * 300 < 60000; ++k) {
      // k runs from 0 to 199. k = 0 taps column 1 of row kRows, the bottom; k = kColumns is back
      // at column 1, one row up. After the top row the sweep starts again at the bottom.
      const int column = k % grib::kColumns + 1;
      const int row = grib::kRows - (k / grib::kColumns) % grib::kRows;
      e.touch(grib::Phase::Began, grib::cellX(column), grib::cellY(row));
      e.touch(grib::Phase::Ended, grib::cellX(column), grib::cellY(row));
      e.advance(300);
    }
    e.advance(4000);  // the round's end and the level-up or game over after it
    auto* scene = e.scenes().moduleAs<grib::PlayScene>("game-scene");
    benchmark::DoNotOptimize(scene->gameScore);
    // Whole-number division drops the rest in each round: a score of 12350 adds 61.
    pops += scene->gameScore / 200;
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["points/200 per round"] = benchmark::Counter(static_cast<double>(pops) / state.iterations());
  // The folder setting outlives each Run, so it is cleared before scratch deletes the folder.
  grib::top::setDocumentsFolder({});
}
BENCHMARK(BM_ClassicRound)->Unit(benchmark::kMillisecond);

}  // namespace
