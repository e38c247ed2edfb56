/*
 * Sells power-ups before a board starts and turns the start flags into one scene change.
 * powerUpPage() settles which board is meant, reads the balance and builds the page; picks then
 * cost coins and move between home and two slots, until closing or playing takes the page down. A
 * button's `position` is 1 at home, 2 in the first slot and 3 in the second. It lives in the
 * shared services, so it outlasts the page, while `picked_` records what has been paid for.
 * Balance, flag and position have to change together, or coins are lost or given twice.
 */
#include "shell/power_up_page.hpp"

#include "shell/fonts.hpp"
#include "shell/game.hpp"
#include "shell/power_up_catalogue.hpp"

namespace grib {

namespace {

constexpr double kRowY = 192;
constexpr double kSlotY = 300;
constexpr double kFirstSlotX = 124;
constexpr double kSecondSlotX = 196;
constexpr int kMoveMs = 100;
constexpr Color kDark{70, 40, 20};

// Home centres are 70, 130, 190 and 250, which leaves 15 between the 45-wide icons.
double homeX(std::size_t i) { return 70 + 60.0 * static_cast<double>(i); }

// The info overlay's rows, top to bottom.
constexpr std::array<const char*, 4> kPowerImg{"powerups/timer_power_up.png", "powerups/shuffle_power_up.png",
                                               "powerups/color_match_power_up.png", "powerups/bomb_power_up.png"};
// Pairs with kPowerImg by index. The order differs from kPowerUps, so a pick's index must not be
// used here.
constexpr std::array<const char*, 4> kPowerUpText{"20 second Extra Time", "Shuffle Monsters once", "Magic Color Match",
                                                  "Burst Monsters"};

std::string str(std::string_view v) { return std::string(v); }

// A text whose left edge and vertical centre lie at (x, y), so a longer one grows to the right.
std::shared_ptr<Text> leftText(Group* parent, const std::string& s, double x, double y, const char* font, double size,
                               Color color) {
  auto t = newText(parent, s, x, y, font, size, color);
  t->ref = RefPoint::centerLeft();
  // Set after the reference point, so that they place the left edge.
  t->x = x;
  t->y = y;
  return t;
}

std::shared_ptr<Text> centredText(Group* parent, const std::string& s, double x, double y, const char* font,
                                  double size, Color color) {
  auto t = newText(parent, s, x, y, font, size, color);
  t->ref = RefPoint::center();
  t->x = x;
  t->y = y;
  return t;
}

}  // namespace

PowerUpPage::PowerUpPage(Game& game, MenuPopups& popups) : game_(game), popups_(popups) {}

// Goes through the catalogue's member pointer, so index i means the same power-up in kPowerUps, in
// `picked_` and in the services.
PowerUpButton& PowerUpPage::button(std::size_t i) { return game_.services.*(kPowerUps[i].button); }

void PowerUpPage::moduleLoaded() {
  // A pick still paid for and not on a board (a board sets `position` to 0) would lose its coins
  // once the flags are cleared: give them back first.
  top::Number refund = 0;
  // With shuffle and timer both in slots, the refund is 50 + 100 = 150, added to the file in one
  // write.
  for (std::size_t i = 0; i < kPowerUps.size(); ++i) {
    if (picked_[i] && button(i).position != 0) {
      refund += kPowerUps[i].price;
      button(i).position = 1;
    }
  }
  if (refund > 0) top::updateFile("coin.txt", top::getNumber("coin.txt") + refund);
  picked_ = {};
  powerinfobool_ = 0;
  seenFlags_ = {};
  pendingChoice_.reset();
  chosen_.reset();
}

// Keeps the number, the file and the label in step. Since the file changes with each pick, coins
// are already spent before Play is pressed. The label is null while the page is closed.
void PowerUpPage::setCoins(top::Number coins) {
  pageCoins_ = coins;
  top::updateFile("coin.txt", pageCoins_);
  if (coinValue_) coinValue_->text = std::to_string(pageCoins_);
}

void PowerUpPage::powerUpPage() {
  SharedServices& s = game_.services;
  popups_.powerUpPageOpen = 1;
  // Held weakly, because the scene that made the dimmer may remove it before this page closes.
  dimmer_ = s.screenfade;
  s.setScreenfadeAlpha(0.7);
  s.clickSound();
  game_.engine.particles().stop("E1");

  // Which board this opening is for: the menu says so; a finished board has just set a flag.
  if (pendingChoice_) {
    chosen_ = pendingChoice_;
  } else {
    for (const auto& b : kBoards) {
      // A flag counts as new when it is 1 now but was not at the last look. If Egypt's flag
      // remains from a closed page and Moonlight's has just been set, Moonlight is chosen. With no
      // new flag the earlier choice stands.
      if (s.flags.*b.flag == 1 && seenFlags_.*b.flag != 1) chosen_ = b.board;
    }
  }
  pendingChoice_.reset();
  seenFlags_ = s.flags;

  pageCoins_ = top::getNumber("coin.txt");
  closeGroups();
  powerUpGroup_ = newGroup(game_.engine.stage().overlay.get());
  powerUpGroup_->name = "powerUpGroup";
  s.popupSlideIn(powerUpGroup_);
  fill();
}

void PowerUpPage::fill() {
  Group* g = powerUpGroup_.get();
  const double cx = kContentWidth / 2, cy = kContentHeight / 2;
  newImage(g, "popups/pop_up_bg.png", 265, 354, cx, cy)->name = "powerUpPanel";
  auto close = newButton(g, "menu/close_btn.png", "menu/close_btn_active.png", 29, 29, 283, 72,
                         [this](ImageButton&) { closePowerUpsHandler(); });
  close->name = "powerUpClose";

  newImage(g, "menu/powerup_coin_bg.png", 140, 27, cx, 104)->name = "powerUpCoinBar";
  newImage(g, "coins/coin.png", 23, 24, cx - 56, 104)->name = "powerUpCoin";
  coinValue_ = leftText(g, std::to_string(pageCoins_), cx - 38, 104, fonts::kBitingMyNails, 20, Color{255, 255, 255});
  coinValue_->name = "coinValue";
  centredText(g, "Click to select up to two", cx, 134, fonts::kGrobold, 15, kDark)->name = "pickedText";

  auto info = newButton(g, "menu/info_powerups_btn.png", "menu/info_powerups_btn_active.png", 25, 30, 270, 110,
                        [this](ImageButton&) { infoFn(); });
  info->name = "powerUpInfo";

  for (std::size_t i = 0; i < kPowerUps.size(); ++i) {
    const PowerUpRow& row = kPowerUps[i];
    PowerUpButton& b = button(i);
    b.button = newButton(g, str(row.icon), str(row.icon), 45, 53, homeX(i), kRowY,
                         [this, i](ImageButton&) { pickHandler(i); });
    b.button->name = str(row.name);
    b.button->id = str(row.id);
    // A pick kept from a page that was closed starts at home again with its flag still set;
    // pressing it, or Play, gives the coins back.
    b.position = 1;
    // With 120 coins, bomb and colorLab get a lock. It is only a picture: pickHandler() compares
    // the price with the current balance.
    if (row.price > pageCoins_) newImage(g, "menu/lock.png", 25, 40, homeX(i) + 14, kRowY + 12)->name = b.button->name + "Lock";
  }
  for (std::size_t i = 0; i < kPowerUps.size(); ++i) {
    const std::string name(kPowerUps[i].name);
    newImage(g, "coins/coin.png", 18, 19, homeX(i) - 13, kRowY + 44)->name = name + "PriceCoin";
    leftText(g, std::to_string(kPowerUps[i].price), homeX(i) - 2, kRowY + 44, fonts::kHelvetica, 14, kDark)->name =
        name + "Price";
  }
  playButton_ = newButton(g, "powerups/play_btn.png", "powerups/play_btn_active.png", 149, 51, cx, 374,
                          [this](ImageButton&) { playHandler(); });
  playButton_->name = "powerUpPlay";
}

// Fills the home place with a marked copy of the icon while the real button moves to a slot.
void PowerUpPage::addPickedMarker(std::size_t i) {
  auto marker = newGroup(powerUpGroup_.get());
  marker->name = std::string(kPowerUps[i].name) + "Picked";
  const double x = homeX(i);
  newImage(marker.get(), str(kPowerUps[i].icon), 45, 53, x, kRowY);
  newImage(marker.get(), "powerups/power_up_locked_picked.png", 47, 55, x, kRowY - 4);
  centredText(marker.get(), "Picked", x, kRowY + 16, fonts::kSystem, 12, Color{255, 255, 255});
}

void PowerUpPage::pickHandler(std::size_t i) {
  if (powerinfobool_ == 1) return;
  game_.services.clickSound();
  const PowerUpRow& row = kPowerUps[i];
  // The price must be covered before any refund from a pick that is about to be pushed out.
  if (pageCoins_ >= row.price && !picked_[i]) {
    game_.engine.print(str(row.pickedLine));
    setCoins(pageCoins_ - row.price);
    picked_[i] = 1;
    addPickedMarker(i);
    // Both slots are looked up before anything moves, since the moves rewrite `position`. A new
    // pick takes the first slot, the old first moves to the second, and the old second goes home.
    // From 400 coins, timer then shuffle leave 250; bomb brings that to 0, and timer's return
    // makes it 100. If only the second slot is taken, its pick stays there.
    std::optional<std::size_t> first, second;
    for (std::size_t k = 0; k < kPowerUps.size(); ++k) {
      if (k == i) continue;
      if (button(k).position == 2) first = k;
      if (button(k).position == 3) second = k;
    }
    trans2(i);
    if (first) {
      if (second) trans1(*second);
      trans3(*first);
    }
  } else if (!picked_[i]) {
    game_.engine.alerts().show("Notice", "opps! Out of Coins \u2013 Play and Earn Coins at every level", {"OK"});
  } else {
    // A second press takes a pick back and refunds it.
    trans1(i);
  }
}

void PowerUpPage::moveTo(std::size_t i, double x, double y) {
  auto& b = button(i).button;
  if (!b) return;
  // Ends a move still running, so that quick presses do not leave two tweens pulling one button to
  // different places.
  game_.engine.tweens().cancelAll(b.get());
  game_.engine.tweens().to(b, {.time = kMoveMs, .to = {.x = x, .y = y}});
}

void PowerUpPage::trans1(std::size_t i) {
  picked_[i] = 0;
  moveTo(i, homeX(i), kRowY);
  button(i).position = 1;
  // The marker was added after the button and still lies at home, so the button has to come
  // forward to cover it.
  if (auto& b = button(i).button; b && powerUpGroup_) powerUpGroup_->toFront(b.get());
  setCoins(pageCoins_ + kPowerUps[i].price);
}

void PowerUpPage::trans2(std::size_t i) {
  moveTo(i, kFirstSlotX, kSlotY);
  button(i).position = 2;
}

void PowerUpPage::trans3(std::size_t i) {
  moveTo(i, kSecondSlotX, kSlotY);
  button(i).position = 3;
}

void PowerUpPage::infoFn() {
  if (powerinfobool_ == 0) {
    powerUpInfo();
  } else {
    powerUpInfoClose();
  }
}

void PowerUpPage::powerUpInfo() {
  powerinfobool_ = 1;
  if (infoGroup_) infoGroup_->removeSelf();
  infoGroup_ = newGroup(game_.engine.stage().overlay.get());
  infoGroup_->name = "infoGroup";
  Group* g = infoGroup_.get();
  const double cy = kContentHeight / 2 + 30;
  newImage(g, "powerups/powerup_info_bg.png", 254, 185, kContentWidth / 2, cy)->name = "powerUpInfoPanel";
  for (std::size_t i = 0; i < kPowerImg.size(); ++i) {
    // The rows fall at -63, -21, 21 and 63 around the panel's centre.
    const double y = cy - 63 + 42.0 * static_cast<double>(i);
    const std::string n = std::to_string(i + 1);
    newImage(g, kPowerImg[i], 40, 48, 76, y)->name = "infoImage" + n;
    leftText(g, kPowerUpText[i], 108, y, fonts::kGrobold, 12, Color{255, 255, 255})->name = "infoText" + n;
  }
}

void PowerUpPage::powerUpInfoClose() {
  powerinfobool_ = 0;
  // Empties the group but keeps it; the next powerUpInfo() or closeGroups() removes it.
  if (infoGroup_) infoGroup_->removeAll();
}

void PowerUpPage::closeGroups() {
  for (auto* g : {&powerUpGroup_, &infoGroup_}) {
    if (*g) (*g)->removeSelf();
    g->reset();
  }
  coinValue_.reset();
  playButton_.reset();
  // Only the pointers are dropped. `position` stays, because the board reads it after the page is
  // gone.
  for (std::size_t i = 0; i < kPowerUps.size(); ++i) button(i).button.reset();
}

// The chosen board wins if its flag is set; otherwise the first set flag in kBoards order does,
// and with none set there is no board. With Cool and Moonlight both set, a choice of Moonlight
// gives Moonlight and no choice gives Cool.
std::optional<Board> PowerUpPage::boardToStart() const {
  const StartFlags& f = game_.services.flags;
  for (const auto& b : kBoards) {
    if (chosen_ == b.board && f.*b.flag == 1) return b.board;
  }
  for (const auto& b : kBoards) {
    if (f.*b.flag == 1) return b.board;
  }
  return std::nullopt;
}

void PowerUpPage::playHandler() {
  if (!playButton_) return;
  // Once the page is emptied the button is gone and a second press's feedback ends without its action.
  game_.services.buttonPress(playButton_, [this] {
    if (powerinfobool_ != 0) return;
    SharedServices& s = game_.services;
    if (auto d = dimmer_.lock()) d->alpha = 0;
    popups_.powerUpPageOpen = 0;
    // Picks in a slot travel to the board; one flagged but lying at home would go nowhere.
    for (std::size_t i = 0; i < kPowerUps.size(); ++i) {
      if (picked_[i] && button(i).position == 1) setCoins(pageCoins_ + kPowerUps[i].price);
    }
    // From here the picks in the slots belong to the board: with these cleared, a later
    // moduleLoaded() does not refund them.
    picked_ = {};
    game_.engine.particles().cleanUp();
    closeGroups();
    // Only the board chosen last starts, even when an earlier choice left its flag set.
    const std::optional<Board> start = boardToStart();
    // The start board is worked out before this loop, which clears each set flag but changes scene
    // for one board only.
    for (const auto& b : kBoards) {
      if (s.flags.*b.flag != 1) continue;
      if (start == b.board) game_.engine.scenes().gotoScene(b.scene, Transition::fade(400));
      s.flags.*b.flag = 0;
    }
    // No flag is 1 in this copy, so the next one a board sets will show as new.
    seenFlags_ = s.flags;
    chosen_.reset();
  });
}

// Restarts the bubbles that powerUpPage() stopped. Picks and the start flag are left as they are;
// fill(), playHandler() and moduleLoaded() deal with leftover picks, and boardToStart() with an
// old flag.
void PowerUpPage::closePowerUpsHandler() {
  if (powerinfobool_ != 0) return;
  if (auto d = dimmer_.lock()) d->alpha = 0;
  game_.services.clickSound();
  game_.engine.particles().start("E1");
  closeGroups();
  popups_.powerUpPageOpen = 0;
}

}  // namespace grib
