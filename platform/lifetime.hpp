// Liveness tokens: an owner holds a Lifetime; callbacks it hands out carry a Guard and run only while the owner lives.
#pragma once

#include <memory>

namespace grib {

class Guard {
 public:
  // A default Guard belongs to no owner and is always alive.
  Guard() = default;
  explicit Guard(std::weak_ptr<const int> token) : token_(std::move(token)), bound_(true) {}
  bool alive() const { return !bound_ || !token_.expired(); }

 private:
  std::weak_ptr<const int> token_;
  bool bound_ = false;
};

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<const int>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  Guard guard() const { return Guard(token_); }
  // Ends every Guard handed out so far; later guards are fresh.
  void reset() { token_ = std::make_shared<const int>(0); }

 private:
  std::shared_ptr<const int> token_;
};

}  // namespace grib
