#include "app/window_run.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "app/game_session.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace grib {

namespace {
// A slow frame (a stall, a dragged window) moves the game on by at most this much.
constexpr std::int64_t kLongestStepMs = 100;

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}

int runWindow(const AppOptions& options) {
  std::filesystem::path documents = options.dataDir ? *options.dataDir : userDataFolder(processEnvironment());
  if (options.dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(documents, ec);
  }
  StdoutConsole console;
  MixerAudio audio(assetFolder());
  SdlSystem system;
  // Wall-clock seconds follow the game's own clock from the start time, like the headless run.
  VirtualWallClock clock(options.epoch ? *options.epoch : static_cast<std::int64_t>(std::time(nullptr)));
  std::unique_ptr<Random> random;
  if (options.seed) {
    random = std::make_unique<FixedSeedRandom>(*options.seed);
  } else {
    random = std::make_unique<TwisterRandom>(static_cast<std::uint64_t>(std::time(nullptr)));
  }
  int rc = 0;
  {
    GameSession session(Backend{&audio, &system, &clock, random.get(), &console, documents}, options, console);
    clock.attach(&session.engine());
    Engine& engine = session.engine();
    // The game starts first and its clock runs while the window opens, so the first frame shows where
    // it has got to (a splash already fading in) rather than a blank one.
    session.start();
    std::int64_t last = nowMs();
    GameWindow window(assetFolder(), session.fonts(), session.missing());
    window.prefetch(engine);
    std::string error;
    if (!window.open(error)) {
      std::fprintf(stderr, "cannot open the window: %s\n", error.c_str());
      clock.attach(nullptr);
      return 1;
    }
    const double frameMs = 1000.0 / kFramesPerSecond;
    double nextFrame = static_cast<double>(nowMs());
    while (!engine.quitRequested()) {
      if (!window.pump(engine)) break;
      const std::int64_t now = nowMs();
      engine.advance(static_cast<int>(std::clamp<std::int64_t>(now - last, 0, kLongestStepMs)));
      last = now;
      if (engine.quitRequested()) break;
      window.present(engine);
      // Sleep to the next 1/60 s; a late frame starts the next one at once.
      const double after = static_cast<double>(nowMs());
      if (nextFrame > after) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(nextFrame - after));
      nextFrame = std::max(nextFrame + frameMs, after);
    }
    clock.attach(nullptr);
  }
  return rc;
}

}  // namespace grib
