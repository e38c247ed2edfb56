// Scripted runs: one step a line, played against an engine on its virtual clock, as fast as it goes.
//
//   wait MS          advance the clock by MS whole milliseconds (timers, tweens and frames run)
//   tap X Y          a touch that begins and ends at (X, Y) in content units
//   press X Y        only the beginning of a touch; release X Y only its end
//   key back|menu    the key's "down" then "up"
//   alert N          press button N (from 1) of the open alert
//   type TEXT        type the rest of the line into the focused text field
//   tapon NAME       tap the centre of the topmost visible object of that name
//   dump             print the stage, one line per visible object (dumpStage's format)
//   netwait          wait in real time until no network request is in flight
//   shot FILE.png    save the current frame
//   quit             end the run here
//
// Blank lines and lines starting with # are skipped. A script is read whole before anything runs: an
// unknown or malformed line stops it with its line number. A step that cannot be done (no object of that
// name, no alert, no focused field, a shot not written) ends the run with its line number too.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace grib {

struct ScriptStep {
  enum class Op { Wait, Tap, Press, Release, Key, Alert, Type, TapOn, Dump, NetWait, Shot, Quit };
  Op op = Op::Wait;
  int line = 0;     // 1-based, for messages
  int number = 0;   // wait ms, alert button
  double x = 0, y = 0;
  std::string text; // key name, typed text, object name, shot file
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::optional<ScriptError> error;
};

ParsedScript parseScript(std::istream& in);

// What the runner needs from its surroundings; unset hooks fall back to plain behaviour.
struct ScriptHooks {
  // Writes the current frame to a PNG file; false when it could not.
  std::function<bool(const std::string& file)> shot;
  // Blocks in real time until no network request is in flight.
  std::function<void()> netwait;
  // Where taps go (the app routes them to an open alert first); default: engine.touch.
  std::function<void(Phase, double, double)> touch;
  // Dump lines (default: standard output) and failures (default: standard error).
  std::function<void(const std::string&)> out;
  std::function<void(const std::string&)> err;
};

// Exit codes of a run.
inline constexpr int kScriptDone = 0;
inline constexpr int kScriptFailed = 1;     // a step could not be done: nothing of that name, no alert, no file
inline constexpr int kScriptMalformed = 2;  // an unknown or malformed line

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, ScriptHooks hooks);
  // Plays the steps; stops early at `quit` or when the game quits. Returns an exit code.
  int run(const std::vector<ScriptStep>& steps);

 private:
  int fail_(const ScriptStep& s, const std::string& why);
  Engine& engine_;
  ScriptHooks hooks_;
};

}  // namespace grib
