// A reachability test for tests: answers what it is told and remembers what it was asked.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/reachability.hpp"

namespace grib {

class FakeReachability final : public Reachability {
 public:
  explicit FakeReachability(bool reachable = true) : reachable_(reachable) {}
  void setReachable(bool reachable) { reachable_ = reachable; }
  bool reach(const std::string& host, int port) override {
    asked_.emplace_back(host, port);
    return reachable_;
  }
  const std::vector<std::pair<std::string, int>>& asked() const { return asked_; }

 private:
  bool reachable_;
  std::vector<std::pair<std::string, int>> asked_;
};

}  // namespace grib
