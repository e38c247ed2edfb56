// The four power-ups the page sells, in the order they are always gone through.
#pragma once

#include <array>
#include <string_view>

#include "shell/shared_services.hpp"

namespace grib {

struct PowerUpRow {
  std::string_view name;   // the page's button and its objects are named after it
  std::string_view id;     // the button's id
  int price;               // coins
  std::string_view icon;   // 45 x 53 on the page
  std::string_view pickedLine;
  PowerUpButton SharedServices::*button;
};

inline constexpr std::array<PowerUpRow, 4> kPowerUps{{
    {"shufflePower", "powerUp1", 50, "powerups/shuffle_power_up.png", "shuffle picked", &SharedServices::shufflePower},
    {"timerPower", "powerUp2", 100, "powerups/timer_power_up.png", "timer picked", &SharedServices::timerPower},
    {"bombPower", "powerUp3", 250, "powerups/bomb_power_up.png", "bomber picked", &SharedServices::bombPower},
    {"colorLabPower", "powerUp4", 1000, "powerups/color_match_power_up.png", "colorLab picked",
     &SharedServices::colorLabPower},
}};

}  // namespace grib
