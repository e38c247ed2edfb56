/*
 * Animates display objects from the values they hold when a tween begins to the values asked for.
 * A timer records the start values once any delay is over, a pass over the live tweens writes the
 * values between, and a last timer writes the end values and runs the completion callback. Timers
 * and handles know a tween by its id alone, so one that has already left the table is not found
 * and is ignored. A tween does not keep its object alive.
 */
#include "platform/tween.hpp"

#include <algorithm>
#include <vector>

namespace grib {

void TweenHandle::cancel() const { if (tweens_) tweens_->cancel(id_); }
bool TweenHandle::active() const { return tweens_ && tweens_->active(id_); }

namespace {
double ease(Easing e, double p) {
  switch (e) {
    case Easing::Linear: return p;
    case Easing::OutQuad: return p * (2 - p);
    case Easing::InQuad: return p * p;
    // The two halves meet at p = 0.5, where both formulas give 0.5; 0.25 gives 0.125 and 0.75
    // gives 0.875.
    case Easing::InOutQuad: return p < 0.5 ? 2 * p * p : -1 + (4 - 2 * p) * p;
  }
  return p;
}

double lerp(double a, double b, double p) { return a + (b - a) * p; }
}  // namespace

TweenHandle Tweens::to(const ObjectPtr& object, TweenOptions options) {
  const std::uint64_t id = nextId_++;
  Tween& t = live_[id];
  t.object = object;
  options.time = std::max(0, options.time);
  options.delay = std::max(0, options.delay);
  t.options = std::move(options);
  // Copied out first because begin_ may erase the entry, which would leave t dangling.
  const int delay = t.options.delay;
  const int time = t.options.time;
  if (delay == 0) {
    begin_(id);
  } else {
    t.startTimer = timers_.after(delay, [this, id] { begin_(id); });
  }
  auto it = live_.find(id);
  if (it == live_.end()) return TweenHandle(this, id);  // its object was already gone
  it->second.endTimer = timers_.after(delay + time, [this, id] { finish_(id); });
  return TweenHandle(this, id);
}

void Tweens::begin_(std::uint64_t id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  Tween& t = it->second;
  auto o = t.object.lock();
  if (!o || o->removed()) {
    live_.erase(it);  // its end timer finds nothing and does nothing
    return;
  }
  t.startedAt = timers_.now();
  const TweenTarget& to = t.options.to;
  // A start value is taken just for the properties the target names; apply_ dereferences by the
  // same test, so both lists must cover the same properties.
  if (to.x) t.from.x = o->x;
  if (to.y) t.from.y = o->y;
  if (to.xScale) t.from.xScale = o->xScale;
  if (to.yScale) t.from.yScale = o->yScale;
  if (to.alpha) t.from.alpha = o->alpha;
  if (to.rotation) t.from.rotation = o->rotation;
  if (to.width) t.from.width = o->width();
}

void Tweens::apply_(DisplayObject& o, const Tween& t, double p) {
  const TweenTarget& to = t.options.to;
  const TweenTarget& from = t.from;
  const double e = ease(t.options.easing, p);
  if (to.x) o.x = lerp(*from.x, *to.x, e);
  if (to.y) o.y = lerp(*from.y, *to.y, e);
  if (to.xScale) o.xScale = lerp(*from.xScale, *to.xScale, e);
  if (to.yScale) o.yScale = lerp(*from.yScale, *to.yScale, e);
  if (to.alpha) o.alpha = lerp(*from.alpha, *to.alpha, e);
  if (to.rotation) o.rotation = lerp(*from.rotation, *to.rotation, e);
  if (to.width) o.setWidth(lerp(*from.width, *to.width, e));
}

void Tweens::finish_(std::uint64_t id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  if (it->second.startedAt < 0) begin_(id);  // a zero-length delay timer may not have run yet
  // begin_ may have erased the entry, so the old iterator cannot be used.
  it = live_.find(id);
  if (it == live_.end()) return;
  // Taken out of the table before the callback runs, so onComplete can start or cancel tweens
  // without touching this one.
  Tween t = std::move(it->second);
  live_.erase(it);
  auto o = t.object.lock();
  if (!o || o->removed()) return;
  apply_(*o, t, 1.0);
  if (t.options.onComplete && t.options.owner.alive()) t.options.onComplete();
}

// The object stays at the values last written, and onComplete does not run.
void Tweens::cancel(std::uint64_t id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  it->second.startTimer.cancel();
  it->second.endTimer.cancel();
  live_.erase(it);
}

void Tweens::cancelAll(const DisplayObject* object) {
  // cancel erases from live_, which would break a loop over it, so the ids are gathered first.
  std::vector<std::uint64_t> ids;
  for (auto& [id, t] : live_) {
    if (t.object.lock().get() == object) ids.push_back(id);
  }
  for (auto id : ids) cancel(id);
}

void Tweens::update() {
  const std::int64_t now = timers_.now();
  std::vector<std::uint64_t> dead;
  for (auto& [id, t] : live_) {
    if (t.startedAt < 0) continue;
    auto o = t.object.lock();
    if (!o || o->removed()) {
      dead.push_back(id);
      continue;
    }
    // A tween started at 1000 with time 500 has p = 0.5 at 1250 and stays at 1 from 1500 until
    // finish_ removes it; a zero time skips the division.
    const double p = t.options.time > 0 ? std::clamp(double(now - t.startedAt) / t.options.time, 0.0, 1.0) : 1.0;
    apply_(*o, t, p);
  }
  for (auto id : dead) cancel(id);
}

}  // namespace grib
