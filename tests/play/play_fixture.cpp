#include "play_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "play/play_scenes.hpp"
#include "play/themes.hpp"
#include "shell/top.hpp"

namespace grib::test {

int ScriptedRandom::range(int lo, int hi) {
  if (script.empty()) return fallback_.range(lo, hi);
  const int v = script.front();
  script.pop_front();
  return v;
}

PlayFixture::PlayFixture(std::int64_t epoch) : backend_(dir_.path(), 1, epoch) {
  auto scripted = std::make_unique<ScriptedRandom>();
  random_ = scripted.get();
  backend_.random = std::move(scripted);
  engine_ = std::make_unique<Engine>(backend_.backend());
  backend_.clock.attach(engine_.get());
  top::setDocumentsFolder(dir_.path());
  game_ = std::make_unique<Game>(*engine_, net_, testSettings());
  engine_->addPoller([this] { net_.deliverReady(); });
  game_->services.installUpdateParticles();
  game_->services.powerUpPage = [this] { ++powerUpPageCalls; };
  engine_->scenes().registerScene("menu-scene", [this] { return std::make_unique<StandInMenu>(*engine_, menuLoads); });
  registerPlayScenes(*game_);
}

PlayFixture::~PlayFixture() {
  engine_->scenes().removeAll();
  engine_->scenes().collect();
  engine_.reset();
  top::setDocumentsFolder({});
}

void PlayFixture::scriptBoard(const std::vector<std::string>& rows, const std::string& scene) {
  const ThemeProfile* theme = themeForScene(scene);
  ASSERT_NE(theme, nullptr);
  const int regime = static_cast<int>(engine_->wallClock().seconds() % 3);
  const Board b = Board::fromRows(rows);
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      int draw = 0;
      for (int d = 0; d < 10 && draw == 0; ++d) {
        if (b.at(c, r).gemType == theme->colorTable.colorOf(regime, d)) draw = d == 0 ? 10 : d;
      }
      ASSERT_NE(draw, 0) << "no digit gives " << b.at(c, r).gemType;
      random_->script.push_back(draw);
    }
  }
}

void PlayFixture::enter(const std::string& scene) { engine_->scenes().gotoScene(scene, Transition::none()); }

PlayScene& PlayFixture::play() {
  auto* p = engine_->scenes().moduleAs<PlayScene>(engine_->scenes().current());
  if (!p) throw std::runtime_error("no play scene is current");
  return *p;
}

void PlayFixture::tapCell(int column, int row) { tap(cellX(column), cellY(row)); }

bool PlayFixture::tap(double x, double y) {
  const bool taken = engine_->touch(Phase::Began, x, y);
  engine_->touch(Phase::Ended, x, y);
  return taken;
}

bool PlayFixture::tapOn(const std::string& name) {
  auto obj = findByName(*engine_->stage().root, name, true);
  if (!obj) {
    ADD_FAILURE() << "nothing visible is named " << name;
    return false;
  }
  double cx, cy;
  obj->contentCentre(cx, cy);
  return tap(cx, cy);
}

std::size_t PlayFixture::countOf(const std::string& name) const {
  return findAllByName(*engine_->stage().root, name).size();
}

std::string PlayFixture::textOf(const std::string& name) const {
  auto obj = find(name);
  return obj ? shownText(*obj) : std::string("<none>");
}

bool PlayFixture::printed(const std::string& line) const { return printedCount(line) > 0; }

std::size_t PlayFixture::printedCount(const std::string& line) const {
  const auto& lines = console();
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

std::string PlayFixture::readFile(const std::string& name) const {
  std::ifstream in(dir_.path() / name, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void PlayFixture::writeFile(const std::string& name, const std::string& content) const {
  std::ofstream out(dir_.path() / name, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace grib::test
