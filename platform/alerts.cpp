/*
 * Keeps open alerts as a stack, beside a lasting record of those shown.
 */
#include "platform/alerts.hpp"

namespace grib {

int Alerts::show(std::string title, std::string message, std::vector<std::string> buttons,
                 std::function<void(const AlertEvent&)> onComplete, Guard owner) {
  Alert a{nextId_++, std::move(title), std::move(message), std::move(buttons), std::move(onComplete), std::move(owner)};
  // Copied before the move below, without callback or guard.
  history_.push_back(Alert{a.id, a.title, a.message, a.buttons, {}, {}});
  open_.push_back(std::move(a));
  return open_.back().id;
}

bool Alerts::press(int index) {
  if (open_.empty()) return false;
  Alert a = std::move(open_.back());
  // Popped before the completion runs, which may itself show an alert.
  open_.pop_back();
  // An index outside the buttons still closes the alert, silently.
  if (index < 1 || index > static_cast<int>(a.buttons.size())) return true;
  if (a.onComplete && a.owner.alive()) a.onComplete(AlertEvent{"clicked", index});
  return true;
}

}  // namespace grib
