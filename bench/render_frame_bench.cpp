// The busiest frame drawn at 2x (640 x 960) with SDL's software renderer: a play board of 56 pieces
// (piece and face each), the head-up display, 300 additive particles and a pop-up over a dimmer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/engine.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/image_button.hpp"
#include "platform/particles.hpp"
#include "platform/sdl/shot_camera.hpp"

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
