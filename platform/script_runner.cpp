/*
 * Turns script text into checked steps and plays them against an engine. parseScript splits each
 * line into words and lets stepError fill one ScriptStep or say what is wrong with it; the first
 * bad line discards the whole script. ScriptRunner::run then plays the steps in order, sending
 * touches, output and screenshots through hooks, and stops at the first step that cannot be done.
 * Checks on form belong to the parser, while checks that depend on the state of the game, such as
 * an open alert, wait until the step runs.
 */
#include "platform/script_runner.hpp"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/stage_query.hpp"

namespace grib {

namespace {
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number that fits: "12ms", "+5" and an overflowing value all fail.
bool toInt(const std::string& s, int& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end;
}

bool toNumber(const std::string& s, double& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end;
}

// Fills s and returns null on success, or returns the reason as a string literal that needs no
// freeing. On an error s may be half filled, and the caller drops it.
const char* stepError(const std::string& verb, const std::vector<std::string>& w, const std::string& rest,
                      ScriptStep& s) {
  using Op = ScriptStep::Op;
  // The verb is w[0], so "tap 10 20" has three words and args is 2.
  const std::size_t args = w.size() - 1;
  auto point = [&](Op op) -> const char* {
    s.op = op;
    if (args != 2 || !toNumber(w[1], s.x) || !toNumber(w[2], s.y)) return "expects two numbers: X Y";
    return nullptr;
  };
  if (verb == "wait") {
    s.op = Op::Wait;
    if (args != 1 || !toInt(w[1], s.number) || s.number < 0) return "expects whole milliseconds: wait MS";
  } else if (verb == "tap") {
    return point(Op::Tap);
  } else if (verb == "press") {
    return point(Op::Press);
  } else if (verb == "release") {
    return point(Op::Release);
  } else if (verb == "key") {
    s.op = Op::Key;
    if (args != 1 || (w[1] != "back" && w[1] != "menu")) return "expects back or menu";
    s.text = w[1];
  } else if (verb == "alert") {
    s.op = Op::Alert;
    if (args != 1 || !toInt(w[1], s.number) || s.number < 1) return "expects a button number from 1";
  } else if (verb == "type") {
    s.op = Op::Type;
    if (rest.empty()) return "expects the text to type";
    // Uses the raw rest of the line instead of the split words, so spacing inside the text
    // survives.
    s.text = rest;
  } else if (verb == "tapon") {
    s.op = Op::TapOn;
    if (args != 1) return "expects one object name";
    s.text = w[1];
  } else if (verb == "dump" || verb == "netwait" || verb == "quit") {
    s.op = verb == "dump" ? Op::Dump : verb == "netwait" ? Op::NetWait : Op::Quit;
    if (args != 0) return "takes no arguments";
  } else if (verb == "shot") {
    s.op = Op::Shot;
    if (args != 1) return "expects one file name";
    s.text = w[1];
  } else {
    return "unknown step";
  }
  return nullptr;
}
}  // namespace

ParsedScript parseScript(std::istream& in) {
  ParsedScript out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    // getline leaves the carriage return of a CRLF file in place; it would otherwise end up in
    // typed text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    // The loop header counts skipped lines too, so reported numbers match the file.
    if (first == std::string::npos || line[first] == '#') continue;
    const std::vector<std::string> w = words(line);
    const std::size_t verbEnd = line.find_first_of(" \t", first);
    std::string rest;
    // Just one separator is dropped after the verb: "type  a b" with two spaces yields " a b", and
    // trailing blanks are kept as well.
    if (verbEnd != std::string::npos && verbEnd + 1 < line.size()) rest = line.substr(verbEnd + 1);
    ScriptStep s;
    s.line = n;
    if (const char* why = stepError(w[0], w, rest, s)) {
      out.error = ScriptError{n, "script line " + std::to_string(n) + ": " + why + ": " + line};
      out.steps.clear();
      return out;
    }
    out.steps.push_back(std::move(s));
  }
  return out;
}

ScriptRunner::ScriptRunner(Engine& engine, ScriptHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {
  if (!hooks_.touch) hooks_.touch = [this](Phase p, double x, double y) { engine_.touch(p, x, y); };
  if (!hooks_.out) hooks_.out = [](const std::string& l) { StdoutConsole().print(l); };
  if (!hooks_.err) {
    hooks_.err = [](const std::string& l) {
      // Flushes dump lines still buffered in stdout, so they come before the failure when both
      // streams share one destination.
      std::fflush(stdout);
      std::fprintf(stderr, "%s\n", l.c_str());
    };
  }
}

// Reports and hands back the exit code, letting a step fail with a single return.
int ScriptRunner::fail_(const ScriptStep& s, const std::string& why) {
  hooks_.err("script line " + std::to_string(s.line) + ": " + why);
  return kScriptFailed;
}

int ScriptRunner::run(const std::vector<ScriptStep>& steps) {
  using Op = ScriptStep::Op;
  for (const ScriptStep& s : steps) {
    // Asked before every step, so a game that quits in answer to one step ends the run as done,
    // not failed.
    if (engine_.quitRequested()) break;
    switch (s.op) {
      case Op::Wait: engine_.advance(s.number); break;
      case Op::Tap:
        hooks_.touch(Phase::Began, s.x, s.y);
        hooks_.touch(Phase::Ended, s.x, s.y);
        break;
      case Op::Press: hooks_.touch(Phase::Began, s.x, s.y); break;
      case Op::Release: hooks_.touch(Phase::Ended, s.x, s.y); break;
      case Op::Key:
        engine_.key("down", s.text);
        engine_.key("up", s.text);
        break;
      case Op::Alert: {
        const Alert* a = engine_.alerts().top();
        if (!a) return fail_(s, "no alert is open");
        // parseScript has already refused numbers below 1, so only the upper bound is left to
        // check.
        if (s.number > static_cast<int>(a->buttons.size())) {
          return fail_(s, "the open alert has " + std::to_string(a->buttons.size()) + " buttons");
        }
        engine_.alerts().press(s.number);
        break;
      }
      case Op::Type:
        if (!engine_.focusedField()) return fail_(s, "no text field has the focus");
        engine_.typeText(s.text);
        break;
      case Op::TapOn: {
        const ObjectPtr obj = findByName(*engine_.stage().root, s.text, true);
        if (!obj) return fail_(s, "nothing visible is named " + s.text);
        double cx, cy;
        // The centre is taken once, before the touch begins, so both phases land on the same point
        // even if the object moves in response. The hook receives the point and not the object.
        obj->contentCentre(cx, cy);
        hooks_.touch(Phase::Began, cx, cy);
        hooks_.touch(Phase::Ended, cx, cy);
        break;
      }
      case Op::Dump:
        for (const std::string& l : dumpStage(*engine_.stage().root)) hooks_.out(l);
        break;
      case Op::NetWait:
        // Without a hook this step passes silently, whereas a shot without a hook fails the run.
        if (hooks_.netwait) hooks_.netwait();
        break;
      case Op::Shot:
        if (!hooks_.shot || !hooks_.shot(s.text)) return fail_(s, "could not write " + s.text);
        break;
      case Op::Quit: return kScriptDone;
    }
  }
  return kScriptDone;
}

}  // namespace grib
