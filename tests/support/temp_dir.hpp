// A fresh folder under the system's temp dir, removed with its contents at the end of the test.
#pragma once

#include <filesystem>
#include <string>

namespace grib::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace grib::test
