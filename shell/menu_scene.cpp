/*
 * Runs the main menu in two stages: the constructor prepares the shared state from saved files and
 * hooks the keys, then created() builds the picture. A tap goes from its button through the shared
 * press feedback to an action. That action opens a pop-up through the openers in the shell state,
 * or sets a board's start flag and opens the power-up page. The pop-up flags are shared with that
 * page and are tested again after the feedback, since they may change while it runs. Objects
 * placed outside the view have to be taken down in destroyed().
 */
#include "shell/menu_scene.hpp"

#include "platform/engine.hpp"

namespace grib {

namespace {

constexpr const char* kMenuTrack = "sounds/bagroundMusic.mp3";

struct ThemeLook {
  const char* name;
  const char* image;
  const char* pressed;
  const char* lockName;
  const char* unlockFile;
};
// Rows must stay in the order of the Board enum, because created() casts the row index to a Board.
// The classic row has no lock name and no unlock file, so the loops over locks start at 1.
constexpr std::array<ThemeLook, 5> kThemeLooks{{
    {"classicButton", "menu/classic_btn.png", "menu/classic_btn_active.png", nullptr, nullptr},
    {"coolButton", "menu/cool_btn.png", "menu/cool_btn_active.png", "coolLock", "cool.txt"},
    {"egyptButton", "menu/egypt_btn.png", "menu/egypt_btn_active.png", "egyptLock", "egypt.txt"},
    {"moonlightButton", "menu/moonlight_btn.png", "menu/moonlight_btn_active.png", "moonlightLock", "moonlight.txt"},
    {"hallow", "hallow/halloween_btn.png", "hallow/halloween_btn_active.png", "hallowLock", "hallow.txt"},
}};

// Button i is centred at 152 + 52 * i, so the fifth lies at 360 and its 50-high picture ends at
// 385, clear of the bottom row, which starts at 405.
constexpr double kThemeTop = 152;
constexpr double kThemeStep = 52;
constexpr double kBottomRowY = 425;

}  // namespace

MenuModule::MenuModule(Game& game) : game_(game), shell_(shellState(game)) {
  Engine& engine = game_.engine;
  SharedServices& s = game_.services;
  engine.system().hideStatusBar();
  scoreClient_ = std::make_unique<ScoreClient>(game_.net, game_.settings);

  s.flags = {};
  // Has to come before coin.txt is read below, because it may write a refund there. A balance read
  // earlier would overwrite that refund when it is written back.
  shell_.page.moduleLoaded();
  shell_.popups = {};

  const top::Number earned = top::getNumber("classicEarn.txt") + top::getNumber("coolEarn.txt") +
                             top::getNumber("egyptEarn.txt") + top::getNumber("moonlightEarn.txt");
  engine.print("total earn= " + std::to_string(earned));

  const top::Number coins = top::getNumber("coin.txt");
  helpShown = top::getNumber("help.txt");
  registered = top::getNumber("registration.txt");
  // A player left with nothing gets a fresh start; any other balance is written back as read.
  top::updateFile("coin.txt", coins == 0 ? 50 : coins);

  s.reinitialise();
  PowerUpPage* page = &shell_.page;
  // Captures the page, which lives in the shell state, and not this module, so the hook still
  // works after the menu has unloaded.
  s.powerUpPage = [page] { page->powerUpPage(); };

  // Tied to this module, so a load by a play scene leaves no listener behind once it unloads.
  keyListener_ = engine.keys().add([this](const KeyEvent& e) { return onKeyEvent(e); }, guard());
}

void MenuModule::created(Group& view) {
  const double cx = kContentWidth / 2;
  newImage(&view, "menu/menu_bg@2x.png", kContentWidth, kContentHeight, cx, kContentHeight / 2)->name = "menuBackground";
  newImage(&view, "menu/title.png", 238, 111, cx, 70)->name = "menuTitle";

  for (std::size_t i = 0; i < kThemeLooks.size(); ++i) {
    const ThemeLook& look = kThemeLooks[i];
    const auto board = static_cast<Board>(i);
    ThemeButton& t = themes_[i];
    t.button = newButton(&view, look.image, look.pressed, 149, 50, cx, kThemeTop + kThemeStep * static_cast<double>(i),
                         [this, board](ImageButton&) {
                           // Classic has no lock, so its handler skips the isEnabled test that
                           // themeHandler() makes.
                           if (board == Board::Classic) {
                             classicHandler();
                           } else {
                             themeHandler(board);
                           }
                         });
    t.button->name = look.name;
  }

  // Ties a picture to the member that will hold the button and to the method a press runs, so one
  // loop can fill the named members.
  struct Small {
    std::shared_ptr<ImageButton>* slot;
    const char* name;
    const char* image;
    const char* pressed;
    void (MenuModule::*action)();
  };
  const std::array<Small, 5> row{{
      {&settingsButton, "settingsButton", "menu/settings_btn.png", "menu/settings_btn_active.png",
       &MenuModule::settingsHandler},
      {&shopButton, "shopButton", "menu/shop_btn.png", "menu/shop_btn_active.png", &MenuModule::shopHandler},
      {&leaderboardButton, "leaderboardButton", "menu/leaderboard_btn.png", "menu/leaderboard_btn_active.png",
       &MenuModule::leaderboardHandler},
      {&howToPlayButton, "howToPlayButton", "menu/about_us_btn.png", "menu/about_us_btn_active.png",
       &MenuModule::howToPlayHandler},
      {&more, "more", "menu/moreoff.png", "menu/moreon.png", &MenuModule::moreGamesHandler},
  }};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Small& b = row[i];
    // Copied out because `row` is gone by the time a button is pressed, and a captured reference
    // to b would dangle.
    auto action = b.action;
    *b.slot = newButton(&view, b.image, b.pressed, 40, 40, 48 + 56.0 * static_cast<double>(i), kBottomRowY,
                        [this, action](ImageButton&) { (this->*action)(); });
    (*b.slot)->name = b.name;
  }

  for (std::size_t i = 1; i < kThemeLooks.size(); ++i) {
    // 74.5 is half the button's width, so the lock's centre lies 16 past its right edge; with a
    // width of 27 that leaves a gap of 2.5.
    themes_[i].lock = newImage(&view, "menu/lock.png", 27, 42, cx + 74.5 + 16, themes_[i].button->y);
    themes_[i].lock->name = kThemeLooks[i].lockName;
  }

  makeBubbles();
  game_.services.installUpdateParticles();

  for (std::size_t i = 1; i < kThemeLooks.size(); ++i) {
    // Only the value 1 unlocks a board.
    const bool unlocked = top::getNumber(kThemeLooks[i].unlockFile) == 1;
    themes_[i].isEnabled = unlocked;
    themes_[i].lock->visible = !unlocked;
  }

  screenfade_ = game_.services.makeScreenfade(kContentHeight);

  // Opens the help unasked while help.txt holds 0. It must follow the bottom row, since
  // openPopup() returns at once when the button does not exist yet.
  if (helpShown == 0) {
    howToPlayHandler();
    top::updateFile("help.txt", 1);
  }
}

void MenuModule::makeBubbles() {
  Particles& particles = game_.engine.particles();
  Emitter& e1 = particles.createEmitter("E1", 80, 420, 15, false, true);
  bubbles_ = newGroup(game_.engine.stage().overlay.get());
  bubbles_->name = "bubbles";
  bubbles_->insert(e1.display);
  ParticleType bubbles;
  bubbles.imagePath = "bubble.png";
  bubbles.imageWidth = 20;
  bubbles.imageHeight = 20;
  bubbles.velocityStart = 700;
  bubbles.velocityVariation = 50;
  bubbles.velocityChange = -1.5;
  bubbles.alphaStart = 0;
  bubbles.alphaVariation = 0.2;
  bubbles.fadeInSpeed = 1.5;
  bubbles.fadeOutSpeed = -2;
  bubbles.fadeOutDelay = 1000;
  bubbles.scaleStart = 0.5;
  bubbles.scaleVariation = 0.5;
  bubbles.scaleInSpeed = 1;
  bubbles.autoOrientation = true;
  bubbles.killOutsideScreen = true;
  bubbles.lifeTime = 3000;
  bubbles.directionVariation = 35;
  // attach() refers to emitter and type by name, so both are created first. The power-up page
  // stops and restarts the bubbles by the same name, "E1".
  particles.createParticleType("Bubbles", bubbles);
  particles.attach("E1", "Bubbles", 4, 3000, 500);
  particles.start("E1");
}

void MenuModule::entered() {
  // Arms the back and menu keys: onKeyEvent() ignores them while this is not 1.
  game_.services.menukeybool = 1;
  if (top::getNumber("music.txt") == 1) game_.services.startSceneMusic(kMenuTrack);
  game_.engine.scenes().removeAll();
}

// Runs from both exited() and destroyed(). Zeroing the handle makes the second call do nothing,
// and a module that was loaded but not shown is still covered by destroyed().
void MenuModule::removeKeyListener() {
  if (keyListener_) game_.engine.keys().remove(keyListener_);
  keyListener_ = 0;
}

void MenuModule::exited() { removeKeyListener(); }

void MenuModule::destroyed() {
  removeKeyListener();
  // The bubbles and the dimmer live outside the view; they go with the scene.
  game_.engine.particles().stop("E1");
  if (bubbles_) bubbles_->removeSelf();
  // The shared pointer is cleared only while it still refers to this module's dimmer; one put
  // there since by another menu must stay.
  if (game_.services.screenfade == screenfade_) game_.services.screenfade.reset();
  if (screenfade_) screenfade_->removeSelf();
}

void MenuModule::classicHandler() {
  game_.services.buttonPress(themes_[0].button, [this] { classicfn(); }, guard());
}

void MenuModule::themeHandler(Board board) {
  const ThemeButton& t = theme(board);
  // Tested before the feedback, so a press on a locked board has no effect.
  if (!t.isEnabled) return;
  game_.services.buttonPress(t.button, [this, board] { themefn(board); }, guard());
}

void MenuModule::classicfn() {
  if (shell_.popups.anyOpen()) return;
  SharedServices& s = game_.services;
  s.clickSound();
  game_.engine.print("classic handler");
  s.flags.class_ = 1;
  game_.engine.print("helllp");
  // The flag is set and the choice made before the page opens, because powerUpPage() uses up the
  // pending choice and takes a copy of the flags.
  shell_.page.choose(Board::Classic);
  s.powerUpPage();
}

void MenuModule::themefn(Board board) {
  if (shell_.popups.anyOpen()) return;
  SharedServices& s = game_.services;
  s.clickSound();
  // Indexes kBoards by the enum value, so that table must keep the enum's order: Board::Egypt is 2
  // and reaches `egyp`.
  s.flags.*kBoards[static_cast<std::size_t>(board)].flag = 1;
  shell_.page.choose(board);
  s.powerUpPage();
}

void MenuModule::openPopup(const std::shared_ptr<ImageButton>& button, int MenuPopups::*own,
                           std::function<bool(MenuModule&)> MenuPopupOpeners::*opener) {
  if (!button) return;
  button->enabled = false;
  // Weak, so a press still waiting for its feedback does not keep the button alive.
  std::weak_ptr<ImageButton> weak = button;
  game_.services.buttonPress(button, [this, weak, own, opener] {
    // A copy with this pop-up's own flag cleared, so that only the others count. If the shop is
    // open when settings is pressed, shopOpen is still set and the settings button is merely
    // enabled again.
    MenuPopups others = shell_.popups;
    others.*own = 0;
    const auto& open = shell_.openers.*opener;
    // The pop-up keeps its button disabled until it closes; otherwise the button is free again.
    if (others.anyOpen() || !open || !open(*this)) {
      if (auto b = weak.lock()) b->enabled = true;
    }
  }, guard());
}

void MenuModule::settingsHandler() { openPopup(settingsButton, &MenuPopups::settingsOpen, &MenuPopupOpeners::settings); }
void MenuModule::shopHandler() { openPopup(shopButton, &MenuPopups::shopOpen, &MenuPopupOpeners::shop); }
void MenuModule::howToPlayHandler() {
  openPopup(howToPlayButton, &MenuPopups::howToPlayOpen, &MenuPopupOpeners::howToPlay);
}
void MenuModule::leaderboardHandler() {
  openPopup(leaderboardButton, &MenuPopups::leaderboardOpen, &MenuPopupOpeners::leaderboard);
}

void MenuModule::moreGamesHandler() {
  if (!game_.settings.moreGamesLink.empty()) game_.engine.system().openUrl(game_.settings.moreGamesLink);
}

// Acts when a key is released. The menu key asks about quitting even over a pop-up, while back
// does nothing here as long as one is open. The result is true for ignored keys as well.
bool MenuModule::onKeyEvent(const KeyEvent& event) {
  if (event.phase == "up" && game_.services.menukeybool == 1) {
    if (event.keyName == "menu") {
      game_.services.showQuitAlert();
    } else if (event.keyName == "back" && !shell_.popups.anyOpen()) {
      game_.services.showQuitAlert();
    }
  }
  return true;
}

}  // namespace grib
