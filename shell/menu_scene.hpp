// The main menu "menu-scene": the five boards with their locks, the bottom row of pop-up openers and
// the more-games link, the rising bubbles, and the back and menu keys. Its module's load also sets up
// the services every scene shares, so a play scene may load it just for that.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/image_button.hpp"
#include "platform/scenes.hpp"
#include "platform/touch_router.hpp"
#include "shell/game.hpp"
#include "shell/score_client.hpp"
#include "shell/shell_state.hpp"
#include "shell/top.hpp"

namespace grib {

inline constexpr const char* kMenuScene = "menu-scene";

class MenuModule : public SceneModule {
 public:
  explicit MenuModule(Game& game);

  void created(Group& view) override;
  void entered() override;
  void exited() override;
  void destroyed() override;

  // The theme buttons and their actions, classic first.
  void classicHandler();
  void themeHandler(Board board);  // coolHandler ... halloweenHandler
  void classicfn();
  void themefn(Board board);  // coolfn ... hallowfn
  // The bottom-row openers.
  void settingsHandler();
  void shopHandler();
  void howToPlayHandler();
  void leaderboardHandler();
  void moreGamesHandler();
  bool onKeyEvent(const KeyEvent& event);

  struct ThemeButton {
    std::shared_ptr<ImageButton> button;
    std::shared_ptr<Image> lock;  // none on the classic button
    bool isEnabled = true;
  };
  const ThemeButton& theme(Board board) const { return themes_[static_cast<std::size_t>(board)]; }
  std::shared_ptr<ImageButton> settingsButton, shopButton, leaderboardButton, howToPlayButton, more;

  top::Number helpShown = 0;
  top::Number registered = 0;
  ScoreClient& scoreClient() { return *scoreClient_; }
  Game& game() { return game_; }

 private:
  // Disables the opener's button, gives the press feedback, then opens its pop-up if no other is open.
  void openPopup(const std::shared_ptr<ImageButton>& button, int MenuPopups::*own,
                 std::function<bool(MenuModule&)> MenuPopupOpeners::*opener);
  void makeBubbles();
  void removeKeyListener();

  Game& game_;
  ShellState& shell_;
  std::unique_ptr<ScoreClient> scoreClient_;
  std::array<ThemeButton, 5> themes_;
  std::shared_ptr<Group> bubbles_;
  std::shared_ptr<Rect> screenfade_;
  int keyListener_ = 0;
};

}  // namespace grib
