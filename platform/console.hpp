// Console lines: plain diagnostics without levels, in the order printed.
#pragma once

#include <string>
#include <vector>

namespace grib {

class Console {
 public:
  virtual ~Console() = default;
  virtual void print(const std::string& line) = 0;
};

// Prints to standard output, one line each.
class StdoutConsole : public Console {
 public:
  void print(const std::string& line) override;
};

// Keeps every line for tests; optionally echoes to standard output as well.
class RecordingConsole : public Console {
 public:
  explicit RecordingConsole(bool echo = false) : echo_(echo) {}
  void print(const std::string& line) override;
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  bool echo_;
  std::vector<std::string> lines_;
};

}  // namespace grib
