// The busiest frames drawn at 2x (640 x 960) in software: a made-up one (a play board of 56 pieces, piece and
// face each, the head-up display, 300 additive particles and a pop-up over a dimmer) and the real game's level-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/engine.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/image_button.hpp"
#include "platform/particles.hpp"
#include "platform/headless/fake_reachability.hpp"
#include "platform/headless/recording_net.hpp"
#include "platform/sdl/shot_camera.hpp"
#include "platform/stage_query.hpp"
#include "play/play_scenes.hpp"
#include "shell/game.hpp"
#include "shell/shell_scenes.hpp"
#include "shell/top.hpp"

namespace grib {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(GRIB_SOURCE_DIR) / "assets";

struct BusyFrame {
  HeadlessBackend hb{std::filesystem::temp_directory_path(), 1, 0};
  Engine engine{hb.backend()};
  MissingAssets missing{hb.console};
  std::shared_ptr<FontTable> fonts = std::make_shared<FontTable>(kAssets / "fonts", missing);
  std::unique_ptr<ShotCamera> camera;

  // `parts` picks what is on stage: 1 background, 2 board, 4 particles, 8 pop-up; 16 turns and scales
  // the particles like the level-up fireworks do.
  explicit BusyFrame(int parts = 15) {
    setTextMeasurer(std::make_shared<FontTextMeasurer>(fonts));
    Group& scene = *newGroup(engine.stage().scenes.get());
    if (parts & 1) newImage(&scene, "menu/classic_BG.png", 320, 480, 160, 240);
    const char* boxes[] = {"images/red_box.png", "images/green_box.png", "images/blue_box.png", "images/yellow_box.png"};
    const char* faces[] = {"images/face_01.png", "images/face_02.png", "images/face_03.png", "images/face_04.png"};
    auto board = newGroup(&scene);
    for (int i = 0; i < ((parts & 2) ? 56 : 0); ++i) {
      auto gem = newGroup(board.get());
      gem->x = 35 + (i % 7) * 42;
      gem->y = 110 + (i / 7) * 45;
      newImage(gem.get(), boxes[(i * 7 + i / 7) % 4], 37, 45, 0, 0);
      newImage(gem.get(), faces[(i * 3) % 4], 37, 45, 0, 0);
    }
    newImage(&scene, "images/timer_bar.png", 85, 29, 60, 30);
    newImage(&scene, "images/level_bar_scor_bar.png", 100, 39, 170, 30);
    newButton(&scene, "images/pause_btn.png", "images/pause_btn_active.png", 30, 34, 290, 30);
    newText(&scene, "SCORE: 123400", 120, 55, "GROBOLD", 16, Color{255, 255, 255});
    newText(&scene, "0:42", 40, 22, "GROBOLD", 18, Color{255, 255, 255});
    newText(&scene, "61", 220, 22, "GROBOLD", 14, Color{255, 220, 0});

    auto& p = engine.particles();
    auto& em = p.createEmitter("fx", 160, 240, 0, false, false);
    engine.stage().overlay->insert(em.display);
    if (parts & 16) {
      p.createParticleType("spark", ParticleType{.imagePath = "images/explosion.png", .imageWidth = 64, .imageHeight = 64,
                                                 .velocityStart = 600, .velocityVariation = 400, .directionVariation = 360,
                                                 .scaleStart = 0.3, .scaleVariation = 0.15, .rotationVariation = 360,
                                                 .lifeTime = 1 << 30, .autoOrientation = true, .additive = true,
                                                 .colorStart = {255, 0, 0}});
    } else {
      p.createParticleType("spark", ParticleType{.imagePath = "images/star.png", .imageWidth = 10, .imageHeight = 12,
                                                 .velocityStart = 600, .velocityVariation = 400, .directionVariation = 360,
                                                 .lifeTime = 1 << 30, .additive = true, .colorStart = {255, 200, 80}});
    }
    p.attach("fx", "spark", (parts & 4) ? 300 : 0, 0, 0);
    p.start("fx", true);
    for (int i = 0; i < 40; ++i) p.update();

    camera = std::make_unique<ShotCamera>(kAssets, fonts, missing, 640, 960);
    if (!(parts & 8)) return;
    auto dim = newRect(engine.stage().overlay.get(), 0, 0, 320, 480, Color{0, 0, 0});
    dim->alpha = 0.7;
    auto popup = newGroup(engine.stage().overlay.get());
    newImage(popup.get(), "popups/level_bg.png", 260, 330, 160, 240);
    newButton(popup.get(), "popups/continue_btn.png", "popups/continue_btn_active.png", 149, 50, 160, 330);
    newButton(popup.get(), "popups/main_menu_btn.png", "popups/main_menu_btn_active.png", 149, 51, 160, 385);
    newText(popup.get(), "LEVEL 1", 110, 120, "GROBOLD", 26, Color{255, 255, 255});
    newText(popup.get(), "123400", 120, 200, "GROBOLD", 22, Color{255, 230, 0});
  }
  ~BusyFrame() {
    camera.reset();
    setTextMeasurer(nullptr);
  }
};

// Frame after frame of the same stage, as the window draws it at 60 frames a second.
void BM_RenderBusyFrame2x(benchmark::State& state) {
  BusyFrame f(static_cast<int>(state.range(0)));
  f.camera->render(f.engine);  // the first frame loads the art
  for (auto _ : state) f.camera->render(f.engine);
  state.counters["particles"] = static_cast<double>(f.engine.particles().liveParticles());
  state.counters["textures"] = static_cast<double>(f.camera->stageRenderer().images().loaded());
  state.counters["missing"] = static_cast<double>(f.missing.count());
}
// 15: the busy frame; 31: with turned fireworks; the rest, one part at a time (0: the head-up display alone).
BENCHMARK(BM_RenderBusyFrame2x)->ArgName("parts")->Arg(15)->Arg(31)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(20)->Arg(8)->Unit(benchmark::kMillisecond);

// The same frame drawn from cold: every image and text decoded on the way, as the first frame of a scene is.
void BM_RenderBusyFrameCold(benchmark::State& state) {
  BusyFrame f;
  for (auto _ : state) {
    state.PauseTiming();
    f.camera = std::make_unique<ShotCamera>(kAssets, f.fonts, f.missing, 640, 960);
    state.ResumeTiming();
    f.camera->render(f.engine);
  }
}
BENCHMARK(BM_RenderBusyFrameCold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grib

namespace grib {
namespace {

// The real game's busiest moment: a passed classic round, its level-up pop-up over the full board and the
// fireworks at their peak. Reached by tapping every piece for the whole round.
struct LevelUpFrame {
  HeadlessBackend hb{std::filesystem::temp_directory_path() / "grib-bench-levelup", 1, 1'700'000'000};
  Engine engine{hb.backend()};
  RecordingNet net;
  FakeReachability reach;
  Game game{engine, net, Settings{}};
  MissingAssets missing{hb.console};
  std::shared_ptr<FontTable> fonts = std::make_shared<FontTable>(kAssets / "fonts", missing);
  std::unique_ptr<ShotCamera> camera;

  void tapOn(const std::string& name) {
    if (auto o = findByName(*engine.stage().root, name, true)) {
      double x, y;
      o->contentCentre(x, y);
      engine.touch(Phase::Began, x, y);
      engine.touch(Phase::Ended, x, y);
    }
  }

  LevelUpFrame() {
    std::filesystem::create_directories(hb.documents);
    top::setDocumentsFolder(hb.documents);
    setTextMeasurer(std::make_shared<FontTextMeasurer>(fonts));
    hb.clock.attach(&engine);
    game.reachability = &reach;
    engine.addPoller([this] { net.deliverReady(); });
    registerShellScenes(game);
    registerPlayScenes(game);
    entryStep(game);
    engine.advance(4000);
    tapOn("classicButton");
    engine.advance(1000);
    tapOn("powerUpPlay");
    engine.advance(1500);
    std::vector<std::pair<double, double>> cells;
    for (int i = 1; i <= 7; ++i) {
      for (int j = 1; j <= 8; ++j) {
        if (auto o = findByName(*engine.stage().root, "gem_" + std::to_string(i) + "_" + std::to_string(j), true)) {
          double x, y;
          o->contentCentre(x, y);
          cells.emplace_back(x, y);
        }
      }
    }
    for (int sweep = 0; sweep < 60; ++sweep) {
      for (auto [x, y] : cells) {
        engine.touch(Phase::Began, x, y);
        engine.touch(Phase::Ended, x, y);
        engine.advance(16);
      }
    }
    engine.advance(6500);
    camera = std::make_unique<ShotCamera>(kAssets, fonts, missing, 640, 960);
  }
  ~LevelUpFrame() {
    camera.reset();
    engine.scenes().removeAll();
    engine.scenes().collect();
    hb.clock.attach(nullptr);
    setTextMeasurer(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(hb.documents, ec);
  }
};

void BM_RenderLevelUpFrame2x(benchmark::State& state) {
  LevelUpFrame f;
  f.camera->render(f.engine);
  for (auto _ : state) f.camera->render(f.engine);
  state.counters["particles"] = static_cast<double>(f.engine.particles().liveParticles());
  state.counters["levelUp"] = findByName(*f.engine.stage().root, "levelUpGroup", true) ? 1 : 0;
  state.counters["objects"] = static_cast<double>(dumpStage(*f.engine.stage().root).size());
}
BENCHMARK(BM_RenderLevelUpFrame2x)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grib
