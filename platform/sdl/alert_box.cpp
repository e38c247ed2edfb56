/*
 * Lays out the topmost alert and turns touches on it into button presses. routeTouch sends a touch
 * to the box while an alert is open and to the engine otherwise. The box hit-tests against the
 * same layout that its callers can read, remembers the button where a touch began, and presses it
 * when the touch ends there.
 */
#include "platform/sdl/alert_box.hpp"

#include "platform/sdl/late_libraries.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"

namespace grib {

// Empty text takes no height. If the font or its library is unavailable, or rendering fails, one
// line of 1.2 times the size is assumed: 17 gives 20.4.
double AlertBox::wrappedHeight_(const std::string& font, double size, const std::string& text, double width) {
  if (text.empty()) return 0;
  // At twice the size, like the rest of the layout (see FontTextMeasurer).
  TTF_Font* f = fonts_.font(font, static_cast<int>(std::lround(size * 2)));
  const FontLibrary* ttf = f ? fontLibrary() : nullptr;
  if (!ttf) return size * 1.2;
  // The text is rendered just to learn its wrapped height; the wrap width is doubled along with
  // the font size, and the result halved.
  SDL_Surface* s =
      ttf->RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{0, 0, 0, 255}, static_cast<Uint32>(width * 2));
  if (!s) return size * 1.2;
  const double h = s->h / 2.0;
  SDL_FreeSurface(s);
  return h;
}

const AlertLayout& AlertBox::layout(const Alert& alert) {
  // The id alone decides reuse, so new text under the same id keeps the old layout. Id 0 is laid
  // out afresh each time, since an empty cache also holds 0.
  if (cached_.alertId == alert.id && alert.id != 0) return cached_;
  AlertLayout l;
  l.alertId = alert.id;
  const double inner = kAlertWidth - 2 * kAlertPadding;
  const double titleH = wrappedHeight_(kAlertTitleFont, kAlertTitleSize, alert.title, inner);
  const double messageH = wrappedHeight_(kAlertTextFont, kAlertMessageSize, alert.message, inner);
  const std::size_t n = alert.buttons.size();
  const bool sideBySide = n == 2;
  // Two buttons share one row of 44, three stack to 132, and an alert with none still reserves one
  // row.
  const double buttonsH = kAlertButtonHeight * static_cast<double>(sideBySide ? 1 : std::max<std::size_t>(n, 1));
  const double h = kAlertPadding + titleH + (messageH > 0 ? 6 + messageH : 0) + kAlertPadding + buttonsH;
  l.box = {(kContentWidth - kAlertWidth) / 2, std::round((kContentHeight - h) / 2), kAlertWidth, h};
  l.title = {l.box.left + kAlertPadding, l.box.top + kAlertPadding, inner, titleH};
  l.message = {l.title.left, l.title.top + titleH + (messageH > 0 ? 6 : 0), inner, messageH};
  const double buttonsTop = l.box.top + h - buttonsH;
  for (std::size_t i = 0; i < n; ++i) {
    if (sideBySide) {
      l.buttons.push_back({l.box.left + kAlertWidth / 2 * static_cast<double>(i), buttonsTop, kAlertWidth / 2,
                           kAlertButtonHeight});
    } else {
      l.buttons.push_back(
          {l.box.left, buttonsTop + kAlertButtonHeight * static_cast<double>(i), kAlertWidth, kAlertButtonHeight});
    }
  }
  cached_ = std::move(l);
  return cached_;
}

void AlertBox::touch(Alerts& alerts, Phase phase, double x, double y) {
  const Alert* a = alerts.top();
  if (!a) return;
  const AlertLayout& l = layout(*a);
  int under = 0;
  for (std::size_t i = 0; i < l.buttons.size(); ++i) {
    // Areas include their edges, so on a shared edge the later button wins: at x = 160, between
    // two buttons side by side, that is button 2.
    if (l.buttons[i].contains(x, y)) under = static_cast<int>(i) + 1;
  }
  if (phase == Phase::Began) {
    pressed_ = under;
    pressedAlert_ = a->id;
    return;
  }
  if (phase == Phase::Moved) return;
  const int chosen = pressed_;
  pressed_ = 0;
  // The id check keeps a touch begun on one alert from pressing a button of another that has since
  // come to the top.
  if (phase == Phase::Ended && chosen != 0 && chosen == under && pressedAlert_ == a->id) alerts.press(chosen);
}

bool routeTouch(Engine& engine, AlertBox& box, Phase phase, double x, double y) {
  if (engine.alerts().open()) {
    box.touch(engine.alerts(), phase, x, y);
    return true;
  }
  return engine.touch(phase, x, y);
}

}  // namespace grib
