// Tweens of position, scale, alpha, rotation and width over virtual time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/display_object.hpp"
#include "platform/lifetime.hpp"
#include "platform/timer_queue.hpp"

namespace grib {

struct TweenTarget {
  std::optional<double> x, y, xScale, yScale, alpha, rotation, width;
};

enum class Easing { Linear, OutQuad, InQuad, InOutQuad };

struct TweenOptions {
  int time = 500;  // ms
  int delay = 0;   // ms before it starts; start values are taken then
  TweenTarget to;
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;  // not run when the object was removed or the owner is gone
  Guard owner;
};

class Tweens;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tweens* tweens, std::uint64_t id) : tweens_(tweens), id_(id) {}
  void cancel() const;
  bool active() const;
  explicit operator bool() const { return tweens_ != nullptr; }

 private:
  Tweens* tweens_ = nullptr;
  std::uint64_t id_ = 0;
};

class Tweens {
 public:
  explicit Tweens(TimerQueue& timers) : timers_(timers) {}

  TweenHandle to(const ObjectPtr& object, TweenOptions options);
  void cancel(std::uint64_t id);
  bool active(std::uint64_t id) const { return live_.count(id) != 0; }
  // Cancels every tween on the object.
  void cancelAll(const DisplayObject* object);
  // Brings every running tween's values to the current time; called once a frame.
  void update();
  std::size_t size() const { return live_.size(); }

 private:
  struct Tween {
    std::weak_ptr<DisplayObject> object;
    TweenOptions options;
    TweenTarget from;
    std::int64_t startedAt = -1;  // -1 while still in its delay
    TimerHandle startTimer, endTimer;
  };
  void begin_(std::uint64_t id);
  void finish_(std::uint64_t id);
  static void apply_(DisplayObject& o, const Tween& t, double progress);

  TimerQueue& timers_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, Tween> live_;
};

}  // namespace grib
