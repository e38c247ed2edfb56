// The command line of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grib {

struct AppOptions {
  bool headless = false;
  bool help = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::uint64_t> seed;
  std::optional<std::int64_t> epoch;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settings;
};

// Empty `error` on success.
AppOptions parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();

}  // namespace grib
