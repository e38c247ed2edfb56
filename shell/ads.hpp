// The advertising service as the game calls it: start it with media identifiers keyed by platform
// name, then ask for one banner along the bottom edge. No SDK is on this machine, so the stand-in
// answers every banner request with "no banner" and draws nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/timer_queue.hpp"

namespace grib {

// What the service tells the banner's listener: its fields in the order the service gave them.
struct AdEvent {
  std::vector<std::pair<std::string, std::string>> fields;
  std::string type() const;
};

class AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  virtual ~AdService() = default;
  virtual void init(const std::map<std::string, std::string>& mediaIds) = 0;
  // x and y name the banner's centre, in content units.
  virtual void showBanner(double x, double y, double width, double height, Listener listener) = 0;
};

// Tells the listener, on the next advance, that no banner could be loaded.
class StandInAdService : public AdService {
 public:
  explicit StandInAdService(TimerQueue& timers) : timers_(timers) {}
  void init(const std::map<std::string, std::string>& mediaIds) override { mediaIds_ = mediaIds; }
  void showBanner(double x, double y, double width, double height, Listener listener) override;
  const std::map<std::string, std::string>& mediaIds() const { return mediaIds_; }

 private:
  TimerQueue& timers_;
  std::map<std::string, std::string> mediaIds_;
  Lifetime lifetime_;
};

}  // namespace grib
