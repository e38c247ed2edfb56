// Native-style alerts: a title, a message and buttons; the completion gets the pressed button's index.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/lifetime.hpp"

namespace grib {

struct AlertEvent {
  std::string action = "clicked";
  int index = 0;  // 1-based
};

struct Alert {
  int id = 0;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::function<void(const AlertEvent&)> onComplete;
  Guard owner;
};

// Open alerts, newest on top. The backend draws the top one and takes every touch while any is open.
class Alerts {
 public:
  int show(std::string title, std::string message, std::vector<std::string> buttons,
           std::function<void(const AlertEvent&)> onComplete = {}, Guard owner = {});
  bool open() const { return !open_.empty(); }
  const Alert* top() const { return open_.empty() ? nullptr : &open_.back(); }
  // Presses button `index` (1-based) of the top alert: it closes, then its completion runs. False when there is none.
  bool press(int index);
  // Every alert shown so far, for tests.
  const std::vector<Alert>& history() const { return history_; }

 private:
  int nextId_ = 1;
  std::vector<Alert> open_;
  std::vector<Alert> history_;
};

}  // namespace grib
