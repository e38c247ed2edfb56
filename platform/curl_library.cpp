/*
 * Opens libcurl at run time and fills one table of function pointers for callers to go through.
 * load() does the work once, and curlLibrary() hands out that same result from then on, a failure
 * included. A single missing symbol counts as a failed load, so a table that is handed out has
 * every pointer set.
 */
#include "platform/curl_library.hpp"

#include <dlfcn.h>

namespace grib {

namespace {
template <typename F>
bool bind(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(dlsym(lib, name));
  return fn != nullptr;
}

const CurlLibrary* load() {
  static CurlLibrary c;
  void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return nullptr;
  // Kept open for the rest of the run.
  const bool ok = bind(lib, "curl_global_init", c.global_init) && bind(lib, "curl_easy_init", c.easy_init) &&
                  bind(lib, "curl_easy_setopt", c.easy_setopt) && bind(lib, "curl_easy_getinfo", c.easy_getinfo) &&
                  bind(lib, "curl_easy_cleanup", c.easy_cleanup) &&
                  bind(lib, "curl_easy_strerror", c.easy_strerror) && bind(lib, "curl_multi_init", c.multi_init) &&
                  bind(lib, "curl_multi_add_handle", c.multi_add_handle) &&
                  bind(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
                  bind(lib, "curl_multi_perform", c.multi_perform) &&
                  bind(lib, "curl_multi_info_read", c.multi_info_read) && bind(lib, "curl_multi_poll", c.multi_poll) &&
                  bind(lib, "curl_multi_wakeup", c.multi_wakeup) && bind(lib, "curl_multi_cleanup", c.multi_cleanup);
  // The && chain stops at the first missing symbol, so global_init is called only when it has
  // surely been bound.
  if (!ok || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return &c;
}
}  // namespace

const CurlLibrary* curlLibrary() {
  static const CurlLibrary* lib = load();
  return lib;
}

}  // namespace grib
