// The reachability test answers true only for a listening port, and never waits past its time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/tcp_reachability.hpp"
#include "support/loopback_http.hpp"

namespace grib {
namespace {

using Clock = std::chrono::steady_clock;

TEST(TcpReachability, TrueOnlyWhereSomethingListens) {
  testing::HangUpListener listener;
  // Filled from a listener that is destroyed at the end of the inner block, so it names a port
  // that was open a moment ago and now has nothing behind it.
  int closed = 0;
  {
    testing::HangUpListener gone;
    closed = gone.port();
  }
  TcpReachability reach(std::chrono::milliseconds(500));
  EXPECT_TRUE(reach.reach("127.0.0.1", listener.port()));
  EXPECT_TRUE(reach.reach("localhost", listener.port()));
  EXPECT_FALSE(reach.reach("127.0.0.1", closed));
  // An empty host and port 0 must answer false like a closed port, not throw.
  EXPECT_FALSE(reach.reach("", 80));
  EXPECT_FALSE(reach.reach("127.0.0.1", 0));
}

// A listener whose accept queue is full drops further attempts: a local stand-in for a dead host.
class FullListener {
 public:
  // listenOnLoopback has to fill port_ before the address is built from it.
  FullListener() {
    fd_ = testing::listenOnLoopback(0, port_);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port_));
    for (int i = 0; i < 4; ++i) {
      // Non-blocking, so connect returns at once even for an attempt that the full queue leaves
      // pending; a blocking socket could hang the constructor here. The result is ignored for that
      // reason.
      const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
      // Kept open until the destructor, because closing them early could free places in the queue.
      fillers_.push_back(c);
    }
  }
  ~FullListener() {
    for (int c : fillers_) ::close(c);
    ::close(fd_);
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

TEST(TcpReachability, GivesUpWithinItsTimeOut) {
  FullListener full;
  TcpReachability reach(std::chrono::milliseconds(300));
  auto start = Clock::now();
  EXPECT_FALSE(reach.reach("127.0.0.1", full.port()));
  const auto waited = Clock::now() - start;
  // The lower bound, 50 ms under the time-out, tells a hanging attempt from one refused at once,
  // which would also give false.
  EXPECT_GE(waited, std::chrono::milliseconds(250)) << "the attempt should have hung until the time-out";
  EXPECT_LT(waited, std::chrono::milliseconds(1000));

  start = Clock::now();
  // The .invalid domain is reserved and never resolves. There is no lower bound, since the lookup
  // may fail immediately.
  EXPECT_FALSE(reach.reach("no-such-host.invalid", 80));
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
}

}  // namespace
}  // namespace grib
