// A single-line text field drawn by the game; the secure kind shows dots instead of its text.
#pragma once

#include <memory>
#include <string>

#include "platform/display_object.hpp"

namespace grib {

class TextField : public DisplayObject {
 public:
  TextField(double w, double h, bool secure) : DisplayObject(Kind::TextField), secure(secure) { setSize(w, h); }

  std::string text;
  std::string placeholder;
  std::string font = "native";
  double fontSize = 16;
  bool secure;
  bool focused = false;

  // What the field shows: the text, or one dot per character for the secure kind.
  std::string shownText() const;
  void appendUtf8(const std::string& s) { text += s; }
  void backspace();  // removes the last UTF-8 character
};

std::shared_ptr<TextField> newTextField(Group* parent, double left, double top, double w, double h, bool secure);

}  // namespace grib
