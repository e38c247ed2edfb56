// The power-up page: the coin balance, the four power-ups with their prices, two pick slots paid for
// at once, an info overlay, and Play, which starts the chosen board. It belongs to no scene, so a
// finished board can open it over itself; the picks travel to the board in the buttons' `position`.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/display_object.hpp"
#include "platform/image_button.hpp"
#include "shell/menu_popups.hpp"
#include "shell/shared_services.hpp"
#include "shell/top.hpp"

namespace grib {

struct Game;

// The boards in the order Play goes through their start flags.
enum class Board { Classic, Cool, Egypt, Moonlight, Halloween };
struct BoardRow {
  Board board;
  int StartFlags::*flag;
  const char* scene;
};
inline constexpr std::array<BoardRow, 5> kBoards{{
    {Board::Classic, &StartFlags::class_, "game-scene"},
    {Board::Cool, &StartFlags::cooll, "cool-scene"},
    {Board::Egypt, &StartFlags::egyp, "egypt-scene"},
    {Board::Moonlight, &StartFlags::moon1, "moonlight-scene"},
    {Board::Halloween, &StartFlags::hallow1, "halloween"},
}};

class PowerUpPage {
 public:
  PowerUpPage(Game& game, MenuPopups& popups);

  // The menu module's load: gives back coins paid for picks no board took, then clears the picked
  // flags and the info overlay's state.
  void moduleLoaded();
  // The player chose this board on the menu (its flag is set next); a finished board's own choice
  // is seen from the flag it sets.
  void choose(Board board) { pendingChoice_ = board; }

  void powerUpPage();
  void pickHandler(std::size_t i);  // shufflePowerUpHandler ... colorLabPowerUpHandler
  void infoFn();
  void powerUpInfo();
  void powerUpInfoClose();
  void playHandler();
  void closePowerUpsHandler();

  // Moves: 1 home (refund), 2 to the first slot, 3 to the second slot.
  void trans1(std::size_t i);
  void trans2(std::size_t i);
  void trans3(std::size_t i);

  top::Number pageCoins() const { return pageCoins_; }
  bool picked(std::size_t i) const { return picked_[i] != 0; }
  int powerinfobool() const { return powerinfobool_; }

 private:
  PowerUpButton& button(std::size_t i);
  void setCoins(top::Number coins);
  void addPickedMarker(std::size_t i);
  void moveTo(std::size_t i, double x, double y);
  void fill();
  void closeGroups();
  std::optional<Board> boardToStart() const;

  Game& game_;
  MenuPopups& popups_;
  std::shared_ptr<Group> powerUpGroup_;
  std::shared_ptr<Group> infoGroup_;
  std::shared_ptr<Text> coinValue_;
  std::shared_ptr<ImageButton> playButton_;
  std::weak_ptr<Rect> dimmer_;
  top::Number pageCoins_ = 0;
  std::array<int, 4> picked_{};
  int powerinfobool_ = 0;
  StartFlags seenFlags_;
  std::optional<Board> pendingChoice_;
  std::optional<Board> chosen_;
};

}  // namespace grib
