/*
 * Builds the Settings from two layers: the file is read first, then environment variables replace
 * single values. Both layers walk the same key table, which ties a file name, a variable name, a
 * Settings field and a form check together. Problems end as console lines, never as a failure to
 * the caller. Values are checked by form only; nothing here contacts the hosts or services they
 * name.
 */
#include "shell/settings.hpp"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace grib {

namespace {

using Check = bool (*)(std::string_view);

// True for empty text, which is why host accepts an empty value without a test of its own.
bool allOf(std::string_view s, bool (*ok)(char)) {
  for (char c : s)
    if (!ok(c)) return false;
  return true;
}

bool lowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool hostChar(char c) { return alnum(c) || c == '.' || c == '-' || c == ':'; }
bool mailLocalChar(char c) { return alnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-'; }
// Leaves out spaces, control characters and DEL. Bytes above 127 fail whether char is signed or
// not: they are either negative or too large.
bool urlChar(char c) { return c > ' ' && c < 127; }

// Accepts nothing at all or exactly N digits, since empty stands for "not configured". hexOf<10>
// takes 0123456789 but refuses nine digits or an upper-case A.
template <std::size_t N>
bool hexOf(std::string_view s) {
  return s.empty() || (s.size() == N && allOf(s, lowerHex));
}

bool host(std::string_view s) { return s.size() <= 253 && allOf(s, hostChar); }

bool mail(std::string_view s) {
  if (s.empty()) return true;
  // Splitting at the first @ is enough: a second one falls into the domain, where hostChar refuses
  // it. The colon needs its own test because hostChar allows it.
  const auto at = s.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == s.size()) return false;
  const auto domain = s.substr(at + 1);
  return allOf(s.substr(0, at), mailLocalChar) && domain.find(':') == std::string_view::npos &&
         host(domain);
}

// The host part of an http(s) url: up to the path, port or query.
std::string_view hostOf(std::string_view rest) {
  // A bracketed address holds colons itself, so it is cut after the bracket: [::1]:8080/x gives
  // [::1]. Without a closing bracket the result is empty, and link refuses the url.
  if (!rest.empty() && rest.front() == '[') {
    const auto close = rest.find(']');
    return close == std::string_view::npos ? std::string_view{} : rest.substr(0, close + 1);
  }
  return rest.substr(0, rest.find_first_of(":/?#"));
}

bool link(std::string_view s) {
  if (s.empty()) return true;
  if (!allOf(s, urlChar)) return false;
  for (std::string_view scheme : {"https://", "http://"})
    if (s.starts_with(scheme)) return !hostOf(s.substr(scheme.size())).empty();
  return false;
}

// The password and the key travel to the service, so plain http is only for a server on this machine.
bool apiRoot(std::string_view s) {
  if (s.empty()) return true;
  if (!link(s)) return false;
  if (s.starts_with("https://")) return true;
  const auto h = hostOf(s.substr(7));
  return h == "127.0.0.1" || h == "localhost" || h == "[::1]";
}

// The member pointer lets one row serve any Settings object, both `found` in readFile and the
// result in loadSettings.
struct Key {
  std::string_view name;  // in the file
  const char* env;
  std::string Settings::*field;
  Check check;
};

// Each check used here accepts empty text, so `key =` in the file is a valid way to leave a value
// unset. A new setting needs a row here, and the array size must grow with it.
const std::array<Key, 8> kKeys = {{
    {"api_root", "GRIBBLETON_API_ROOT", &Settings::apiRoot, apiRoot},
    {"api_key", "GRIBBLETON_API_KEY", &Settings::apiKey, hexOf<40>},
    {"game_id", "GRIBBLETON_GAME_ID", &Settings::gameId, hexOf<10>},
    {"ios_media_id", "GRIBBLETON_IOS_MEDIA_ID", &Settings::iosMediaId, hexOf<24>},
    {"reachability_host", "GRIBBLETON_REACHABILITY_HOST", &Settings::reachabilityHost, host},
    {"support_address", "GRIBBLETON_SUPPORT_ADDRESS", &Settings::supportAddress, mail},
    {"more_games_link", "GRIBBLETON_MORE_GAMES_LINK", &Settings::moreGamesLink, link},
    {"social_page", "GRIBBLETON_SOCIAL_PAGE", &Settings::socialPage, link},
}};

const Key* findKey(std::string_view name) {
  for (const Key& k : kKeys)
    if (k.name == name) return &k;
  return nullptr;
}

// The carriage return is dropped at the end so that files with Windows line ends read the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

constexpr std::streamsize kMaxFileBytes = 64 * 1024;

// Fills `settings` only when the whole file has been read; each early return leaves it as it was
// passed in.
void readFile(const std::filesystem::path& path, Settings& settings, Console& console) {
  if (path.empty()) {
    console.print("settings: no settings file, using defaults");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    console.print("settings: no file " + path.string() + ", using defaults");
    return;
  }
  // One byte more than the limit is asked for, so that a file of exactly 65536 bytes passes and a
  // longer one shows itself by filling the extra byte.
  std::string text(static_cast<std::size_t>(kMaxFileBytes) + 1, '\0');
  in.read(text.data(), kMaxFileBytes + 1);
  text.resize(static_cast<std::size_t>(in.gcount()));
  // Reaching the end early sets the fail and end flags but not bad, so a short file is no error.
  if (in.bad() || text.size() > static_cast<std::size_t>(kMaxFileBytes)) {
    console.print("settings: " + path.string() + " cannot be read, using defaults");
    return;
  }

  // Values gather here first, so an unknown key on the last line discards the earlier ones too
  // instead of leaving half a file applied.
  Settings found;
  std::vector<std::string> wrong;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto eq = line.find('=');
    const Key* key = eq == std::string_view::npos ? nullptr : findKey(trim(line.substr(0, eq)));
    if (key == nullptr) {
      console.print("settings: " + path.string() + " line " + std::to_string(number) +
                    " is not a known 'key = value', using defaults");
      return;
    }
    const std::string_view value = trim(line.substr(eq + 1));
    // When a key is repeated the last line decides, so a later value of the wrong form also clears
    // an earlier good one.
    if (key->check(value)) {
      found.*(key->field) = std::string(value);
    } else {
      (found.*(key->field)).clear();
      wrong.emplace_back(key->name);
    }
  }
  if (!wrong.empty())
    console.print("settings: " + path.string() + ": wrong form for " + joined(wrong) +
                  ", using the default");
  settings = found;
}

}  // namespace

EnvLookup processEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    // The text is copied at once, because later changes to the environment may invalidate the
    // pointer.
    const char* v = std::getenv(name.c_str());
    if (v == nullptr) return std::nullopt;
    return std::string(v);
  };
}

// A variable that is set but empty counts as not set, so an empty XDG_CONFIG_HOME falls through to
// HOME.
std::filesystem::path userSettingsPath(const EnvLookup& env) {
  const auto xdg = env("XDG_CONFIG_HOME");
  if (xdg && !xdg->empty()) return std::filesystem::path(*xdg) / "gribbleton" / "settings.conf";
  const auto home = env("HOME");
  if (home && !home->empty()) return std::filesystem::path(*home) / ".config" / "gribbleton" / "settings.conf";
  return {};
}

Settings loadSettings(const std::optional<std::filesystem::path>& file, const EnvLookup& env,
                      Console& console) {
  Settings settings;
  // A file named by the caller replaces the per-user one even if it is missing; there is no second
  // try.
  readFile(file ? *file : userSettingsPath(env), settings, console);

  std::vector<std::string> wrong;
  for (const Key& key : kKeys) {
    const auto value = env(key.env);
    // An empty variable is skipped, so it cannot blank a value from the file. One of the wrong
    // form likewise leaves the file's value in place.
    if (!value || value->empty()) continue;
    if (key.check(*value))
      settings.*(key.field) = *value;
    else
      wrong.emplace_back(key.env);
  }
  if (!wrong.empty()) console.print("settings: wrong form in " + joined(wrong) + ", ignored");
  return settings;
}

}  // namespace grib
