/*
 * Keeps timers in a map and their due times in a min-heap, on a clock that moves only when told
 * to. Pausing or cancelling leaves the heap entry behind; nextDue() drops entries whose timer is
 * gone, paused or of a newer generation. fireOneDue() handles one timer per call, so a caller
 * repeats it until it returns false. Handles hold a bare pointer, so the queue must outlive their
 * use.
 */
#include "platform/timer_queue.hpp"

namespace grib {

void TimerHandle::pause() const { if (queue_) queue_->pause(id_); }
void TimerHandle::resume() const { if (queue_) queue_->resume(id_); }
void TimerHandle::cancel() const { if (queue_) queue_->cancel(id_); }
bool TimerHandle::active() const { return queue_ && queue_->active(id_); }
bool TimerHandle::paused() const { return queue_ && queue_->paused(id_); }

TimerHandle TimerQueue::start(TimerOptions options) {
  if (options.delay < 0) options.delay = 0;
  // A repeating timer must move time forward or advance() would never return.
  if (options.iterations != 1 && options.delay == 0) options.delay = 1;
  const std::uint64_t id = nextId_++;
  Timer& t = timers_[id];
  t.options = std::move(options);
  t.due = now_ + t.options.delay;
  schedule_(id, t);
  return TimerHandle(this, id);
}

TimerHandle TimerQueue::after(int delay, std::function<void()> fn, Guard owner) {
  return start({.delay = delay,
                .iterations = 1,
                .onTimer = [f = std::move(fn)](const TimerEvent&) { f(); },
                .owner = std::move(owner)});
}

void TimerQueue::schedule_(std::uint64_t id, Timer& t) {
  ++t.generation;
  // The sequence number breaks ties: timers due at the same time fire in the order they were
  // scheduled.
  heap_.push(Entry{t.due, nextSeq_++, id, t.generation});
}

void TimerQueue::pause(std::uint64_t id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || it->second.isPaused) return;
  Timer& t = it->second;
  t.isPaused = true;
  // Due at 500 and paused at 300 leaves 200; resumed at 1000, it is due at 1200.
  t.leftWhenPaused = t.due - now_;
  ++t.generation;  // its heap entry goes stale
}

void TimerQueue::resume(std::uint64_t id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || !it->second.isPaused) return;
  Timer& t = it->second;
  t.isPaused = false;
  t.due = now_ + t.leftWhenPaused;
  schedule_(id, t);
}

void TimerQueue::cancel(std::uint64_t id) { timers_.erase(id); }

bool TimerQueue::paused(std::uint64_t id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.isPaused;
}

std::int64_t TimerQueue::nextDue() {
  while (!heap_.empty()) {
    const Entry& e = heap_.top();
    auto it = timers_.find(e.id);
    if (it != timers_.end() && it->second.generation == e.generation && !it->second.isPaused) return e.due;
    heap_.pop();
  }
  return -1;
}

bool TimerQueue::fireOneDue(std::int64_t t) {
  const std::int64_t due = nextDue();
  if (due < 0 || due > t) return false;
  const Entry e = heap_.top();
  heap_.pop();
  // The clock goes to the timer's own due time, not to `t`. With the clock behind, a callback
  // fired for 100 that starts a 50 ms timer gets one due at 150, even when `t` is 250.
  setNow(e.due);
  // nextDue() has just checked the top entry against the map, so this lookup finds the timer.
  auto it = timers_.find(e.id);
  Timer& timer = it->second;
  if (!timer.options.owner.alive()) {
    timers_.erase(it);
    // True although nothing was called, so a caller's loop goes on to the other due timers.
    return true;
  }
  ++timer.fired;
  const bool last = timer.options.iterations > 0 && timer.fired >= timer.options.iterations;
  const TimerEvent ev{timer.fired};
  // Keep the callback alive across the call: it may cancel its own timer.
  auto fn = timer.options.onTimer;
  if (last) {
    timers_.erase(it);
  } else {
    // Counted from the due time, so late handling adds no drift. Rescheduling before the call lets
    // the callback pause or cancel the next firing.
    timer.due = e.due + timer.options.delay;
    schedule_(e.id, timer);
  }
  if (fn) fn(ev);
  return true;
}

}  // namespace grib
