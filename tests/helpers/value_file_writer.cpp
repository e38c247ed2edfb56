// Writes value files in a loop until killed; the value-file kill test runs it as a child process.
#include <unistd.h>

#include <string>

#include "helpers/kill_test_values.hpp"
#include "shell/top.hpp"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  grib::top::setDocumentsFolder(argv[1]);
  // Each run starts at another point of the cycle, so two kills at the same count still leave other values.
  const unsigned long start = std::stoul(argv[2]);
  using grib::testing::kKillTestFiles;
  using grib::testing::kKillTestValues;
  for (unsigned long i = start;; ++i) {
    const auto file = kKillTestFiles[i % kKillTestFiles.size()];
    grib::top::updateFile(file, kKillTestValues[(i / kKillTestFiles.size() + i) % kKillTestValues.size()]);
    // Tells the test that writing is under way, so its kill lands in the middle of it.
    if (i == start + kKillTestFiles.size()) (void)::write(STDOUT_FILENO, "w", 1);
  }
}
