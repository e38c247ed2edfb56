// Tells about each missing image or font once, however often it is drawn.
#pragma once

#include <set>
#include <string>

#include "platform/console.hpp"

namespace grib {

class MissingAssets {
 public:
  explicit MissingAssets(Console& console) : console_(console) {}
  void image(const std::string& path) { report("missing image: ", path); }
  void font(const std::string& name) { report("missing font: ", name); }
  std::size_t count() const { return seen_.size(); }

 private:
  void report(const char* what, const std::string& name) {
    if (seen_.insert(what + name).second) console_.print(what + name);
  }
  Console& console_;
  std::set<std::string> seen_;
};

}  // namespace grib
