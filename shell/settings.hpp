// Values a build or an install supplies: the leaderboard service's address and keys, and the links.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/console.hpp"

namespace grib {

// Every value is empty until configured: no key or address is built into the game. An empty
// value makes the feature behave as if its service had failed.
struct Settings {
  std::string apiRoot;           // api_root: the leaderboard service; method names are appended
  std::string apiKey;            // api_key: 40 lowercase hex digits
  std::string gameId;            // game_id: 10 lowercase hex digits
  std::string iosMediaId;        // ios_media_id: 24 lowercase hex digits, for the ad service
  std::string reachabilityHost;  // reachability_host: probed on port 80 before the top list
  std::string supportAddress;    // support_address: the settings pop-up's mail recipient
  std::string moreGamesLink;     // more_games_link: the menu's "more" button
  std::string socialPage;        // social_page: the pause pop-up's like button
};

// Looks up an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvLookup processEnvironment();

// $XDG_CONFIG_HOME/gribbleton/settings.conf, or ~/.config/gribbleton/settings.conf; empty when
// neither variable is set.
std::filesystem::path userSettingsPath(const EnvLookup& env);

// Reads `file` if given (from --settings FILE), otherwise the per-user file, then lets the
// GRIBBLETON_* variables override single values. The file holds `key = value` lines; blank lines
// and lines starting with # are ignored. A missing or malformed file gives the defaults, and a value
// of the wrong form keeps that key's default; each such problem prints one console line, which
// names the key but never shows a value.
Settings loadSettings(const std::optional<std::filesystem::path>& file, const EnvLookup& env,
                      Console& console);

}  // namespace grib
