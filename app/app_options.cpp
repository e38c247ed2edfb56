/*
 * Turns the argument list into an AppOptions in a single left-to-right pass, and holds the help
 * text. The first bad argument ends the pass with the error set and the options read so far
 * returned, so a caller has to look at the error before using the result. A repeated option keeps
 * its last value.
 */
#include "app/app_options.hpp"

#include <charconv>

namespace grib {

namespace {
template <typename T>
bool whole(const std::string& s, T& v) {
  // from_chars stops at the first character that doesn't fit, so "12x" parses as 12 with p short
  // of the end and is turned down. Leading spaces, a plus sign and out-of-range numbers fail too.
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return !s.empty() && ec == std::errc() && p == end;
}
}  // namespace

const char* usageText() {
  return "usage: gribbleton [--data-dir DIR] [--settings FILE] [--seed N] [--epoch S]\n"
         "                  [--headless] [--script FILE]\n"
         "  --headless      run without a window on a virtual clock, as fast as it goes;\n"
         "                  the script comes from --script FILE or standard input\n"
         "  --script FILE   steps to play, one a line (implies --headless)\n"
         "  --seed N        fix the random generator\n"
         "  --epoch S       start the wall clock at S seconds since 1970\n"
         "  --data-dir DIR  where the value files live (headless default: a fresh temporary folder)\n"
         "  --settings FILE the leaderboard and link settings\n";
}

AppOptions parseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  error.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moves the loop's own index past the value, whatever it looks like: "--script --seed" names
      // a file called --seed.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--script") {
      if (!value(v)) return o;
      o.script = v;
      o.headless = true;
    } else if (a == "--seed") {
      if (!value(v)) return o;
      std::uint64_t n = 0;
      if (!whole(v, n)) {
        error = "--seed needs a whole number, not " + v;
        return o;
      }
      o.seed = n;
    } else if (a == "--epoch") {
      if (!value(v)) return o;
      std::int64_t n = 0;
      // A signed type lets from_chars accept "-5", hence the separate check.
      if (!whole(v, n) || n < 0) {
        error = "--epoch needs whole seconds, not " + v;
        return o;
      }
      o.epoch = n;
    } else if (a == "--data-dir") {
      if (!value(v)) return o;
      o.dataDir = v;
    } else if (a == "--settings") {
      if (!value(v)) return o;
      o.settings = v;
    } else {
      error = "unknown option " + a;
      return o;
    }
  }
  return o;
}

}  // namespace grib
