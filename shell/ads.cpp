/*
 * Answers each banner request that has a listener with an error event, delivered through the timer
 * queue.
 */
#include "shell/ads.hpp"

namespace grib {

std::string AdEvent::type() const {
  for (const auto& [name, value] : fields) {
    if (name == "type") return value;
  }
  return "";
}

void StandInAdService::showBanner(double, double, double, double, Listener listener) {
  if (!listener) return;
  AdEvent event{{{"type", "adsRequest"},
                 {"isError", "true"},
                 {"response", "no banner: there is no advertising service on this machine"}}};
  // Queued even at zero delay, so the listener does not run inside showBanner(); the guard ties it
  // to this service's lifetime.
  timers_.after(0, [listener = std::move(listener), event] { listener(event); }, lifetime_.guard());
}

}  // namespace grib
