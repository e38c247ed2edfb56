/*
 * Routes touches to the topmost object that takes them, and key events to registered listeners. A
 * button that takes a Began becomes the focus and gets the later phases wherever the finger goes;
 * without a focus, every phase is walked through the tree by position. Handlers may change the
 * tree or the listener list, so both loops run over copies and check each item again before using
 * it.
 */
#include "platform/touch_router.hpp"

#include <algorithm>

#include "platform/image_button.hpp"
#include "platform/text_field.hpp"

namespace grib {

namespace {
bool takesTouches(const DisplayObject& o) {
  // A disabled button is passed over, so the touch can reach what lies beneath it.
  if (o.kind() == Kind::Button) return static_cast<const ImageButton&>(o).enabled;
  return static_cast<bool>(o.onTouch) || o.kind() == Kind::TextField;
}
}  // namespace

bool TouchRouter::deliverTo_(DisplayObject& obj, const TouchEvent& ev) {
  if (obj.kind() == Kind::Button) {
    auto& b = static_cast<ImageButton&>(obj);
    if (!b.enabled) return false;
    if (ev.phase == Phase::Began) {
      b.held_ = true;
      focus_ = b.shared_from_this();
      if (b.onPress) b.onPress(b);
      return true;
    }
    // Requiring visibility keeps a button that was hidden during the press from firing.
    const bool inside = b.containsContentPoint(ev.x, ev.y) && b.effectivelyVisible();
    if (ev.phase == Phase::Moved) {
      // Sliding off lets the button up and sliding back presses it again.
      b.held_ = inside;
      return true;
    }
    // Held state and focus are cleared before the action runs. Moved outside and then Ended
    // inside, with no Moved between, does not fire, because `held_` was already false.
    const bool wasHeld = b.held_;
    b.held_ = false;
    focus_.reset();
    if (ev.phase == Phase::Ended && inside && wasHeld && b.enabled && b.onRelease) {
      auto keep = b.shared_from_this();  // the action may remove the button
      b.onRelease(b);
    }
    return true;
  }
  if (obj.kind() == Kind::TextField && !obj.onTouch) {
    if (ev.phase == Phase::Began && onFieldTouched) onFieldTouched(static_cast<TextField&>(obj));
    // Later phases over a field are taken too, so they do not fall through to objects below.
    return true;
  }
  auto keep = obj.shared_from_this();
  return obj.onTouch(ev);
}

bool TouchRouter::walk_(Group& g, const TouchEvent& ev) {
  // Copy: a handler may change the children while we walk them.
  const std::vector<ObjectPtr> kids = g.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject& c = **it;
    // An earlier handler in this walk may have hidden or removed this child, or moved it to
    // another group.
    if (!c.visible || c.removed() || c.parent() != &g) continue;
    if (c.kind() == Kind::Group) {
      // Children come first; the group's own handler gets the touch only if none of them took it.
      if (walk_(static_cast<Group&>(c), ev)) return true;
      if (!c.onTouch) continue;
    }
    if (!takesTouches(c)) continue;
    if (!c.containsContentPoint(ev.x, ev.y)) continue;
    if (deliverTo_(c, ev)) return true;
  }
  return false;
}

bool TouchRouter::dispatch(Group& root, Phase phase, double x, double y) {
  if (phase == Phase::Began) {
    xStart_ = x;
    yStart_ = y;
    focus_.reset();
  }
  TouchEvent ev{phase, x, y, xStart_, yStart_};
  if (auto f = focus_.lock(); f && phase != Phase::Began) {
    if (f->removed()) {
      focus_.reset();
      // The removed button's event is swallowed; with the focus cleared, later ones are walked by
      // position.
      return true;
    }
    return deliverTo_(*f, ev);
  }
  return walk_(root, ev);
}

int KeyListeners::add(Listener fn, Guard owner) {
  entries_.push_back(Entry{nextId_, std::move(fn), std::move(owner)});
  return nextId_++;
}

void KeyListeners::remove(int id) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                 entries_.end());
}

bool KeyListeners::dispatch(const KeyEvent& ev) {
  bool handled = false;
  const std::vector<Entry> snapshot = entries_;  // listeners may add or remove listeners
  for (const Entry& e : snapshot) {
    // A listener removed by an earlier one is skipped, and one added during the dispatch waits for
    // the next event.
    const bool stillThere = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
    if (!stillThere || !e.owner.alive()) continue;
    // The call stands left of `||` so that every remaining listener runs even after one has
    // handled the key.
    handled = e.fn(ev) || handled;
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.owner.alive(); }),
                 entries_.end());
  return handled;
}

std::size_t KeyListeners::size() const {
  // Entries with dead owners stay until the next dispatch, so the live ones are counted.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.owner.alive(); }));
}

}  // namespace grib
