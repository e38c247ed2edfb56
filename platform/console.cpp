/*
 * Writes lines to standard output, flushing after each, or stores them in order with an optional
 * echo.
 */
#include "console.hpp"

#include <cstdio>

namespace grib {

void StdoutConsole::print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void RecordingConsole::print(const std::string& line) {
  lines_.push_back(line);
  if (echo_) StdoutConsole().print(line);
}

}  // namespace grib
