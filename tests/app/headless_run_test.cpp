// The built game run headless from a script, end to end: exit codes, console and dump on stdout, shots.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "platform/sdl/png_file.hpp"
#include "support/temp_dir.hpp"

namespace grib::test {
namespace {

struct RunResult {
  // Stays -1 for a program that did not exit normally, so a crash cannot pass for one of the
  // expected codes.
  int code = -1;
  std::string out, err;
};

class HeadlessRunTest : public ::testing::Test {
 protected:
  // Runs the program to its end before returning. Passing args replaces the default seed and epoch
  // instead of adding to them, and a second call in one test overwrites the script and both output
  // files, though other files in the folder remain.
  RunResult run(const std::string& script, const std::string& args = "--seed 3 --epoch 1700000000") {
    write("script.txt", script);
    const std::string bin = std::string(GRIB_BINARY_DIR) + "/app/gribbleton";
    // The cd makes relative names in a script, such as first.png, land in the temporary folder.
    const std::string cmd = "cd '" + dir.path().string() + "' && '" + bin + "' --script script.txt " + args +
                            " >out.txt 2>err.txt";
    RunResult r;
    const int status = std::system(cmd.c_str());
    // std::system gives a wait status, not an exit code, so it has to be unpacked first.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read("out.txt");
    r.err = read("err.txt");
    return r;
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the program starts.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }
  // A file that cannot be opened reads as an empty string.
  std::string read(const std::string& name) {
    std::ifstream in(dir.path() / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  TempDir dir;
};

TEST_F(HeadlessRunTest, AScriptRunsToItsEndWithDumpAndShot) {
  const RunResult r = run("# boot, look, take a picture\nwait 500\ndump\nshot first.png\nwait 100\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // The leading newline ties the match to the start of a line, so text in the middle of another
  // line does not count.
  EXPECT_NE(r.out.find("\nscenes group - x="), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\noverlay group - x="), std::string::npos) << r.out;
  int w = 0, h = 0;
  ASSERT_TRUE(pngSize(dir.path() / "first.png", w, h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 960);
}

TEST_F(HeadlessRunTest, TheSameSeedAndScriptGiveTheSameRun) {
  const std::string script = "wait 4000\ndump\ntap 160 152\nwait 700\ndump\n";
  const RunResult a = run(script, "--seed 7 --epoch 1700000000");
  const RunResult b = run(script, "--seed 7 --epoch 1700000000");
  EXPECT_EQ(a.code, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  // Two runs that printed nothing would also be equal, so the output must have some size too.
  EXPECT_GT(a.out.size(), 200u);
}

TEST_F(HeadlessRunTest, ValueFilesGoToTheDataFolder) {
  const auto data = dir.path() / "data";
  const RunResult r = run("wait 4000\n", "--data-dir '" + data.string() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  ASSERT_TRUE(std::filesystem::is_directory(data));
  EXPECT_FALSE(std::filesystem::is_empty(data));
}

TEST_F(HeadlessRunTest, BadInputExitsTwoAndSaysWhere) {
  const RunResult bad = run("wait 10\n\n# fine so far\ntap 10\n");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("script line 4:"), std::string::npos) << bad.err;
  EXPECT_EQ(bad.out.find("scenes group"), std::string::npos);  // nothing ran

  const RunResult option = run("wait 10\n", "--frobnicate");
  EXPECT_EQ(option.code, 2);
  EXPECT_NE(option.err.find("unknown option --frobnicate"), std::string::npos) << option.err;

  // This script parses and fails only while running, which gives exit code 1 instead of 2.
  const RunResult failing = run("wait 10\ntapon nothingByThisName\n");
  EXPECT_EQ(failing.code, 1);
  EXPECT_NE(failing.err.find("script line 2: nothing visible is named nothingByThisName"), std::string::npos);
}

}  // namespace
}  // namespace grib::test
