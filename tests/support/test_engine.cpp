/*
 * Drives a headless engine the way a player would and reads back the outcome. The engine is built
 * from the backend, and the backend from the folder's path, so the three are created in that
 * order. Input goes to the engine as paired phases; queries read the stage, the recorded console
 * or the data folder.
 */
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace grib::test {

TestEngine::TestEngine(std::uint64_t seed, std::int64_t epoch)
    : backend_(dir_.path(), seed, epoch), engine_(std::make_unique<Engine>(backend_.backend())) {
  backend_.clock.attach(engine_.get());
}

TestEngine::TestEngine(std::unique_ptr<Random> random, std::int64_t epoch) : backend_(dir_.path(), 1, epoch) {
  // Replaced before the engine is built from the backend, so the engine starts with the test's
  // generator.
  backend_.random = std::move(random);
  engine_ = std::make_unique<Engine>(backend_.backend());
  backend_.clock.attach(engine_.get());
}

TestEngine::~TestEngine() { engine_.reset(); }

bool TestEngine::tap(double x, double y) {
  const bool taken = engine_->touch(Phase::Began, x, y);
  // Sent even when the first phase was not taken; its own result is dropped.
  engine_->touch(Phase::Ended, x, y);
  return taken;
}

bool TestEngine::tapOn(const std::string& name) {
  auto obj = findVisible(name);
  if (!obj) {
    ADD_FAILURE() << "nothing visible is named " << name;
    // ADD_FAILURE records the failure without ending the test, hence the return.
    return false;
  }
  double cx, cy;
  obj->contentCentre(cx, cy);
  return tap(cx, cy);
}

bool TestEngine::key(const std::string& name) {
  engine_->key("down", name);
  // Only the up phase's result is reported.
  return engine_->key("up", name);
}

void TestEngine::answerAlert(int index) {
  if (!engine_->alerts().open()) {
    ADD_FAILURE() << "no alert is open";
    return;
  }
  engine_->alerts().press(index);
}

std::string TestEngine::textOf(const std::string& name) const {
  auto obj = find(name);
  return obj ? shownText(*obj) : std::string();
}

std::string TestEngine::imageOf(const std::string& name) const {
  auto obj = find(name);
  return obj ? shownImage(*obj) : std::string();
}

bool TestEngine::printed(const std::string& line) const { return printedCount(line) > 0; }

std::size_t TestEngine::printedCount(const std::string& line) const {
  const auto& lines = console();
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

std::string TestEngine::readFile(const std::string& name) const {
  std::ifstream in(dir_.path() / name, std::ios::binary);
  // Tells an absent file from an empty one, which gives "".
  if (!in) return "<missing>";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TestEngine::fileExists(const std::string& name) const { return std::filesystem::exists(dir_.path() / name); }

void TestEngine::writeFile(const std::string& name, const std::string& content) const {
  std::ofstream out(dir_.path() / name, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace grib::test
