// The script language: what parses, what names its bad line, and what each step does to a fixture.
#include "platform/script_runner.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/image_button.hpp"
#include "platform/text_field.hpp"
#include "support/test_engine.hpp"

namespace grib::test {
namespace {

ParsedScript parse(const std::string& text) {
  std::istringstream in(text);
  return parseScript(in);
}

// Also covers a decimal coordinate, spaces kept inside typed text, an indented comment and a last
// line with a Windows line ending.
TEST(ScriptParse, EveryStepReadsWithCommentsAndBlankLinesSkipped) {
  const ParsedScript p = parse(
      "# a comment\n\nwait 250\ntap 10 20.5\npress 1 2\nrelease 3 4\nkey back\nkey menu\nalert 2\n"
      "type hello world\ntapon classicButton\n   # indented comment\ndump\nnetwait\nshot out.png\nquit\r\n");
  ASSERT_FALSE(p.error) << p.error->message;
  using Op = ScriptStep::Op;
  const std::vector<Op> ops = {Op::Wait, Op::Tap,  Op::Press, Op::Release, Op::Key,     Op::Key,  Op::Alert,
                               Op::Type, Op::TapOn, Op::Dump, Op::NetWait, Op::Shot, Op::Quit};
  // Has to hold before the loop and the fixed positions below index into the steps.
  ASSERT_EQ(p.steps.size(), ops.size());
  for (std::size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(p.steps[i].op, ops[i]) << i;
  EXPECT_EQ(p.steps[0].number, 250);
  EXPECT_EQ(p.steps[0].line, 3);
  EXPECT_DOUBLE_EQ(p.steps[1].y, 20.5);
  EXPECT_EQ(p.steps[5].text, "menu");
  EXPECT_EQ(p.steps[6].number, 2);
  EXPECT_EQ(p.steps[7].text, "hello world");
  EXPECT_EQ(p.steps[8].text, "classicButton");
  EXPECT_EQ(p.steps[11].text, "out.png");
}

// Covers wrong verbs, wrong argument counts and values out of range. The line must be right both
// as a number and in the message.
TEST(ScriptParse, ABadLineIsNamedByItsNumber) {
  struct Row {
    const char* name;
    const char* script;
    int line;
  };
  const Row rows[] = {
      {"unknown verb", "wait 1\njump 3\n", 2},
      {"wait without ms", "wait\n", 1},
      {"negative wait", "# c\nwait -5\n", 2},
      {"fractional wait", "wait 1.5\n", 1},
      {"tap with one number", "\n\ntap 10\n", 3},
      {"tap with words", "tap a b\n", 1},
      {"tap with three numbers", "tap 1 2 3\n", 1},
      {"unknown key", "key home\n", 1},
      {"alert zero", "alert 0\n", 1},
      {"type nothing", "type\n", 1},
      {"tapon two names", "tapon a b\n", 1},
      {"dump with argument", "dump all\n", 1},
      {"shot without file", "wait 0\nshot\n", 2},
      {"case matters", "Wait 10\n", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ParsedScript p = parse(r.script);
    ASSERT_TRUE(p.error);
    EXPECT_EQ(p.error->line, r.line);
    EXPECT_NE(p.error->message.find("line " + std::to_string(r.line) + ":"), std::string::npos) << p.error->message;
    // An error leaves no steps at all, even when earlier lines were good, as with "wait 1" before
    // "jump 3". A broken script therefore cannot run halfway.
    EXPECT_TRUE(p.steps.empty());
  }
}

// Runs script text against a test engine and collects what the runner hands to its hooks. The
// engine lives as long as the test, so clock, stage and collected lines carry over from one run()
// to the next.
class ScriptRunTest : public ::testing::Test {
 protected:
  int run(const std::string& text) {
    const ParsedScript p = parse(text);
    EXPECT_FALSE(p.error);
    ScriptHooks hooks;
    hooks.out = [this](const std::string& l) { out.push_back(l); };
    hooks.err = [this](const std::string& l) { err.push_back(l); };
    hooks.shot = [this](const std::string& f) {
      shots.push_back(f);
      // Stands in for writing the file: one chosen name reports failure, and nothing reaches the
      // disk.
      return f != "unwritable.png";
    };
    hooks.netwait = [this] { ++netwaits; };
    return ScriptRunner(t.engine(), hooks).run(p.steps);
  }
  TestEngine t;
  std::vector<std::string> out, err, shots;
  int netwaits = 0;
};

TEST_F(ScriptRunTest, StepsDriveTheEngine) {
  Group& root = *t.engine().stage().scenes;
  int released = 0;
  auto button = newButton(&root, "b.png", "b_on.png", 40, 40, 100, 100, [&](ImageButton&) { ++released; });
  button->name = "playButton";
  std::vector<std::string> keys;
  t.engine().keys().add([&](const KeyEvent& e) {
    keys.push_back(e.phase + " " + e.keyName);
    return true;
  });
  auto field = newTextField(&root, 0, 200, 100, 30, false);
  int answered = 0;
  // Opens the alert during the script's "wait 600", so that the "alert 2" step after it finds one
  // to answer.
  t.engine().timers().after(500, [&] {
    t.engine().alerts().show("Notice", "m", {"OK", "Cancel"}, [&](const AlertEvent& e) { answered = e.index; });
  });
  // The order matters: the tap at (50, 215) gives the field the focus before "type" needs it, and
  // the dump comes last so that it can be compared with the stage as it stands after the run.
  EXPECT_EQ(run("tap 100 100\ntapon playButton\nkey back\nkey menu\ntap 50 215\ntype héllo\n"
                "wait 600\nalert 2\nnetwait\nshot a.png\ndump\n"),
            kScriptDone);
  // One release comes from the tap by position and one from the tap by name.
  EXPECT_EQ(released, 2);
  EXPECT_EQ(keys, (std::vector<std::string>{"down back", "up back", "down menu", "up menu"}));
  EXPECT_EQ(field->text, "héllo");
  // Only the wait moved the clock; taps, keys and typing took no game time.
  EXPECT_EQ(t.engine().now(), 600);
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(netwaits, 1);
  EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
  EXPECT_EQ(out, t.dump());
  EXPECT_TRUE(err.empty());
}

TEST_F(ScriptRunTest, PressAndReleaseAreSeparateTouches) {
  std::vector<Phase> phases;
  auto r = newRect(t.engine().stage().scenes.get(), 0, 0, 50, 50, Color{});
  r->onTouch = [&](const TouchEvent& e) {
    phases.push_back(e.phase);
    return true;
  };
  EXPECT_EQ(run("press 10 10\nwait 100\nrelease 10 10\n"), kScriptDone);
  // Comparing the whole list also shows that the wait between the two adds no touch of its own.
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Ended}));
}

TEST_F(ScriptRunTest, StepsThatCannotBeDoneStopTheRunWithTheirLine) {
  struct Row {
    const char* name;
    const char* script;
    const char* says;
  };
  const Row rows[] = {
      {"tapon nothing of that name", "wait 1\ntapon ghost\n", "script line 2: nothing visible is named ghost"},
      {"alert without one open", "alert 1\n", "script line 1: no alert is open"},
      {"type without a focused field", "type x\n", "script line 1: no text field has the focus"},
      {"shot that cannot be written", "shot unwritable.png\n", "script line 1: could not write unwritable.png"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // All rows share one fixture, so the message of the row before has to go first.
    err.clear();
    EXPECT_EQ(run(r.script), kScriptFailed);
    ASSERT_EQ(err.size(), 1u);
    EXPECT_EQ(err[0], r.says);
  }
}

// The object exists under that name, so being hidden is the only reason for the step to fail.
TEST_F(ScriptRunTest, AnInvisibleObjectCannotBeTappedOn) {
  auto b = newButton(t.engine().stage().scenes.get(), "b.png", "b.png", 40, 40, 100, 100);
  b->name = "hidden";
  b->visible = false;
  EXPECT_EQ(run("tapon hidden\n"), kScriptFailed);
}

TEST_F(ScriptRunTest, QuitEndsTheRunAndSoDoesTheGameQuitting) {
  EXPECT_EQ(run("wait 10\nquit\nwait 1000\n"), kScriptDone);
  // The wait after quit was not run, or the clock would stand at 1010.
  EXPECT_EQ(t.engine().now(), 10);
  // Due at 110, as the clock already stands at 10, which is in the middle of the next run's first
  // wait.
  t.engine().timers().after(100, [&] { t.engine().quit(); });
  EXPECT_EQ(run("wait 200\nwait 5000\ntapon ghost\n"), kScriptDone);
  // The wait in progress is finished, 10 + 200 = 210, and the steps after it are dropped. Reaching
  // "tapon ghost" would have made the run fail.
  EXPECT_EQ(t.engine().now(), 210);
}

}  // namespace
}  // namespace grib::test
