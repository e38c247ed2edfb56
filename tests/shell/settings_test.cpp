// Settings: which file is read, what overrides it, and what a missing, malformed or wrong value gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "shell/settings.hpp"

namespace grib {
namespace {

namespace fs = std::filesystem;

// Forty lower-case hex digits, a form the loader accepts for api_key; the rejected rows further
// down vary it by case and by one digit.
const std::string kKey = "0123456789abcdef0123456789abcdef01234567";

// Each test has its own folder and its own environment: the lookup handed to loadSettings answers
// from env_, so variables set in the real process don't reach the results through it.
class SettingsLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep parallel runs apart; the removal that follows clears what an
    // aborted run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("grib-settings-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    // Only the folder is made, not settings.conf, so a test that writes nothing exercises the
    // missing-file case.
    fs::create_directories(dir_ / "xdg" / "gribbleton");
    env_["XDG_CONFIG_HOME"] = (dir_ / "xdg").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path userFile() const { return dir_ / "xdg" / "gribbleton" / "settings.conf"; }
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  // Clears the console first, so line counts concern the latest load alone. Without an argument
  // the loader finds the user file through env_; changes to env_ between two loads take effect.
  Settings load(std::optional<fs::path> file = std::nullopt) {
    console_.clear();
    return loadSettings(file, [this](const std::string& n) -> std::optional<std::string> {
      const auto it = env_.find(n);
      // The explicit optional gives both branches a common type. A variable set to "" comes back
      // as an engaged, empty optional, distinct from an unset one.
      return it == env_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }, console_);
  }

  fs::path dir_;
  std::map<std::string, std::string> env_;
  RecordingConsole console_;
};

TEST_F(SettingsLoad, MissingFileGivesEmptyDefaultsAndOneLine) {
  const Settings s = load();
  EXPECT_EQ(console_.lines().size(), 1u);
  for (const std::string* v : {&s.apiRoot, &s.apiKey, &s.gameId, &s.iosMediaId, &s.reachabilityHost,
                               &s.supportAddress, &s.moreGamesLink, &s.socialPage})
    EXPECT_EQ(*v, "");
}

TEST_F(SettingsLoad, UserFileIsReadWithCommentsAndBlanks) {
  // The lines differ on purpose: a CRLF ending, no spaces around the equals sign, and padding on
  // both sides. The more_games_link value contains an equals sign itself, so only the first one on
  // a line may separate key from value.
  write(userFile(),
        "# leaderboard\n\n"
        "api_root = https://scores.example.net/api/\r\n"
        "api_key=" + kKey + "\n"
        "  game_id =  0a1b2c3d4e  \n"
        "ios_media_id = 0123456789abcdef01234567\n"
        "reachability_host = example.org\n"
        "support_address = help@example.org\n"
        "more_games_link = https://example.org/more?id=1\n"
        "social_page = https://example.org/gribbleton\n");
  const Settings s = load();
  EXPECT_TRUE(console_.lines().empty());
  EXPECT_EQ(s.apiRoot, "https://scores.example.net/api/");
  EXPECT_EQ(s.apiKey, kKey);
  EXPECT_EQ(s.gameId, "0a1b2c3d4e");
  EXPECT_EQ(s.iosMediaId, "0123456789abcdef01234567");
  EXPECT_EQ(s.reachabilityHost, "example.org");
  EXPECT_EQ(s.supportAddress, "help@example.org");
  EXPECT_EQ(s.moreGamesLink, "https://example.org/more?id=1");
  EXPECT_EQ(s.socialPage, "https://example.org/gribbleton");
}

TEST_F(SettingsLoad, HomeIsUsedWithoutXdg) {
  // SetUp sets this variable, so it has to go before HOME can decide; the path then gains a
  // .config level.
  env_.erase("XDG_CONFIG_HOME");
  env_["HOME"] = (dir_ / "home").string();
  fs::create_directories(dir_ / "home" / ".config" / "gribbleton");
  write(dir_ / "home" / ".config" / "gribbleton" / "settings.conf", "game_id = ffffffffff\n");
  EXPECT_EQ(load().gameId, "ffffffffff");
}

TEST_F(SettingsLoad, GivenFileReplacesTheUserFileAndEnvironmentOverridesBoth) {
  write(userFile(), "game_id = 1111111111\nreachability_host = user.example\n");
  write(dir_ / "given.conf", "game_id = 2222222222\n");
  Settings s = load(dir_ / "given.conf");
  EXPECT_EQ(s.gameId, "2222222222");
  // The two files are not merged: this key stands only in the user file, so it stays empty once
  // another file is given.
  EXPECT_EQ(s.reachabilityHost, "");

  // Overrides work key by key: game_id changes from 2222222222 to 3333333333, and the API key,
  // which neither file holds, is supplied.
  env_["GRIBBLETON_GAME_ID"] = "3333333333";
  env_["GRIBBLETON_API_KEY"] = kKey;
  env_["GRIBBLETON_SOCIAL_PAGE"] = "";  // set but empty: not an override
  s = load(dir_ / "given.conf");
  EXPECT_EQ(s.gameId, "3333333333");
  EXPECT_EQ(s.apiKey, kKey);
  EXPECT_TRUE(console_.lines().empty());

  // An absent given file is reported even though a readable user file exists.
  load(dir_ / "absent.conf");
  EXPECT_EQ(console_.lines().size(), 1u);
}

TEST_F(SettingsLoad, MalformedFileGivesDefaultsAndOneLine) {
  // Both texts begin with a valid game_id, so the empty result shows that one bad line discards
  // the whole file. An unknown key, as in the second text, counts as such a line.
  for (const char* bad : {"game_id = 0a1b2c3d4e\nthis is not a setting\n", "game_id = 0a1b2c3d4e\ngameid = 1\n"}) {
    SCOPED_TRACE(bad);
    write(userFile(), bad);
    EXPECT_EQ(load().gameId, "");
    EXPECT_EQ(console_.lines().size(), 1u);
  }
}

// A value of the wrong form keeps that key's default, and the line names the key but never the value.
TEST_F(SettingsLoad, WrongValuesKeepTheirDefault) {
  struct Row {
    const char* key;
    const char* value;
  };
  const Row rows[] = {
      {"api_key", "0123456789ABCDEF0123456789ABCDEF01234567"},  // upper case
      {"api_key", "0123456789abcdef0123456789abcdef0123456"},   // 39 digits
      {"game_id", "0a1b2c3d4g"},
      {"game_id", "0a1b2c3d4e5"},
      {"ios_media_id", "0123456789abcdef0123456"},
      {"api_root", "http://scores.example.net/"},  // plain http only for this machine
      {"api_root", "ftp://scores.example.net/"},
      {"api_root", "https://"},
      {"reachability_host", "example.org/path"},
      {"support_address", "help@example.org?subject=x"},
      {"support_address", "nobody"},
      {"more_games_link", "javascript:alert(1)"},
      {"social_page", "https://example.org/a b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " = " + row.value);
    // A good first line shows that a wrong value costs only its own key, unlike a malformed line.
    write(userFile(), std::string("reachability_host = ok.example\n") + row.key + " = " + row.value + "\n");
    const Settings s = load();
    // Fatal on failure, because the next checks index the first line.
    ASSERT_EQ(console_.lines().size(), 1u);
    EXPECT_NE(console_.lines()[0].find(row.key), std::string::npos);
    EXPECT_EQ(console_.lines()[0].find(row.value), std::string::npos);
    // In the reachability_host row the key occurs twice, first good and then bad; which one wins
    // is left open here.
    if (std::string(row.key) != "reachability_host") {
      EXPECT_EQ(s.reachabilityHost, "ok.example");
    }
    EXPECT_TRUE(s.apiKey.empty() && s.gameId.empty() && s.iosMediaId.empty() && s.apiRoot.empty() &&
                s.supportAddress.empty() && s.moreGamesLink.empty() && s.socialPage.empty());
  }

  // A malformed override does not displace a valid value from the file; it costs one line, which
  // again omits the text.
  env_["GRIBBLETON_API_KEY"] = "not-a-key";
  write(userFile(), "api_key = " + kKey + "\n");
  EXPECT_EQ(load().apiKey, kKey);
  ASSERT_EQ(console_.lines().size(), 1u);
  EXPECT_EQ(console_.lines()[0].find("not-a-key"), std::string::npos);
}

TEST_F(SettingsLoad, LoopbackRootMayBePlainHttp) {
  // Loopback by IPv4 address, by name and by bracketed IPv6 address, with and without a port or
  // path.
  for (const char* root : {"http://127.0.0.1:8080/", "http://localhost/api/", "http://[::1]:9/"}) {
    write(userFile(), std::string("api_root = ") + root + "\n");
    EXPECT_EQ(load().apiRoot, root);
  }
}

TEST_F(SettingsLoad, ShippedExampleIsValid) {
  const Settings s = load(fs::path(GRIB_SOURCE_DIR) / "settings.example.conf");
  // The streamed text is evaluated only when the expectation fails, so the index is not applied to
  // an empty list.
  EXPECT_TRUE(console_.lines().empty()) << console_.lines()[0];
  EXPECT_EQ(s.apiKey.size(), 40u);
  EXPECT_EQ(s.gameId.size(), 10u);
  EXPECT_EQ(s.iosMediaId.size(), 24u);
  EXPECT_FALSE(s.apiRoot.empty());
}

}  // namespace
}  // namespace grib
