// Named scenes: a module object made when it loads, a view built when the scene is created,
// transitions between them, and removal of the others.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.hpp"
#include "platform/lifetime.hpp"

namespace grib {

class TimerQueue;
class Tweens;

// A scene's module. Its constructor is the module's load work; its destructor runs when it unloads.
class SceneModule {
 public:
  virtual ~SceneModule() = default;
  virtual void created(Group& view) { (void)view; }
  virtual void entered() {}
  virtual void exited() {}
  virtual void destroyed() {}
  // Dies when the module unloads: hand it to every timer, tween and listener the module starts.
  Guard guard() const { return lifetime_.guard(); }

 private:
  friend class SceneManager;
  Lifetime lifetime_;
};

struct Transition {
  enum class Effect { None, Fade };
  Effect effect = Effect::None;
  int time = 0;  // ms
  static Transition none() { return {}; }
  static Transition fade(int ms) { return {Effect::Fade, ms}; }
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<SceneModule>()>;

  SceneManager(TimerQueue& timers, Tweens& tweens, Group& layer) : timers_(timers), tweens_(tweens), layer_(layer) {}
  ~SceneManager();

  void registerScene(const std::string& name, Factory factory);
  bool registered(const std::string& name) const { return records_.count(name) != 0; }

  // Loads the module if needed, builds the view if needed, then shows it. With a fade the old scene fades out
  // over the first half and the new one fades in over the second (over the whole time when there is no old
  // scene); at the end the old scene is exited and
  // the new one entered. Requests made during a transition wait for it to end.
  void gotoScene(const std::string& name, Transition t = {});
  // Loads a module without showing its scene; does nothing when it is already loaded.
  SceneModule* loadModule(const std::string& name);
  bool isLoaded(const std::string& name) const;
  SceneModule* module(const std::string& name) const;
  template <class T>
  T* moduleAs(const std::string& name) const {
    return dynamic_cast<T*>(module(name));
  }
  // Destroys every scene but the current one and unloads their modules.
  void removeAll();
  // Destroys one scene's view and unloads its module.
  void removeScene(const std::string& name);

  const std::string& current() const { return current_; }
  bool inTransition() const { return transitioning_; }
  std::shared_ptr<Group> view(const std::string& name) const;
  // Deletes unloaded modules; called where no module code can be on the stack.
  void collect();
  // Every scene event in order ("menu-scene created", ...), for tests.
  std::vector<std::string> log;

 private:
  struct Record {
    Factory factory;
    std::unique_ptr<SceneModule> module;
    std::shared_ptr<Group> view;
  };
  struct Request {
    std::string name;
    Transition t;
  };
  void start_(const Request& r);
  void finish_(const std::string& from, const std::string& to);
  void unload_(Record& r, const std::string& name);

  TimerQueue& timers_;
  Tweens& tweens_;
  Group& layer_;
  std::map<std::string, Record> records_;
  std::string current_;
  bool transitioning_ = false;
  std::vector<Request> pending_;
  std::vector<std::unique_ptr<SceneModule>> graveyard_;
  Lifetime lifetime_;
};

}  // namespace grib
