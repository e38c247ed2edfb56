/*
 * Keeps started requests in a list until a test settles them by position: reply() and fail() build
 * the outcome, and answer() passes it to the shared queue under the request's own id.
 */
#include "platform/headless/recording_net.hpp"

#include <utility>

namespace grib {

void RecordingNet::start(RequestId id, PostRequest request) {
  sent_.push_back(Sent{id, std::move(request), false});
}

void RecordingNet::answer(std::size_t index, HttpReply reply) {
  // The range check has to come first, because the second test reads the entry.
  if (index >= sent_.size() || sent_[index].answered) return;
  sent_[index].answered = true;
  finish(sent_[index].id, std::move(reply));
}

void RecordingNet::reply(std::size_t index, std::string body, long status) {
  answer(index, HttpReply{.delivered = true, .status = status, .body = std::move(body), .error = {}});
}

void RecordingNet::fail(std::size_t index, std::string error) {
  answer(index, HttpReply{.delivered = false, .status = 0, .body = {}, .error = std::move(error)});
}

}  // namespace grib
