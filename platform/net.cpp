/*
 * Splits each post in two: the guard and completion stay in a map on the engine's thread, the
 * request goes to the backend, and the id joins them again on delivery. The mutex covers what
 * other threads touch, the reply queue and the in-flight count.
 */
#include "platform/net.hpp"

namespace grib {

void QueuedNet::post(PostRequest request, Guard guard, NetDone done) {
  const RequestId id = nextId_++;
  pending_.emplace(id, Pending{std::move(guard), std::move(done)});
  {
    // Counted before start(), because a backend may finish the request before start() returns.
    std::lock_guard lock(mutex_);
    ++inFlight_;
  }
  if (request.url.empty()) {
    finish(id, HttpReply{.delivered = false, .status = 0, .body = {}, .error = "no address"});
    return;
  }
  start(id, std::move(request));
}

void QueuedNet::finish(RequestId id, HttpReply reply) {
  {
    std::lock_guard lock(mutex_);
    ready_.emplace_back(id, std::move(reply));
    if (inFlight_ > 0) --inFlight_;
  }
  idle_.notify_all();
}

void QueuedNet::deliverReady() {
  std::deque<std::pair<RequestId, HttpReply>> batch;
  {
    std::lock_guard lock(mutex_);
    // Completions must run without the lock, since post() takes it again. Replies they cause land
    // in the emptied queue and wait for the next call.
    batch.swap(ready_);
  }
  for (auto& [id, reply] : batch) {
    auto it = pending_.find(id);
    if (it == pending_.end()) continue;
    // Take it out first: the completion may post again, which may rehash the map.
    Pending pending = std::move(it->second);
    pending_.erase(it);
    if (pending.done && pending.guard.alive()) pending.done(reply);
  }
}

void QueuedNet::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return inFlight_ == 0; });
}

std::size_t QueuedNet::inFlight() const {
  std::lock_guard lock(mutex_);
  return inFlight_;
}

}  // namespace grib
