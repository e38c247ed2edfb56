// A fresh headless engine for a test: its own data folder, recorded sounds, links and console lines,
// and the moves a player makes (taps, keys, alert buttons) at exact virtual times.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/headless/recording_backend.hpp"
#include "platform/stage_query.hpp"
#include "support/temp_dir.hpp"

namespace grib::test {

class TestEngine {
 public:
  explicit TestEngine(std::uint64_t seed = 1, std::int64_t epoch = 1'700'000'000);
  // With a generator of the test's own, to choose colours and places.
  TestEngine(std::unique_ptr<Random> random, std::int64_t epoch);
  virtual ~TestEngine();

  Engine& engine() { return *engine_; }
  HeadlessBackend& backend() { return backend_; }
  const std::filesystem::path& documents() const { return dir_.path(); }

  void advance(int ms) { engine_->advance(ms); }
  // Began then ended at one point; returns whether the began phase was taken.
  bool tap(double x, double y);
  void press(double x, double y) { engine_->touch(Phase::Began, x, y); }
  void release(double x, double y) { engine_->touch(Phase::Ended, x, y); }
  // Taps the centre of the topmost visible object of that name; fails the test when there is none.
  bool tapOn(const std::string& name);
  // A key's down and up phases.
  bool key(const std::string& name);
  // Presses button `index` (1-based) of the open alert; fails the test when none is open.
  void answerAlert(int index);

  ObjectPtr find(const std::string& name) const { return findByName(*engine_->stage().root, name); }
  ObjectPtr findVisible(const std::string& name) const { return findByName(*engine_->stage().root, name, true); }
  bool isVisible(const std::string& name) const { return findVisible(name) != nullptr; }
  // The text a named object shows; "" when there is none.
  std::string textOf(const std::string& name) const;
  std::string imageOf(const std::string& name) const;
  std::vector<std::string> dump() const { return dumpStage(*engine_->stage().root); }

  const std::vector<std::string>& console() const { return backend_.console.lines(); }
  bool printed(const std::string& line) const;
  std::vector<std::string> soundsPlayed() const { return backend_.audio.played(); }
  const std::vector<std::string>& urls() const { return backend_.system.urls; }
  const std::vector<Alert>& alertsShown() { return engine_->alerts().history(); }
  std::size_t printedCount(const std::string& line) const;
  std::size_t countOf(const std::string& name) const { return findAllByName(*engine_->stage().root, name).size(); }

  // The raw content of a value file, or nullopt-like "<missing>" when it does not exist.
  std::string readFile(const std::string& name) const;
  bool fileExists(const std::string& name) const;
  void writeFile(const std::string& name, const std::string& content) const;

 protected:
  // Unloads every module and ends the engine; a derived fixture calls it first, while what the modules
  // refer to still stands.
  void destroyEngine() { engine_.reset(); }

 private:
  TempDir dir_;
  HeadlessBackend backend_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace grib::test
