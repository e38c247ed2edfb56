#include "platform/curl_net.hpp"

#include <curl/curl.h>

#include <memory>
#include <unordered_map>

namespace grib {

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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
  if (t->reply.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // makes curl abort this transfer
  }
  t->reply.append(data, n);
  return n;
}

bool configure(Transfer& t, const PostRequest& request, const CurlNetOptions& options) {
  CURL* e = t.easy;
  bool ok = curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(request.body.size())) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  if (!options.caFile.empty())
    ok = ok && curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &collect) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
  return ok;
}

HttpReply replyOf(Transfer& t, CURLcode result) {
  HttpReply reply;
  if (result == CURLE_OK) {
    reply.delivered = true;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(t.reply);
  } else if (t.tooLarge) {
    reply.error = "reply too large";
  } else {
    reply.error = t.error[0] != '\0' ? t.error : curl_easy_strerror(result);
  }
  return reply;
}

}  // namespace

CurlNet::CurlNet(CurlNetOptions options) : options_(options) {
  initCurlOnce();
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { run(); });
}

CurlNet::~CurlNet() {
  stop_ = true;
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlNet::start(RequestId id, PostRequest request) {
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back(Job{id, std::move(request)});
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlNet::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
  while (!stop_) {
    std::deque<Job> fresh;
    {
      std::lock_guard lock(jobsMutex_);
      fresh.swap(jobs_);
    }
    for (Job& job : fresh) {
      auto t = std::make_unique<Transfer>();
      t->id = job.id;
      t->maxBytes = options_.maxReplyBytes;
      t->easy = curl_easy_init();
      if (t->easy == nullptr || !configure(*t, job.request, options_) ||
          curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        if (t->easy != nullptr) curl_easy_cleanup(t->easy);
        finish(job.id, HttpReply{.delivered = false, .status = 0, .body = {}, .error = "could not start"});
        continue;
      }
      CURL* easy = t->easy;
      active.emplace(easy, std::move(t));
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = active.find(msg->easy_handle);
      if (it == active.end()) continue;
      Transfer& t = *it->second;
      HttpReply reply = replyOf(t, msg->data.result);
      const std::uint64_t id = t.id;
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      active.erase(it);
      finish(id, std::move(reply));
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, t] : active) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
}

}  // namespace grib
