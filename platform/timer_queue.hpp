// Virtual time and everything that waits on it: one-shot and repeating timers, run in due-time order.
#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/lifetime.hpp"

namespace grib {

class TimerQueue;

struct TimerEvent {
  int count = 0;  // how many times this timer has fired, this firing included
};

struct TimerOptions {
  int delay = 0;       // ms between firings (and before the first)
  int iterations = 1;  // 0 = repeat without end
  std::function<void(const TimerEvent&)> onTimer;
  Guard owner;  // the timer never fires once its owner is gone
};

// A value handle; pausing, resuming or cancelling a timer that is gone or already in that state does nothing.
class TimerHandle {
 public:
  TimerHandle() = default;
  TimerHandle(TimerQueue* queue, std::uint64_t id) : queue_(queue), id_(id) {}
  void pause() const;
  void resume() const;
  void cancel() const;
  bool active() const;  // scheduled or paused, not yet finished or cancelled
  bool paused() const;
  explicit operator bool() const { return queue_ != nullptr; }

 private:
  TimerQueue* queue_ = nullptr;
  std::uint64_t id_ = 0;
};

class TimerQueue {
 public:
  std::int64_t now() const { return now_; }

  TimerHandle start(TimerOptions options);
  // Runs `fn` at `now() + delay` as an ordinary one-shot timer.
  TimerHandle after(int delay, std::function<void()> fn, Guard owner = {});

  void pause(std::uint64_t id);
  void resume(std::uint64_t id);
  void cancel(std::uint64_t id);
  bool active(std::uint64_t id) const { return timers_.count(id) != 0; }
  bool paused(std::uint64_t id) const;
  std::size_t size() const { return timers_.size(); }

  // Due time of the earliest scheduled timer, or -1 when none.
  std::int64_t nextDue();
  // Moves the clock to `t` (never backwards) and fires one timer due at or before it; false when none was due.
  bool fireOneDue(std::int64_t t);
  void setNow(std::int64_t t) { if (t > now_) now_ = t; }

 private:
  struct Timer {
    TimerOptions options;
    std::int64_t due = 0;
    std::int64_t leftWhenPaused = 0;
    std::uint64_t generation = 0;
    int fired = 0;
    bool isPaused = false;
  };
  struct Entry {
    std::int64_t due;
    std::uint64_t seq;
    std::uint64_t id;
    std::uint64_t generation;
    bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  void schedule_(std::uint64_t id, Timer& t);

  std::int64_t now_ = 0;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  std::unordered_map<std::uint64_t, Timer> timers_;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap_;
};

}  // namespace grib
