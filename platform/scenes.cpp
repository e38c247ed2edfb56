/*
 * Keeps named scenes and moves between them. A request passes through gotoScene, which queues it
 * while a fade runs, then start_, which loads the module, builds or raises the view and sets up
 * any fade, and last finish_, which swaps the scenes and takes the next queued request. Until
 * finish_ runs, current_ still names the old scene. Unloaded modules are parked in graveyard_
 * until collect or the destructor frees them.
 */
#include "platform/scenes.hpp"

#include "platform/timer_queue.hpp"
#include "platform/tween.hpp"

namespace grib {

SceneManager::~SceneManager() {
  // Unload in a fixed order; modules may still touch the engine while they go.
  for (auto& [name, r] : records_) {
    // Guards of every module expire before the first module is deleted, so no destructor runs
    // while another module's guard is still alive.
    if (r.module) r.module->lifetime_.reset();
  }
  for (auto& [name, r] : records_) r.module.reset();
  graveyard_.clear();
}

void SceneManager::registerScene(const std::string& name, Factory factory) { records_[name].factory = std::move(factory); }

SceneModule* SceneManager::loadModule(const std::string& name) {
  auto it = records_.find(name);
  if (it == records_.end()) return nullptr;
  Record& r = it->second;
  if (!r.module) {
    // Logged before the factory runs, so a module that loads others while being built stands ahead
    // of them in the log.
    log.push_back(name + " loaded");
    auto m = r.factory();
    // The factory may itself load other modules; look the record up again.
    records_[name].module = std::move(m);
  }
  return records_[name].module.get();
}

bool SceneManager::isLoaded(const std::string& name) const {
  auto it = records_.find(name);
  return it != records_.end() && it->second.module != nullptr;
}

SceneModule* SceneManager::module(const std::string& name) const {
  auto it = records_.find(name);
  return it == records_.end() ? nullptr : it->second.module.get();
}

std::shared_ptr<Group> SceneManager::view(const std::string& name) const {
  auto it = records_.find(name);
  return it == records_.end() ? nullptr : it->second.view;
}

void SceneManager::gotoScene(const std::string& name, Transition t) {
  if (!records_.count(name)) return;
  if (transitioning_) {
    pending_.push_back(Request{name, t});
    return;
  }
  if (name == current_) return;
  start_(Request{name, t});
}

void SceneManager::start_(const Request& req) {
  if (!loadModule(req.name)) return;
  Record& r = records_[req.name];
  // A view outlives its scene's exit, so created runs once per view; coming back only raises it
  // and shows it again.
  if (!r.view) {
    r.view = std::make_shared<Group>();
    r.view->name = req.name;
    layer_.insert(r.view);
    log.push_back(req.name + " created");
    r.module->created(*r.view);
  } else {
    layer_.toFront(r.view.get());
    r.view->visible = true;
  }
  const std::string from = current_;
  const std::string to = req.name;
  auto oldView = from.empty() ? nullptr : records_[from].view;
  if (req.t.effect == Transition::Effect::Fade && req.t.time > 0) {
    transitioning_ = true;
    // With nothing to fade out, the first scene fades in over the whole time.
    const int half = oldView ? req.t.time / 2 : 0;
    r.view->alpha = 0;
    if (oldView) tweens_.to(oldView, {.time = half, .to = {.alpha = 0.0}});
    // A fade of 301 ms with an old view gives half = 150: out during 0-150, in during 150-301.
    tweens_.to(r.view, {.time = req.t.time - half, .delay = half, .to = {.alpha = 1.0}});
    timers_.after(req.t.time, [this, from, to] { finish_(from, to); }, lifetime_.guard());
  } else {
    r.view->alpha = 1;
    finish_(from, to);
  }
}

void SceneManager::finish_(const std::string& from, const std::string& to) {
  transitioning_ = false;
  auto toIt = records_.find(to);
  if (toIt == records_.end() || !toIt->second.module) return;
  // The alpha is set outright, so the end state doesn't depend on whether this timer or the last
  // tween step runs first.
  if (toIt->second.view) toIt->second.view->alpha = 1;
  if (!from.empty()) {
    Record& old = records_[from];
    if (old.module && old.view) {
      old.view->visible = false;
      log.push_back(from + " exited");
      old.module->exited();
    }
  }
  current_ = to;
  Record& now = records_[to];
  // Checked again because exited() above can run scene code that unloads the target, which is not
  // yet current_.
  if (now.module) {
    log.push_back(to + " entered");
    now.module->entered();
  }
  if (!pending_.empty()) {
    Request next = pending_.front();
    pending_.erase(pending_.begin());
    gotoScene(next.name, next.t);
  }
}

// The view goes before the module, so destroyed() still finds both in place.
void SceneManager::unload_(Record& r, const std::string& name) {
  if (r.view) {
    if (r.module) {
      log.push_back(name + " destroyed");
      r.module->destroyed();
    }
    r.view->removeSelf();
    r.view.reset();
  }
  if (r.module) {
    log.push_back(name + " unloaded");
    r.module->lifetime_.reset();
    // The module may itself have asked for this removal and still be on the stack, so it is parked
    // rather than deleted; its guards have already expired.
    graveyard_.push_back(std::move(r.module));
  }
}

void SceneManager::removeAll() {
  // Names are gathered first, which fixes the set before any destroyed() hook runs.
  std::vector<std::string> names;
  for (auto& [name, r] : records_) {
    if (name != current_ && (r.module || r.view)) names.push_back(name);
  }
  for (const auto& n : names) unload_(records_[n], n);
}

void SceneManager::removeScene(const std::string& name) {
  auto it = records_.find(name);
  if (it == records_.end() || name == current_) return;
  unload_(it->second, name);
}

void SceneManager::collect() { graveyard_.clear(); }

}  // namespace grib
