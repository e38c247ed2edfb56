// System calls on the desktop: links and "mailto:" composers through the system's handler.
#pragma once

#include <string>

#include "platform/outside.hpp"

namespace grib {

class SdlSystem : public SystemCalls {
 public:
  void openUrl(const std::string& url) override;
  // The engine notes the quit itself; the main loop ends on it.
  void quit() override { ++quits; }
  int quits = 0;
};

}  // namespace grib
