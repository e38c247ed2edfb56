/*
 * Sends POST requests through one libcurl multi handle that a single worker thread drives. start()
 * queues a job under the mutex and wakes the worker; run() turns jobs into transfers, lets curl
 * move them on, and passes each outcome to finish(). Only jobs_, stop_ and the wakeup cross
 * between the threads once the worker is running. finish() is called on the worker, or on the
 * caller's thread when there is no multi handle.
 */
#include "platform/curl_net.hpp"

#include "platform/curl_library.hpp"

#include <memory>
#include <unordered_map>

namespace grib {

namespace {

// State of one request while curl works on it. curl keeps raw pointers to this object and its
// error buffer, so it lives on the heap and must not move until the easy handle is cleaned up.
struct Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  std::string reply;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // The sum is checked before appending, so a reply of exactly maxBytes passes. With a limit of
  // 1000 and 900 bytes held, a chunk of 100 is kept and one of 101 aborts.
  if (t->reply.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // makes curl abort this transfer
  }
  t->reply.append(data, n);
  return n;
}

bool configure(const CurlLibrary& lib, Transfer& t, const PostRequest& request, const CurlNetOptions& options) {
  CURL* e = t.easy;
  bool ok = lib.easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
  // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise curl would
  // stop at the first zero byte. The copy is needed because the job is gone before the transfer
  // ends.
  ok = ok && lib.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(request.body.size())) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str()) == CURLE_OK;
  // Without this curl may use signals for timeouts, which does not suit a multi-threaded program.
  ok = ok && lib.easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  if (!options.caFile.empty())
    ok = ok && lib.easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str()) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_ERRORBUFFER, t.error) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_WRITEFUNCTION, &collect) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
  ok = ok && lib.easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
  return ok;
}

HttpReply replyOf(const CurlLibrary& lib, Transfer& t, CURLcode result) {
  HttpReply reply;
  // Any HTTP status counts as delivered, so a 404 or an unfollowed 302 arrives with its status and
  // body. Only transport failures fill in error.
  if (result == CURLE_OK) {
    reply.delivered = true;
    lib.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(t.reply);
  } else if (t.tooLarge) {
    reply.error = "reply too large";
  } else {
    reply.error = t.error[0] != '\0' ? t.error : lib.easy_strerror(result);
  }
  return reply;
}

}  // namespace

CurlNet::CurlNet(CurlNetOptions options) : options_(options) {}

CurlNet::~CurlNet() {
  if (!multi_) return;
  const CurlLibrary& lib = *curlLibrary();  // loaded, since multi_ was made with it
  // The flag goes up before the wakeup, so the worker finds it set when its poll returns. The
  // multi handle is freed only after the join, as run() uses it to the end.
  stop_ = true;
  lib.multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  lib.multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlNet::start(RequestId id, PostRequest request) {
  // libcurl and its worker start with the first request, not with the game: most runs never send one
  // before the first frame, and its TLS set-up is the slowest part of a start.
  const CurlLibrary* lib = curlLibrary();
  if (lib && !multi_) {
    // multi_ is set before the thread is created, so run() can read it without a lock. If this
    // fails, the next request tries again.
    multi_ = lib->multi_init();
    if (multi_) worker_ = std::thread([this] { run(); });
  }
  if (!multi_) {
    finish(id, HttpReply{.delivered = false, .status = 0, .body = {}, .error = "libcurl is not available"});
    return;
  }
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back(Job{id, std::move(request)});
  }
  // A wakeup sent while the worker is not polling makes its next poll return at once, so a job
  // queued at that moment does not wait.
  lib->multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlNet::run() {
  const CurlLibrary& lib = *curlLibrary();
  auto* multi = static_cast<CURLM*>(multi_);
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
  while (!stop_) {
    std::deque<Job> fresh;
    {
      std::lock_guard lock(jobsMutex_);
      // Taking the whole queue in one swap keeps the lock short; the curl set-up happens outside
      // it.
      fresh.swap(jobs_);
    }
    for (Job& job : fresh) {
      auto t = std::make_unique<Transfer>();
      t->id = job.id;
      t->maxBytes = options_.maxReplyBytes;
      t->easy = lib.easy_init();
      if (t->easy == nullptr || !configure(lib, *t, job.request, options_) ||
          lib.multi_add_handle(multi, t->easy) != CURLM_OK) {
        if (t->easy != nullptr) lib.easy_cleanup(t->easy);
        finish(job.id, HttpReply{.delivered = false, .status = 0, .body = {}, .error = "could not start"});
        continue;
      }
      CURL* easy = t->easy;
      active.emplace(easy, std::move(t));
    }

    int running = 0;
    lib.multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = lib.multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = active.find(msg->easy_handle);
      if (it == active.end()) continue;
      Transfer& t = *it->second;
      // The reply is built first because it reads the easy handle, the error buffer and msg, which
      // do not outlast the clean-up. The id is copied because erase destroys t.
      HttpReply reply = replyOf(lib, t, msg->data.result);
      const std::uint64_t id = t.id;
      lib.multi_remove_handle(multi, t.easy);
      lib.easy_cleanup(t.easy);
      active.erase(it);
      finish(id, std::move(reply));
    }
    // Sleeps until a socket is ready, a wakeup comes or a second has passed.
    lib.multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, t] : active) {
    lib.multi_remove_handle(multi, easy);
    lib.easy_cleanup(easy);
  }
}

}  // namespace grib
