// The menu's five pop-up flags, and where each bottom-row pop-up opens. At most one is open.
#pragma once

#include <functional>

namespace grib {

class MenuModule;

struct MenuPopups {
  int settingsOpen = 0;
  int howToPlayOpen = 0;
  int leaderboardOpen = 0;
  int shopOpen = 0;
  int powerUpPageOpen = 0;

  bool anyOpen() const { return settingsOpen || howToPlayOpen || leaderboardOpen || shopOpen || powerUpPageOpen; }
};

// Each opener runs after its button's press feedback, once no other pop-up is open. It returns true
// when its pop-up opened (its button then stays disabled until the pop-up closes). Unset: nothing opens.
struct MenuPopupOpeners {
  std::function<bool(MenuModule&)> settings;
  std::function<bool(MenuModule&)> shop;
  std::function<bool(MenuModule&)> howToPlay;
  std::function<bool(MenuModule&)> leaderboard;
};

}  // namespace grib
