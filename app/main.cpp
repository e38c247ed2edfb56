// The game's entry point: a window by default, or a scripted headless run.
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.hpp"
#include "app/headless_run.hpp"
#include "app/window_run.hpp"

int main(int argc, char** argv) {
  std::string error;
  const grib::AppOptions options = grib::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!error.empty()) {
    std::fprintf(stderr, "gribbleton: %s\n%s", error.c_str(), grib::usageText());
    return 2;
  }
  if (options.help) {
    std::fputs(grib::usageText(), stdout);
    return 0;
  }
  return options.headless ? grib::runHeadless(options) : grib::runWindow(options);
}
