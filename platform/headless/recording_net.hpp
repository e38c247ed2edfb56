// A Net for tests: keeps every request and sends nothing; the test answers them when it likes.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/net.hpp"

namespace grib {

class RecordingNet final : public QueuedNet {
 public:
  struct Sent {
    RequestId id;
    PostRequest request;
    bool answered = false;
  };

  // Requests with a url, in the order posted (those without one fail at once and are not kept).
  const std::vector<Sent>& sent() const { return sent_; }

  // Queues the reply of sent()[index] for the next deliverReady(). A request is answered once;
  // later answers to it, and answers to an index never sent, are ignored.
  void answer(std::size_t index, HttpReply reply);
  void reply(std::size_t index, std::string body, long status = 200);
  void fail(std::size_t index, std::string error = "connection refused");

  // Nothing runs in the background here: unanswered requests wait for the test, not for time.
  void waitIdle() override {}

 private:
  void start(RequestId id, PostRequest request) override;
  std::vector<Sent> sent_;
};

}  // namespace grib
