// The game's own alert box: where its title, message and buttons lie, and which button a touch presses.
#pragma once

#include <string>
#include <vector>

#include "platform/alerts.hpp"
#include "platform/display_object.hpp"
#include "platform/sdl/font_table.hpp"

namespace grib {

struct BoxArea {
  double left = 0, top = 0, width = 0, height = 0;
  bool contains(double x, double y) const { return x >= left && x <= left + width && y >= top && y <= top + height; }
};

// In content units, centred on the content area.
struct AlertLayout {
  int alertId = 0;
  BoxArea box, title, message;
  std::vector<BoxArea> buttons;  // in the alert's button order
};

inline constexpr double kAlertWidth = 260;
inline constexpr double kAlertPadding = 16;
inline constexpr double kAlertButtonHeight = 44;
inline constexpr double kAlertTitleSize = 17;
inline constexpr double kAlertMessageSize = 14;
inline const std::string kAlertTitleFont = "native-bold";
inline const std::string kAlertTextFont = "native";

class AlertBox {
 public:
  explicit AlertBox(FontTable& fonts) : fonts_(fonts) {}

  const AlertLayout& layout(const Alert& alert);
  // While any alert is open every touch ends here: a touch that begins and ends on one button presses it.
  void touch(Alerts& alerts, Phase phase, double x, double y);

 private:
  double wrappedHeight_(const std::string& font, double size, const std::string& text, double width);
  FontTable& fonts_;
  AlertLayout cached_;
  int pressed_ = 0;  // 1-based button under the touch that began, 0 none
  int pressedAlert_ = 0;
};

// A touch from the player: to the open alert while there is one, else to the stage.
class Engine;
bool routeTouch(Engine& engine, AlertBox& alerts, Phase phase, double x, double y);

}  // namespace grib
