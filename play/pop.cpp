// One tap: the group is marked, then popped (score, saves, coins, the fall) or pulsed and let go.
#include "play/play_scene.hpp"
#include "play/scoring.hpp"

namespace grib {

// Only the start of a touch counts, so one press pops at most once. Touches are dropped while
// gemTouchEnabled is false, which keeps a second group from being marked during a pop.
bool PlayScene::onGemTouch(Gem& gem, const TouchEvent& event) {
  if (event.phase != Phase::Began || !gemTouchEnabled) return true;
  engine_.print("Gem touched i= " + std::to_string(gem.i) + " j= " + std::to_string(gem.j));
  playTapAnimation(gem);
  markGroup(gem);
  if (markedCount >= 3) {
    destroyGems();
  } else {
    cleanUpGems();
  }
  return true;
}

void PlayScene::markGroup(Gem& gem) {
  Board b = plainBoard();
  // The member hides the free function of the same name, hence the qualifier. The count is added
  // on, so it must be 0 before each tap; both destroyGems() and cleanUpGems() leave it so. The
  // marks are found on a plain copy and then carried over to the pieces.
  markedCount += grib::markGroup(b, gem.i, gem.j);
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      if (b.at(c, r).marked) board_[cell(c, r)]->isMarkedToDestroy = true;
    }
  }
}

void PlayScene::showScore(const char* format) { scoreText->text = formatNumber(format, gameScore); }

void PlayScene::destroyGems() {
  specialCountingStep();
  auto& services = game_.services;
  services.settingSound();
  if (services.sound == 1) services.playOnce("sounds/match_3_COLORS.mp3");
  hintIdleSeconds = 0;
  engine_.print("Destroying Gems. Marked to Destroy = " + std::to_string(markedCount));

  int faded = 0;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      auto& g = board_[cell(c, r)];
      if (!g->isMarkedToDestroy) continue;
      ++faded;
      gemTouchEnabled = false;
      engine_.tweens().to(g, {.time = 300, .to = {.xScale = 2.0, .yScale = 2.0, .alpha = 0.2}, .owner = guard()});
    }
  }
  // The fall takes the faded pieces off the stage before their fades end, so taps come back on a timer.
  if (faded > 0) engine_.timers().after(300, [this] { gemTouchEnabled = true; }, guard());

  // Five marked and faded pieces give 1000 points and, on a bar well below 100, 1.5 more width;
  // they also pass the coin bonus test below.
  const PopScore s = scorePop(markedCount, faded, levelBarFill->width());
  if (s.points > 0) {
    levelBarFill->setWidth(s.barWidth);
    gameScore += s.points;
    showScore("%6.0f");
  }
  // On the classic board the mark is 1000, so five groups of three reach it, and from then on each
  // pop rewrites both files.
  if (gameScore >= workOutMark(theme_, theme_.storeMark)) {
    top::updateFile(theme_.ownScoreFile, gameScore);
    top::updateFile("leaderscore.txt", gameScore);
  }
  earningsStep();
  if (markedCount > 4) coinBonus();
  // Cleared only after the score and the bonus test have read it. The pieces' own marks stay set,
  // because shiftGems() plans the fall from them 100 ms later.
  markedCount = 0;
  engine_.timers().after(100, [this] { shiftGems(); }, guard());
  specialSpawnTest();
  bringSpecialToFront();
}

void PlayScene::earningsStep() {
  const auto coins = theme_.rules.earnings ? theme_.rules.earnings(gameScore) : coinsForScore(gameScore);
  // No value means that the shown coins and the saved file keep what they had, which is not the
  // same as writing 0.
  if (!coins) return;
  numOfCoins->text = std::to_string(*coins);
  top::updateFile(theme_.earnFile, *coins);
}

void PlayScene::cleanUpGems() {
  auto& services = game_.services;
  services.settingSound();
  if (services.sound == 1) services.playOnce("sounds/Wrong_color_tap.mp3");
  engine_.print("Cleaning Up Gems");
  // The count and the marks must both be cleared, or the next tap would start with leftovers from
  // this one. Taps stay enabled during the 200 ms pulse.
  markedCount = 0;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      auto& g = board_[cell(c, r)];
      if (!g->isMarkedToDestroy) continue;
      engine_.tweens().to(g, {.time = 100, .to = {.xScale = 1.2, .yScale = 1.2}, .owner = guard()});
      engine_.tweens().to(g, {.time = 100, .delay = 100, .to = {.xScale = 1.0, .yScale = 1.0}, .owner = guard()});
      g->isMarkedToDestroy = false;
    }
  }
}

void PlayScene::shiftGems() {
  engine_.print("Shifting Gems");
  const Board before = plainBoard();
  const FallPlan plan = planFall(before);
  // Moves overwrite cells of board_ that still have to be read, so sources and removed pieces are
  // looked up in this copy. It also keeps removed pieces alive until removeSelf().
  const auto old = board_;
  for (const auto& m : plan.moves) {
    auto g = old[cell(m.column, m.fromRow)];
    const int rows = m.toRow - m.fromRow;
    g->j += rows;
    // Counted from the last target, not from the current y, so a piece still in motion ends
    // exactly on its row. A move from row 3 to row 6 adds 126.
    g->destination_y += 42.0 * rows;
    renameGem(*g);
    board_[cell(m.column, m.toRow)] = g;
    engine_.tweens().to(g, {.time = 100, .to = {.y = g->destination_y}, .owner = guard()});
  }
  // The two lists are paired by index, so removed must be at least as long as created.
  for (std::size_t k = 0; k < plan.created.size(); ++k) {
    const auto& gone = plan.removed[k];
    old[cell(gone.column, gone.row)]->removeSelf();
    const auto& n = plan.created[k];
    board_[cell(n.column, n.row)] = newGem(n.column, n.row);
  }
  specialFallStep(before);
  for (const auto& line : columnDump(plainBoard(), " \n", "   ")) engine_.print(line);
  bringSpecialToFront();
}

}  // namespace grib
