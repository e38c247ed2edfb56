// A passed round: coins credited, the level-up pop-up with its count-up, and its close and Continue.
#include "play/play_scene.hpp"
#include "play/scoring.hpp"

namespace grib {

namespace {
constexpr Color kInk{74, 38, 92};

std::shared_ptr<Text> centredText(Group* parent, const std::string& text, double cx, double cy, const char* font,
                                  double size, const std::string& name) {
  auto t = newText(parent, text, cx, cy, font, size, kInk);
  // From here on cx and cy give the middle of the text, so its length does not move it off centre.
  t->ref = RefPoint::center();
  t->name = name;
  return t;
}
}  // namespace

void PlayScene::levelUp() {
  // Cancelled first, so that this timer does not go on ticking behind the pop-up.
  gameTimers.gameTimerUpdate1.cancel();
  gameTimers.gameTimerUpdate1 = {};
  hintIdleSeconds = 0;
  if (screenfade) screenfade->alpha = 0.7;
  auto& services = game_.services;
  services.settingSound();
  if (services.sound == 1) services.playOnce("sounds/LEVEL UP_success_screen.mp3");
  levelUpOpen = 1;
  levelReached = 1;
  // Credited as the pop-up opens, before either button, so each call adds the earnings again: 120
  // with 30 earned becomes 150.
  top::updateFile("coin.txt", top::getNumber("coin.txt") + top::getNumber(theme_.earnFile));

  // The group is made once and kept; both buttons only empty it, so its contents are built anew
  // below.
  if (!levelUpGroup) {
    levelUpGroup = newGroup(engine_.stage().overlay.get());
    levelUpGroup->name = "levelUpGroup";
  }
  services.popupSlideIn(levelUpGroup);
  if (screenfade) screenfade->alpha = 0.7;
  gemTouchEnabled = false;
  auto* g = levelUpGroup.get();
  newImage(g, "popups/level_bg11.png", 280, 357, 160, 240)->name = "levelUpBackground";
  auto close = newButton(g, "popups/close_btn@2x.png", "popups/close_btn_active@2x.png", 29, 29, 288, 72,
                         [this](ImageButton&) { closelevelUpPopUp(); });
  close->id = "cls1";
  close->name = "levelUpClose";
  centredText(g, theme_.levelNumber, 160, 150, fonts::kSystemBold, 80, "levelUpNumber");
  centredText(g, "Your Score", 160, 214, fonts::kSystemBold, 24, "levelUpScoreLabel");
  countText_ = centredText(g, " ", 160, 250, fonts::kSystemBold, 32, "levelUpCount");

  countUpTarget = top::getText(theme_.ownScoreFile);
  // countUpScore never stops this timer itself; its life is left to the guard of visit_.
  engine_.timers().start({.delay = countUpInterval(top::parseNumber(countUpTarget)),
                          .iterations = 0,
                          .onTimer = [this](const TimerEvent&) { countUpScore(); },
                          .owner = visit_.guard()});

  centredText(g, "You Earned ", 160, 290, fonts::kGrobold, 18, "levelUpCoinsLabel");
  newImage(g, "popups/coins@1X.png", 120, 44, 160, 325)->name = "levelUpCoinsImage";
  auto coins = newText(g, top::getText(theme_.earnFile), 168, 325, fonts::kGrobold, 25, Color{255, 255, 255});
  coins->ref = RefPoint::centerLeft();
  coins->name = "levelUpCoins";
  auto next = newButton(g, "popups/continue_btn1@2x.png", "popups/continue_btn_active1@2x.png", 149, 50, 160, 385,
                        [this](ImageButton&) { continueLevelUpHandler(); });
  next->name = "levelUpContinue";

  if (!engine_.particles().emitter(theme_.fireworksEmitters[0])) setUpFireworks();
  for (const auto& name : theme_.fireworksEmitters) {
    // The displays join the group after its own parts and leave with them when the group is
    // emptied.
    if (auto* e = engine_.particles().emitter(name)) g->insert(e->display);
  }
  // theme_.fireworksDelay must stay below 3000: a start after the stop would leave
  // fireworksRunning at 1 and both buttons dead.
  engine_.timers().after(theme_.fireworksDelay, [this] { fireworksStart(); }, visit_.guard());
  engine_.timers().after(3000, [this] { fireworksStop(); }, visit_.guard());
  submitScore();
}

void PlayScene::countUpScore() {
  // The text goes when the pop-up is emptied, while the timer may still tick, so this can be null.
  auto text = countText_.lock();
  if (shownScore < top::parseNumber(countUpTarget)) {
    // Counts in steps of 1000 and ends on the stored text: from 0 with a target of 2500 it shows
    // 1000, 2000, 3000, then 2500.
    shownScore += 1000;
    if (text) text->text = std::to_string(shownScore);
  } else if (text) {
    text->text = countUpTarget;
  }
}

void PlayScene::closelevelUpPopUp() {
  // Taps are ignored while the fireworks run, so the group that holds their displays is not
  // emptied under them.
  if (fireworksRunning != 0) return;
  if (screenfade) screenfade->alpha = 0;
  levelUpOpen = 0;
  game_.services.clickSound();
  levelUpGroup->removeAll();
  gemTouchEnabled = false;
  engine_.scenes().gotoScene("menu-scene", Transition::none());
}

void PlayScene::continueLevelUpHandler() {
  if (fireworksRunning != 0) return;
  auto& services = game_.services;
  const auto& target = theme_.continueTarget;
  // Set before powerUpPage is called, so the flag is already in place when the page opens; a null
  // nextFlag sets nothing.
  if (target.kind == ContinueTarget::Kind::powerUpPage && target.nextFlag) services.flags.*target.nextFlag = 1;
  if (screenfade) screenfade->alpha = 0;
  levelUpOpen = 0;
  services.clickSound();
  levelUpGroup->removeAll();
  if (target.kind == ContinueTarget::Kind::powerUpPage) {
    if (services.powerUpPage) services.powerUpPage();
  } else {
    engine_.scenes().gotoScene(target.scene, Transition::fade(400));
    submitScore();
  }
}

}  // namespace grib
