/*
 * Plays a script against a game session and returns the runner's result as the exit code. The
 * script is parsed in full before a folder, backend or session is made, so a malformed one leaves
 * nothing behind. The inner block ends the session while the backend it runs on still exists.
 */
#include "app/headless_run.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/game_session.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/script_runner.hpp"
#include "platform/sdl/alert_box.hpp"
#include "platform/sdl/shot_camera.hpp"

namespace grib {

namespace {
// Without --data-dir a scripted run starts from no saved state, so it replays the same way every time.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "gribbleton-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place. On failure path stays empty, and the
    // destructor then removes nothing.
    if (mkdtemp(t.data())) path = t;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

int runHeadless(const AppOptions& options) {
  ParsedScript script;
  if (options.script) {
    std::ifstream in(*options.script);
    if (!in) {
      std::fprintf(stderr, "cannot read script %s\n", options.script->c_str());
      return kScriptMalformed;
    }
    script = parseScript(in);
  } else {
    script = parseScript(std::cin);
  }
  if (script.error) {
    std::fprintf(stderr, "%s\n", script.error->message.c_str());
    return kScriptMalformed;
  }

  // Declared before the backend and the session, so the folder is removed after both are gone.
  ScratchFolder scratch;
  const std::filesystem::path documents = options.dataDir ? *options.dataDir : scratch.path;
  if (options.dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(documents, ec);
  }
  const std::int64_t epoch = options.epoch ? *options.epoch : static_cast<std::int64_t>(std::time(nullptr));
  HeadlessBackend hb(documents, options.seed.value_or(0), epoch, /*echoConsole=*/true);
  // Replaces the generator built from seed 0, before hb.backend() is called for the session.
  if (!options.seed) hb.random = std::make_unique<TwisterRandom>();

  int rc = kScriptDone;
  {
    GameSession session(hb.backend(), options, hb.console);
    hb.clock.attach(&session.engine());
    session.start();
    std::unique_ptr<ShotCamera> camera;
    AlertBox alertBox(*session.fonts());
    ScriptHooks hooks;
    hooks.shot = [&](const std::string& file) {
      // Made at the first shot and reused, so a script without shots never builds a camera.
      if (!camera) camera = std::make_unique<ShotCamera>(assetFolder(), session.fonts(), session.missing());
      return camera->ok() && camera->save(session.engine(), file);
    };
    hooks.netwait = [&] { session.net().waitIdle(); };
    hooks.touch = [&](Phase p, double x, double y) { routeTouch(session.engine(), alertBox, p, x, y); };
    rc = ScriptRunner(session.engine(), hooks).run(script.steps);
    // The camera was given the session's missing-asset record and the clock its engine, so both
    // let go before the session ends.
    camera.reset();
    hb.clock.attach(nullptr);
  }
  std::fflush(stdout);
  return rc;
}

}  // namespace grib
