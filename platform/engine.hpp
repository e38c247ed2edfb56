// The engine: one virtual clock and everything that runs on it, the stage, input, scenes and the outside world.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/alerts.hpp"
#include "platform/console.hpp"
#include "platform/display_object.hpp"
#include "platform/outside.hpp"
#include "platform/particles.hpp"
#include "platform/scenes.hpp"
#include "platform/text_field.hpp"
#include "platform/timer_queue.hpp"
#include "platform/touch_router.hpp"
#include "platform/tween.hpp"

namespace grib {

inline constexpr double kContentWidth = 320;
inline constexpr double kContentHeight = 480;
inline constexpr int kFramesPerSecond = 60;

// The layers of the stage, bottom to top. Overlay holds what belongs to no scene: pop-ups, dimmers, sparkles.
struct Stage {
  Stage();
  std::shared_ptr<Group> root;
  std::shared_ptr<Group> scenes;
  std::shared_ptr<Group> overlay;
};

// What the engine needs from outside; each pointer must outlive the engine.
struct Backend {
  Audio* audio = nullptr;
  SystemCalls* system = nullptr;
  WallClock* clock = nullptr;
  Random* random = nullptr;
  Console* console = nullptr;
  std::filesystem::path documents;
};

class Engine {
 public:
  explicit Engine(Backend backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Moves virtual time on by `ms`: network completions first, then timers, tween ends and frames
  // in due-time order (timers before the frame on a tie). advance(a); advance(b) == advance(a + b).
  void advance(int ms);
  std::int64_t now() const { return timers_.now(); }
  std::int64_t frames() const { return frameIndex_; }

  // Input from the backend or a test, in content coordinates.
  bool touch(Phase phase, double x, double y);
  bool key(const std::string& phase, const std::string& name);
  // Typed text goes to the focused text field.
  void typeText(const std::string& utf8);
  void backspace();
  TextField* focusedField() const;
  void focus(const std::shared_ptr<TextField>& field);

  // Per-frame listeners, 60 a second of virtual time.
  int addFrameListener(std::function<void()> fn, Guard owner = {});
  void removeFrameListener(int id);
  std::size_t frameListenerCount() const { return frameListeners_.size(); }
  // Work run at the start of every advance, before any timer: network completions.
  void addPoller(std::function<void()> fn);

  TimerQueue& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  Stage& stage() { return stage_; }
  SceneManager& scenes() { return scenes_; }
  KeyListeners& keys() { return keys_; }
  Particles& particles() { return particles_; }
  Alerts& alerts() { return alerts_; }

  Audio& audio() { return *backend_.audio; }
  SystemCalls& system() { return *backend_.system; }
  const WallClock& wallClock() const { return *backend_.clock; }
  Random& random() { return *backend_.random; }
  Console& console() { return *backend_.console; }
  void print(const std::string& line) { backend_.console->print(line); }
  const std::filesystem::path& documents() const { return backend_.documents; }

  void quit();
  bool quitRequested() const { return quit_; }

 private:
  struct FrameListener {
    int id;
    std::function<void()> fn;
    Guard owner;
  };
  void runFrame_();
  static std::int64_t frameTime_(std::int64_t k) { return (k * 1000 + kFramesPerSecond - 1) / kFramesPerSecond; }

  Backend backend_;
  TimerQueue timers_;
  Tweens tweens_{timers_};
  Stage stage_;
  TouchRouter router_;
  KeyListeners keys_;
  Particles particles_;
  Alerts alerts_;
  // Last, so modules unload while everything they may touch still stands.
  SceneManager scenes_{timers_, tweens_, *stage_.scenes};
  std::vector<FrameListener> frameListeners_;
  std::vector<std::function<void()>> pollers_;
  std::weak_ptr<TextField> focused_;
  std::int64_t frameIndex_ = 0;
  int nextListenerId_ = 1;
  bool quit_ = false;
};

}  // namespace grib
