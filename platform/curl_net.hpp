// The Net that really sends: libcurl's multi interface driven by one background thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net.hpp"

namespace grib {

struct CurlNetOptions {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 20000;             // a dead server cannot hold a request longer than this
  std::size_t maxReplyBytes = 1024 * 1024;  // a longer reply is a transport failure
  std::string caFile;                       // extra trusted certificates (PEM); empty: the system's
};

// Certificates are always verified for https; only http and https urls are accepted; redirects are
// not followed. Destroying it aborts what is in flight; those completions never run. libcurl and the
// worker thread start with the first request.
class CurlNet final : public QueuedNet {
 public:
  explicit CurlNet(CurlNetOptions options = {});
  ~CurlNet() override;
  CurlNet(const CurlNet&) = delete;
  CurlNet& operator=(const CurlNet&) = delete;

 private:
  struct Job {
    RequestId id;
    PostRequest request;
  };
  void start(RequestId id, PostRequest request) override;
  void run();

  CurlNetOptions options_;
  void* multi_ = nullptr;  // CURLM*, kept out of this header
  std::mutex jobsMutex_;
  std::deque<Job> jobs_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace grib
