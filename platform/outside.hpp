// The outside world as the game sees it: sound, system calls, the wall clock and the random generator.
#pragma once

#include <cstdint>
#include <string>

namespace grib {

// Sound effects and the one music track. Ids are the backend's; 0 means none.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual int load(const std::string& path) = 0;
  // loops: 0 plays once, -1 repeats without end. Returns a channel id, 0 when nothing plays.
  virtual int play(int sound, int loops) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void stop(int channel) = 0;
};

class SystemCalls {
 public:
  virtual ~SystemCalls() = default;
  // Opens a web link, a store page or a "mailto:" mail composer with the system.
  virtual void openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual void hideStatusBar() {}
};

// Wall-clock time in whole seconds since the epoch.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t seconds() const = 0;
};

// The game's one random generator. Tests swap in their own to choose colours and places.
class Random {
 public:
  virtual ~Random() = default;
  virtual void seed(std::uint64_t s) = 0;
  // A whole number from lo to hi, both included.
  virtual int range(int lo, int hi) = 0;
  // A number in [0, 1).
  virtual double unit() = 0;
};

// Mersenne twister with its own mapping to ranges, so a seed gives the same game everywhere.
class TwisterRandom : public Random {
 public:
  explicit TwisterRandom(std::uint64_t s = 5489u) { seed(s); }
  void seed(std::uint64_t s) override;
  int range(int lo, int hi) override;
  double unit() override;

 private:
  std::uint32_t next_();
  std::uint32_t mt_[624];
  int index_ = 624;
};

// A fixed seed: later seed() calls from the game are ignored, so a run replays exactly.
class FixedSeedRandom : public TwisterRandom {
 public:
  explicit FixedSeedRandom(std::uint64_t s) : TwisterRandom(s) {}
  void seed(std::uint64_t) override {}
};

}  // namespace grib
