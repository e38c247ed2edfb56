// Routes touches to the topmost visible object under the point that takes them, and keys to their listeners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display_object.hpp"
#include "platform/lifetime.hpp"

namespace grib {

class TextField;

class TouchRouter {
 public:
  // Delivers one touch phase at content coordinates; returns whether something took it.
  bool dispatch(Group& root, Phase phase, double x, double y);
  // A touch focused on an object goes to it alone until it ends (buttons take focus when pressed).
  void setFocus(const ObjectPtr& obj) { focus_ = obj; }
  // A touch that begins on a text field without a handler of its own focuses it.
  std::function<void(TextField&)> onFieldTouched;

 private:
  bool deliverTo_(DisplayObject& obj, const TouchEvent& ev);
  bool walk_(Group& g, const TouchEvent& ev);

  std::weak_ptr<DisplayObject> focus_;
  double xStart_ = 0, yStart_ = 0;
};

struct KeyEvent {
  std::string phase;    // "down" or "up"
  std::string keyName;  // "back", "menu", ...
};

class KeyListeners {
 public:
  using Listener = std::function<bool(const KeyEvent&)>;
  // Returns an id for remove(); the listener is dropped once its owner is gone.
  int add(Listener fn, Guard owner = {});
  void remove(int id);
  // Every live listener hears the key, in the order added; true when any reported it handled.
  bool dispatch(const KeyEvent& ev);
  std::size_t size() const;

 private:
  struct Entry {
    int id;
    Listener fn;
    Guard owner;
  };
  int nextId_ = 1;
  std::vector<Entry> entries_;
};

}  // namespace grib
