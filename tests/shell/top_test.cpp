// Value files: the first read's "0", the numeric and text readings, whole rewrites, and writes cut by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "helpers/kill_test_values.hpp"
#include "shell/top.hpp"

namespace grib {
namespace {

namespace fs = std::filesystem;

// Returns the bytes unchanged. A missing file also gives "", so callers that must tell it from an
// empty one check for existence first.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The documents folder is state shared by the whole process, so each test points it at a folder of
// its own.
class ValueFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("grib-top-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    top::setDocumentsFolder(dir_);
  }
  void TearDown() override {
    // Unset before the folder is deleted, so top no longer points at a path that is gone.
    top::setDocumentsFolder({});
    fs::remove_all(dir_);
  }
  // Writes without going through top, to plant content that its own writers would not produce.
  void put(const std::string& name, const std::string& content) { std::ofstream(dir_ / name, std::ios::binary) << content; }
  fs::path dir_;
};

TEST(NumericReading, AcceptsOnlyAPlainWholeNumber) {
  struct Row {
    const char* text;
    top::Number value;
  };
  // Blanks and line ends around the number are dropped and one sign is allowed; otherwise the text
  // counts whole or not at all, so "12abc" gives 0, not 12. The largest 64-bit value is kept,
  // while one beyond either limit gives 0 instead of being clamped.
  const Row rows[] = {
      {"0", 0}, {"50", 50}, {" 50\n", 50}, {"\r\n\t42 \r\n", 42}, {"-3", -3}, {"+7", 7},
      {"9223372036854775807", 9223372036854775807}, {"", 0}, {"  \n", 0}, {"abc", 0}, {"12abc", 0},
      {"5.0", 0}, {"5.", 0}, {".5", 0}, {"1e3", 0}, {"0x10", 0}, {"+-5", 0}, {"--5", 0}, {"1 2", 0},
      {"9223372036854775808", 0}, {"-9223372036854775809", 0}, {"99999999999999999999999", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    EXPECT_EQ(top::parseNumber(row.text), row.value);
  }
}

TEST_F(ValueFiles, FirstReadCreatesZeroAndLaterReadsGiveText) {
  const auto first = top::getFile("help.txt");
  // The creating read returns a Number and the next one the string "0", so callers of getFile must
  // handle both alternatives. The assertions are fatal because std::get throws on the wrong one.
  ASSERT_TRUE(std::holds_alternative<top::Number>(first));
  EXPECT_EQ(std::get<top::Number>(first), 0);
  EXPECT_EQ(slurp(dir_ / "help.txt"), "0");

  const auto second = top::getFile("help.txt");
  ASSERT_TRUE(std::holds_alternative<std::string>(second));
  EXPECT_EQ(std::get<std::string>(second), "0");

  EXPECT_EQ(top::getText("uname.txt"), "0");  // a missing name reads as "0": no name
}

TEST_F(ValueFiles, WritesReplaceTheWholeValueWithoutLineEnd) {
  top::updateFile("coin.txt", 1050);
  EXPECT_EQ(slurp(dir_ / "coin.txt"), "1050");
  // A shorter value over a longer one: writing in place without truncating would leave "0050".
  top::updateFile("coin.txt", 0);
  EXPECT_EQ(slurp(dir_ / "coin.txt"), "0");
  EXPECT_EQ(top::getNumber("coin.txt"), 0);

  top::updateFile("uname.txt", std::string("Zoë & co = 100%"));
  EXPECT_EQ(top::getText("uname.txt"), "Zoë & co = 100%");
  // An empty string is a stored value, not a missing file, so the next read gives "" and not "0".
  top::updateFile("uname.txt", "");
  EXPECT_EQ(std::get<std::string>(top::getFile("uname.txt")), "");

  // Nothing but the value files themselves is left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"coin.txt", "uname.txt"}));
}

TEST_F(ValueFiles, DamagedContentReadsAsZeroAndIsKept) {
  put("coin.txt", "lots");
  put("sound.txt", "");
  // Reading does not repair: the number is 0, yet the bytes on disk stay as they were, also for
  // the empty file.
  EXPECT_EQ(top::getNumber("coin.txt"), 0);
  EXPECT_EQ(top::getNumber("sound.txt"), 0);
  EXPECT_EQ(slurp(dir_ / "coin.txt"), "lots");
  EXPECT_EQ(slurp(dir_ / "sound.txt"), "");
}

TEST_F(ValueFiles, UnusableFolderOrNameIsSilentAndReadsZero) {
  // Joined to the folder, this name would land beside it, in the temp directory; the write must be
  // dropped.
  top::updateFile("../escape.txt", 5);
  EXPECT_EQ(top::getNumber("../escape.txt"), 0);
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.txt"));

  fs::create_directory(dir_ / "music.txt");  // something that is not a file sits in the way
  top::updateFile("music.txt", 1);
  EXPECT_EQ(top::getNumber("music.txt"), 0);
  EXPECT_TRUE(fs::is_directory(dir_ / "music.txt"));

  // A missing documents folder is not created by a write, nor by the read that would otherwise
  // store "0".
  top::setDocumentsFolder(dir_ / "missing" / "folder");
  top::updateFile("coin.txt", 5);
  EXPECT_EQ(top::getNumber("coin.txt"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// A child writes values in a loop and is killed at random moments: every file must still hold a
// whole value that was written, never an empty or cut one.
TEST_F(ValueFiles, AKillDuringWritesLeavesAWholeValue) {
  using testing::kKillTestFiles;
  using testing::kKillTestValues;
  // The fixed seed repeats the same start numbers and delays; where a kill lands in the writer
  // still depends on scheduling.
  std::mt19937 random(12345);
  int changed = 0;
  std::string before;
  for (int round = 0; round < 300; ++round) {
    // The writer gets the write end as its standard output; its first byte tells the parent that
    // it is running.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const std::string start = std::to_string(random() % 100000);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(ready[1], STDOUT_FILENO);
      ::execl(VALUE_WRITER, VALUE_WRITER, dir_.c_str(), start.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ready[1]);
    char started = 0;
    // Blocks until a byte or end of file arrives. End of file can come only because the parent has
    // closed its own write end above.
    const bool writing = ::read(ready[0], &started, 1) == 1;  // fails if the writer died first
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A writer that ended by itself, for instance with 127 after a failed exec, is not signalled
    // and fails here.
    ASSERT_TRUE(writing && WIFSIGNALED(status)) << "the writer did not run (status " << status << ")";

    std::string now;
    for (const auto file : kKillTestFiles) {
      const fs::path path = dir_ / std::string(file);
      // An early kill may come before a file's first write, so absence is allowed; files stay
      // between rounds, and later kills hit replacements of existing values.
      if (!fs::exists(path)) continue;
      const std::string content = slurp(path);
      now += content + "|";
      EXPECT_NE(std::find(kKillTestValues.begin(), kKillTestValues.end(), content), kKillTestValues.end())
          << "round " << round << ": " << file << " holds \"" << content << "\"";
    }
    // Compares the joined contents of all files with the previous round's, to count the rounds in
    // which something was really written.
    if (now != before) ++changed;
    before = now;
  }
  // Without this bound the test would also pass with a writer that never changed a file.
  EXPECT_GT(changed, 100) << "the writer hardly wrote anything between kills";
}

}  // namespace
}  // namespace grib
