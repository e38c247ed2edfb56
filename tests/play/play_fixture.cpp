/*
 * Builds a game on the headless engine and gives tests a board of their choosing. scriptBoard
 * turns letters into the random numbers that the board fill will draw, enter shows the scene, and
 * the fill then uses those numbers up. It must therefore run before enter, with the same clock
 * regime. Once the script is empty, a fixed-seed generator takes over.
 */
#include "play_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "play/play_scenes.hpp"
#include "play/themes.hpp"
#include "shell/top.hpp"

namespace grib::test {

// Scripted values are returned as they are, even outside lo to hi.
int ScriptedRandom::range(int lo, int hi) {
  if (script.empty()) return fallback_.range(lo, hi);
  const int v = script.front();
  script.pop_front();
  return v;
}

PlayFixture::PlayFixture(std::int64_t epoch) : PlayFixture(std::make_unique<ScriptedRandom>(), epoch) {}

// The generator has been moved into the engine by the time random_ is set, so the pointer comes
// from there. The engine owns it.
PlayFixture::PlayFixture(std::unique_ptr<ScriptedRandom> random, std::int64_t epoch)
    : TestEngine(std::move(random), epoch), random_(static_cast<ScriptedRandom*>(&engine().random())) {
  top::setDocumentsFolder(documents());
  game_ = std::make_unique<Game>(engine(), net_, testSettings());
  engine().addPoller([this] { net_.deliverReady(); });
  game_->services.installUpdateParticles();
  game_->services.powerUpPage = [this] { ++powerUpPageCalls; };
  engine().scenes().registerScene("menu-scene", [this] { return std::make_unique<StandInMenu>(engine(), menuLoads); });
  registerPlayScenes(*game_);
}

PlayFixture::~PlayFixture() {
  // Must come first: game_ and net_ die before the base class does, and the engine's scenes and
  // poller still refer to them.
  destroyEngine();
  top::setDocumentsFolder({});
}

void PlayFixture::scriptBoard(const std::vector<std::string>& rows, const std::string& scene) {
  const ThemeProfile* theme = themeForScene(scene);
  ASSERT_NE(theme, nullptr);
  const int regime = static_cast<int>(engine().wallClock().seconds() % 3);
  const Board b = Board::fromRows(rows);
  // Column by column, top to bottom, which must be the order in which the fill draws; otherwise
  // the colours land in other cells.
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      int draw = 0;
      for (int d = 0; d < 10 && draw == 0; ++d) {
        // Digit 0 is scripted as 10, which leaves 0 free to mean that no digit was found.
        if (b.at(c, r).gemType == theme->colorTable.colorOf(regime, d)) draw = d == 0 ? 10 : d;
      }
      // A failure here only leaves this function; the calling test goes on with a partly filled
      // script.
      ASSERT_NE(draw, 0) << "no digit gives " << b.at(c, r).gemType;
      random_->script.push_back(draw);
    }
  }
}

void PlayFixture::enter(const std::string& scene) { engine().scenes().gotoScene(scene, Transition::none()); }

PlayScene& PlayFixture::play() {
  auto* p = engine().scenes().moduleAs<PlayScene>(engine().scenes().current());
  if (!p) throw std::runtime_error("no play scene is current");
  return *p;
}

void PlayFixture::tapCell(int column, int row) { tap(cellX(column), cellY(row)); }

std::string PlayFixture::textOf(const std::string& name) const {
  auto obj = find(name);
  return obj ? shownText(*obj) : std::string("<none>");
}

}  // namespace grib::test
