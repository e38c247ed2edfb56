/*
 * Runs timers, frames and input on one virtual clock that moves only inside advance(). Each
 * advance runs the pollers, then steps through due timers and frames in time order; a frame
 * updates tweens, calls listeners and steps animations. Touches and keys are dispatched straight
 * away, and typed text goes to a weakly held focused field. scenes_.collect() is called between
 * these steps, not from within a callback.
 */
#include "platform/engine.hpp"

#include <algorithm>

#include "platform/frame_animation.hpp"

namespace grib {

Stage::Stage() : root(std::make_shared<Group>()), scenes(std::make_shared<Group>()), overlay(std::make_shared<Group>()) {
  root->isRoot = true;
  root->name = "stage";
  scenes->name = "scenes";
  overlay->name = "overlay";
  // Insertion order is stacking order, so the overlay lies above the scenes.
  root->insert(scenes);
  root->insert(overlay);
}

Engine::Engine(Backend backend) : backend_(std::move(backend)) {
  router_.onFieldTouched = [this](TextField& f) { focus(std::static_pointer_cast<TextField>(f.shared_from_this())); };
}

Engine::~Engine() = default;

void Engine::advance(int ms) {
  scenes_.collect();
  for (auto& p : pollers_) p();
  scenes_.collect();
  // A negative ms counts as zero, which still runs whatever is due now.
  const std::int64_t target = timers_.now() + std::max(0, ms);
  for (;;) {
    // Both times are read again on each pass, since a callback may add or cancel timers. Frames
    // fall at 17, 34 and 50 ms, so advance(40) from zero with a timer at 34 runs frame 17, timer
    // 34, frame 34, and leaves the clock at 40.
    const std::int64_t due = timers_.nextDue();
    const std::int64_t frameAt = frameTime_(frameIndex_ + 1);
    if (due >= 0 && due <= target && due <= frameAt) {
      timers_.fireOneDue(due);
    } else if (frameAt <= target) {
      timers_.setNow(frameAt);
      ++frameIndex_;
      runFrame_();
    } else {
      break;
    }
    scenes_.collect();
  }
  timers_.setNow(target);
}

namespace {
void stepAnimations(Group& g) {
  // A copy, so a step may change the group's children without upsetting the loop.
  const std::vector<ObjectPtr> kids = g.children();
  for (const auto& c : kids) {
    if (c->kind() == Kind::Animation) {
      static_cast<FrameAnimation&>(*c).step();
    } else if (c->kind() == Kind::Group) {
      stepAnimations(static_cast<Group&>(*c));
    }
  }
}
}  // namespace

void Engine::runFrame_() {
  tweens_.update();
  const auto snapshot = frameListeners_;  // listeners may add or remove listeners
  for (const auto& l : snapshot) {
    // A listener removed by an earlier one in this frame is skipped; one added now first runs in
    // the next frame.
    const bool stillThere = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                                        [&](const FrameListener& f) { return f.id == l.id; });
    if (stillThere && l.owner.alive()) l.fn();
  }
  frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(),
                                       [](const FrameListener& f) { return !f.owner.alive(); }),
                        frameListeners_.end());
  stepAnimations(*stage_.root);
}

bool Engine::touch(Phase phase, double x, double y) {
  const bool taken = router_.dispatch(*stage_.root, phase, x, y);
  scenes_.collect();
  return taken;
}

bool Engine::key(const std::string& phase, const std::string& name) {
  const bool handled = keys_.dispatch(KeyEvent{phase, name});
  scenes_.collect();
  return handled;
}

void Engine::typeText(const std::string& utf8) {
  // Text is dropped when the field has been destroyed or removed from the stage.
  if (auto f = focused_.lock(); f && !f->removed()) f->appendUtf8(utf8);
}

void Engine::backspace() {
  if (auto f = focused_.lock(); f && !f->removed()) f->backspace();
}

TextField* Engine::focusedField() const {
  auto f = focused_.lock();
  return f && !f->removed() ? f.get() : nullptr;
}

void Engine::focus(const std::shared_ptr<TextField>& field) {
  // The old field is cleared first, so focusing the same field again leaves it focused. Null just
  // drops the focus.
  if (auto old = focused_.lock()) old->focused = false;
  focused_ = field;
  if (field) field->focused = true;
}

int Engine::addFrameListener(std::function<void()> fn, Guard owner) {
  frameListeners_.push_back(FrameListener{nextListenerId_, std::move(fn), std::move(owner)});
  return nextListenerId_++;
}

// Can be called from inside a listener, because runFrame_ walks a copy; an unknown id does
// nothing.
void Engine::removeFrameListener(int id) {
  frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(),
                                       [id](const FrameListener& f) { return f.id == id; }),
                        frameListeners_.end());
}

// Pollers cannot be taken out again, so what fn captures must stay valid for as long as the engine
// advances.
void Engine::addPoller(std::function<void()> fn) { pollers_.push_back(std::move(fn)); }

void Engine::quit() {
  // advance() does not look at this flag, so an advance under way runs on to its target.
  quit_ = true;
  backend_.system->quit();
}

}  // namespace grib
