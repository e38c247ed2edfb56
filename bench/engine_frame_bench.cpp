// One 1/60 s frame of the engine with a busy stage: 56 tweened images, 300 live particles and 20 timers.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine.hpp"
#include "platform/headless/recording_backend.hpp"

namespace grib {
namespace {

void BM_AdvanceOneFrame(benchmark::State& state) {
  HeadlessBackend hb(std::filesystem::temp_directory_path(), 1, 0);
  Engine engine(hb.backend());
  auto board = newGroup(engine.stage().scenes.get());
  std::vector<std::shared_ptr<Image>> pieces;
  for (int i = 0; i < 56; ++i) pieces.push_back(newImage(board.get(), "images/red_box.png", 37, 45, 30 + (i % 7) * 40, 80 + (i / 7) * 45));

  // Particles that live for ever, so the count stays at 300 however long the benchmark runs.
  auto& p = engine.particles();
  auto& em = p.createEmitter("fx", 160, 240, 0, false, false);
  engine.stage().overlay->insert(em.display);
  p.createParticleType("spark", ParticleType{.imagePath = "images/star.png", .velocityStart = 10, .directionVariation = 360,
                                              .fadeInSpeed = 1, .lifeTime = 1 << 30, .additive = true});
  p.attach("fx", "spark", 300, 0, 0);
  p.start("fx", true);
  engine.addFrameListener([&] { p.update(); });

  int fired = 0;
  for (int i = 0; i < 20; ++i) {
    engine.timers().start({.delay = 1000 + i * 37, .iterations = 0, .onTimer = [&](const TimerEvent&) { ++fired; }});
  }
  // Each piece always has a tween running: a new one starts when the last one ends.
  std::function<void(std::size_t)> bounce = [&](std::size_t i) {
    auto& img = pieces[i];
    engine.tweens().to(img, {.time = 300, .to = {.y = img->y < 200 ? 400.0 : 80.0}, .onComplete = [&bounce, i] { bounce(i); }});
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) bounce(i);
  engine.advance(1000);  // settle: particles out, tweens running

  std::int64_t frame = 0;
  for (auto _ : state) {
    ++frame;
    // Alternating 17 and 16 ms, exactly one engine frame each time.
    engine.advance(static_cast<int>((frame * 1000 + 59) / 60 - ((frame - 1) * 1000 + 59) / 60));
  }
  state.counters["particles"] = static_cast<double>(p.liveParticles());
  state.counters["tweens"] = static_cast<double>(engine.tweens().size());
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_AdvanceOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grib
