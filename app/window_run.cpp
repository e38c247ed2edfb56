#include "app/window_run.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/game_session.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace grib {

namespace {
// A slow frame (a stall, a dragged window) moves the game on by at most this much.
constexpr Uint64 kLongestStepMs = 100;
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
    GameWindow window(assetFolder(), session.fonts(), session.missing());
    std::string error;
    if (!window.open(error)) {
      std::fprintf(stderr, "cannot open the window: %s\n", error.c_str());
      clock.attach(nullptr);
      return 1;
    }
    session.start();
    Engine& engine = session.engine();
    window.present(engine);
    const double frameMs = 1000.0 / kFramesPerSecond;
    Uint64 last = SDL_GetTicks64();
    double nextFrame = static_cast<double>(last) + frameMs;
    while (!engine.quitRequested()) {
      if (!window.pump(engine)) break;
      const Uint64 now = SDL_GetTicks64();
      engine.advance(static_cast<int>(std::min(now - last, kLongestStepMs)));
      last = now;
      if (engine.quitRequested()) break;
      window.present(engine);
      const double after = static_cast<double>(SDL_GetTicks64());
      if (nextFrame > after) SDL_Delay(static_cast<Uint32>(nextFrame - after));
      nextFrame = std::max(nextFrame + frameMs, after);
    }
    clock.attach(nullptr);
  }
  return rc;
}

}  // namespace grib
