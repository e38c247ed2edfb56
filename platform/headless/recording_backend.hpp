// The headless backend: records sounds, links and quits, and keeps a virtual wall clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/engine.hpp"
#include "platform/outside.hpp"

namespace grib {

struct SoundEvent {
  std::string op;  // "load", "play", "pause", "resume", "stop"
  std::string path;
  int loops = 0;
  int channel = 0;
};

class RecordingAudio : public Audio {
 public:
  int load(const std::string& path) override;
  int play(int sound, int loops) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;

  const std::vector<SoundEvent>& events() const { return events_; }
  // Paths of every sound played, in order.
  std::vector<std::string> played() const;
  // Looping channels (music) still playing: not paused or stopped.
  std::vector<SoundEvent> playing() const;
  void clear() { events_.clear(); }

 private:
  std::string pathOfChannel_(int channel) const;
  std::vector<std::string> sounds_;  // id - 1 -> path
  std::vector<SoundEvent> channels_; // id - 1 -> what it plays
  std::vector<bool> active_;
  std::vector<SoundEvent> events_;
};

class RecordingSystem : public SystemCalls {
 public:
  void openUrl(const std::string& url) override { urls.push_back(url); }
  void quit() override { ++quits; }
  void hideStatusBar() override { ++statusBarHides; }
  std::vector<std::string> urls;
  int quits = 0;
  int statusBarHides = 0;
};

// Wall-clock seconds: a start epoch plus the engine's virtual time.
class VirtualWallClock : public WallClock {
 public:
  explicit VirtualWallClock(std::int64_t epoch = 1'700'000'000) : epoch_(epoch) {}
  void attach(const Engine* engine) { engine_ = engine; }
  std::int64_t seconds() const override { return epoch_ + (engine_ ? engine_->now() / 1000 : 0); }

 private:
  std::int64_t epoch_;
  const Engine* engine_ = nullptr;
};

// Everything a headless engine needs, owned in one place.
struct HeadlessBackend {
  HeadlessBackend(std::filesystem::path documents, std::uint64_t seed, std::int64_t epoch, bool echoConsole = false);
  Backend backend();

  RecordingAudio audio;
  RecordingSystem system;
  VirtualWallClock clock;
  std::unique_ptr<Random> random;
  RecordingConsole console;
  std::filesystem::path documents;
};

}  // namespace grib
