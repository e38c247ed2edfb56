/*
 * Tests whether a TCP connection can be opened, and closes it again without sending anything.
 * reach() fixes one deadline, waits for the name lookup on a helper thread, then tries the
 * addresses in turn with the time that is left. The lookup's mutex guards its result until
 * `finished` is set; after that the helper no longer changes it.
 */
#include "platform/tcp_reachability.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace grib {

namespace {

using Clock = std::chrono::steady_clock;

// getaddrinfo cannot be given a time-out, so it runs on a helper thread that may outlive the wait;
// what it finds then is freed by whichever side lets go of the shared state last.
struct Lookup {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  addrinfo* result = nullptr;
  ~Lookup() {
    if (result != nullptr) freeaddrinfo(result);
  }
};

std::shared_ptr<Lookup> resolve(const std::string& host, int port) {
  auto lookup = std::make_shared<Lookup>();
  // The thread holds its own copies of the host, the service and the shared pointer, because
  // reach() may have returned before it ends.
  std::thread([lookup, host, service = std::to_string(port)] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // A failed lookup becomes an empty list and still sets `finished`, so the waiter wakes at once
    // and finds nothing to try.
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) found = nullptr;
    std::lock_guard lock(lookup->mutex);
    lookup->result = found;
    lookup->finished = true;
    lookup->done.notify_all();
  }).detach();
  return lookup;
}

int millisLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Never negative, since poll() takes a negative time-out as waiting without end. Fractions are
  // cut, so 0.7 ms left counts as 0.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool connectOne(const addrinfo& a, Clock::time_point deadline) {
  // Non-blocking, so that connect() returns at once with EINPROGRESS and poll() can bound the
  // wait.
  const int fd = socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
  if (fd < 0) return false;
  bool ok = false;
  if (connect(fd, a.ai_addr, a.ai_addrlen) == 0) {
    ok = true;
  } else if (errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    int r = 0;
    do {
      // The time left is worked out anew after each interrupted call, so signals cannot stretch
      // the wait.
      r = poll(&p, 1, millisLeft(deadline));
    } while (r < 0 && errno == EINTR);
    if (r == 1) {
      int err = 0;
      socklen_t len = sizeof err;
      // A refused connection also ends the poll; SO_ERROR tells it from one that succeeded.
      ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
    }
  }
  close(fd);
  return ok;
}

}  // namespace

bool TcpReachability::reach(const std::string& host, int port) {
  if (host.empty() || port <= 0 || port > 65535) return false;
  const auto deadline = Clock::now() + timeout_;
  auto lookup = resolve(host, port);
  {
    std::unique_lock lock(lookup->mutex);
    if (!lookup->done.wait_until(lock, deadline, [&] { return lookup->finished; })) return false;
  }
  for (const addrinfo* a = lookup->result; a != nullptr; a = a->ai_next) {
    if (millisLeft(deadline) == 0) return false;
    if (connectOne(*a, deadline)) return true;
  }
  return false;
}

}  // namespace grib
