// Asynchronous HTTP form posts whose completions run on the engine's thread, inside advance.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/lifetime.hpp"

namespace grib {

struct PostRequest {
  std::string url;
  std::string body;  // already form-encoded (application/x-www-form-urlencoded)
};

struct HttpReply {
  // False for a transport failure: no connection, TLS refused, time-out, reply too large, aborted.
  bool delivered = false;
  long status = 0;     // HTTP status when delivered
  std::string body;    // the reply's body when delivered, whatever the status
  std::string error;   // why it was not delivered; never holds the request body
};

using NetDone = std::function<void(const HttpReply&)>;

class Net {
 public:
  virtual ~Net() = default;

  // Sends in the background and returns at once. `done` runs later inside deliverReady(), on the
  // engine's thread, unless `guard` has died by then. A request with an empty url fails without
  // any traffic (delivered as a transport failure like any other).
  virtual void post(PostRequest request, Guard guard, NetDone done) = 0;

  // Runs the completions of every reply that has arrived so far, in arrival order. The engine calls
  // this once per advance step; replies arriving meanwhile wait for the next call.
  virtual void deliverReady() = 0;

  // Blocks in real time until no request is in flight (their replies then wait for deliverReady).
  virtual void waitIdle() = 0;

  // Requests sent whose reply has not arrived yet.
  virtual std::size_t inFlight() const = 0;
};

// The bookkeeping every Net shares: completions stay on the engine's thread, keyed by request id;
// a backend only starts requests and reports their replies, from any thread.
class QueuedNet : public Net {
 public:
  using RequestId = std::uint64_t;

  void post(PostRequest request, Guard guard, NetDone done) final;
  void deliverReady() final;
  void waitIdle() override;
  std::size_t inFlight() const final;

 protected:
  // Called on the engine's thread for a request with a url; must eventually call finish(id, ...)
  // unless the backend is being destroyed.
  virtual void start(RequestId id, PostRequest request) = 0;
  // Thread-safe; queues the reply for the next deliverReady().
  void finish(RequestId id, HttpReply reply);

 private:
  struct Pending {
    Guard guard;
    NetDone done;
  };
  std::unordered_map<RequestId, Pending> pending_;  // engine thread only
  RequestId nextId_ = 1;

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<std::pair<RequestId, HttpReply>> ready_;
  std::size_t inFlight_ = 0;
};

}  // namespace grib
