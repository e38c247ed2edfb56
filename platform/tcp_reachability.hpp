// The real reachability test: a plain TCP connect with a bound on how long the screen waits.
#pragma once

#include <chrono>

#include "platform/reachability.hpp"

namespace grib {

class TcpReachability final : public Reachability {
 public:
  // `timeout` bounds the whole test, name lookup included.
  explicit TcpReachability(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000))
      : timeout_(timeout) {}
  bool reach(const std::string& host, int port) override;

 private:
  std::chrono::milliseconds timeout_;
};

}  // namespace grib
