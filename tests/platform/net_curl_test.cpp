// The real Net against servers on loopback: bodies, reply order, failures, time-outs and certificates.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/curl_net.hpp"
#include "support/loopback_http.hpp"

namespace grib {
namespace {

using testing::HangUpListener;
using testing::LoopbackHttp;
using Clock = std::chrono::steady_clock;

// Sends one post and returns what its completion received. waitIdle blocks until the transfer has
// ended without running the completion; deliverReady then runs it here, while the captured got is
// still in scope.
std::vector<HttpReply> runOne(CurlNet& net, const std::string& url, const std::string& body = "x=1&") {
  std::vector<HttpReply> got;
  net.post(PostRequest{url, body}, Guard(), [&got](const HttpReply& r) { got.push_back(r); });
  net.waitIdle();
  EXPECT_TRUE(got.empty()) << "completions run only in deliverReady";
  net.deliverReady();
  return got;
}

// The listener is destroyed on return, after its port number has been read.
int closedPort() {
  HangUpListener probe;  // takes a free port; once it is gone nothing listens there
  return probe.port();
}

TEST(CurlNet, PostsTheFormBodyAndDeliversTheReplyWhateverItsStatus) {
  LoopbackHttp http;
  // The handler fills these while runOne waits, so they are read after it has returned.
  std::string body, type;
  http.server().Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
    body = req.body;
    type = req.get_header_value("Content-Type");
    res.status = 404;
    res.set_content(R"({"error":"no"})", "application/json");
  });
  CurlNet net;
  const auto got = runOne(net, http.root() + "echo", "name=a%20b&x=%26&");
  ASSERT_EQ(got.size(), 1u);
  // "Delivered" means that a reply came back at all. A 404 with a body therefore counts, and the
  // caller has to look at the status.
  EXPECT_TRUE(got[0].delivered);
  EXPECT_EQ(got[0].status, 404);
  EXPECT_EQ(got[0].body, R"({"error":"no"})");
  // The escapes must arrive exactly as given; encoding them again would turn %20 into %2520.
  EXPECT_EQ(body, "name=a%20b&x=%26&");
  EXPECT_EQ(type, "application/x-www-form-urlencoded");
  EXPECT_EQ(net.inFlight(), 0u);
}

TEST(CurlNet, RepliesComeInTheOrderTheyArriveNotTheOrderSent) {
  LoopbackHttp http;
  http.server().Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    // Holding back the first request lets the second one overtake it, so order of arrival and
    // order of sending differ.
    http.stall(400);
    res.set_content("slow", "text/plain");
  });
  http.server().Post("/fast", [](const httplib::Request&, httplib::Response& res) { res.set_content("fast", "text/plain"); });
  CurlNet net;
  std::vector<std::string> got;
  net.post(PostRequest{http.root() + "slow", "a=1&"}, Guard(), [&](const HttpReply& r) { got.push_back(r.body); });
  net.post(PostRequest{http.root() + "fast", "a=1&"}, Guard(), [&](const HttpReply& r) { got.push_back(r.body); });
  EXPECT_EQ(net.inFlight(), 2u);
  net.waitIdle();
  // A request stops counting as in flight when its transfer ends, even though its completion has
  // not yet run.
  EXPECT_EQ(net.inFlight(), 0u);
  net.deliverReady();
  EXPECT_EQ(got, (std::vector<std::string>{"fast", "slow"}));
}

TEST(CurlNet, TransportFailuresAreNotDelivered) {
  LoopbackHttp http;
  http.server().Post("/stall", [&](const httplib::Request&, httplib::Response& res) {
    http.stall(3000);
    res.set_content("late", "text/plain");
  });
  http.server().Post("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(5000, 'x'), "text/plain");
  });
  HangUpListener hangUp;
  // The limits sit well below what the handlers do: a 300 ms time-out against a 3000 ms stall, and
  // 1000 bytes against a reply of 5000.
  CurlNet net(CurlNetOptions{.connectTimeoutMs = 300, .totalTimeoutMs = 300, .maxReplyBytes = 1000, .caFile = {}});

  struct Case {
    const char* name;
    std::string url;
  };
  const std::vector<Case> cases = {
      {"server too slow", http.root() + "stall"},
      {"reply too large", http.root() + "big"},
      {"connection closed without a reply", hangUp.root()},
      {"nothing listening", "http://127.0.0.1:" + std::to_string(closedPort()) + "/"},
      {"scheme other than http(s)", "file:///etc/passwd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = Clock::now();
    const auto got = runOne(net, c.url);
    // A failure still gives exactly one completion, with delivered false and an error text, so a
    // caller is not left waiting.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].delivered);
    EXPECT_FALSE(got[0].error.empty());
    // Two seconds is less than the 3000 ms stall, so the slow case passes because the time-out
    // ended it and not because the reply came.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  }
  // Shows that the hang-up case really reached its listener and did not fail before connecting.
  EXPECT_GE(hangUp.accepted(), 1);
}

TEST(CurlNet, DestroyingItAbortsWhatIsInFlightAtOnce) {
  LoopbackHttp http;
  http.server().Post("/stall", [&](const httplib::Request&, httplib::Response& res) {
    http.stall(3000);
    res.set_content("late", "text/plain");
  });
  // Declared outside the block because the completion refers to it and the CurlNet is destroyed
  // first.
  bool ran = false;
  const auto start = Clock::now();
  {
    CurlNet net;
    net.post(PostRequest{http.root() + "stall", "a=1&"}, Guard(), [&](const HttpReply&) { ran = true; });
    // Gives the transfer time to get under way, so that the destructor meets a request in
    // progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(net.inFlight(), 1u);
  }
  EXPECT_FALSE(ran);
  // The destructor must cut the transfer short: waiting for the 3000 ms stall to finish would
  // break this limit.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

// A certificate nobody signed: refused unless the test trusts it explicitly.
TEST(CurlNet, HttpsChecksTheCertificate) {
  // The process id keeps test runs at the same time from sharing a folder.
  const auto dir = std::filesystem::temp_directory_path() / ("grib-tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert +
                           " >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "needs the openssl tool";

  LoopbackHttp https(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
  https.server().Post("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); });
  const std::string url = "https://127.0.0.1:" + std::to_string(https.port()) + "/x";

  CurlNet strict;
  const auto refused = runOne(strict, url);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_FALSE(refused[0].delivered);

  // A self-signed certificate is its own issuer, so naming it as the CA file is enough for the
  // same server to be accepted.
  CurlNet trusting(CurlNetOptions{.connectTimeoutMs = 10000, .totalTimeoutMs = 20000,
                                  .maxReplyBytes = 1024 * 1024, .caFile = cert});
  const auto accepted = runOne(trusting, url);
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_TRUE(accepted[0].delivered);
  EXPECT_EQ(accepted[0].body, "secure");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grib
