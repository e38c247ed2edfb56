/*
 * Handles the field's text as UTF-8 bytes, finding where characters begin by skipping continuation
 * bytes, those whose top two bits are 10.
 */
#include "platform/text_field.hpp"

namespace grib {

std::string TextField::shownText() const {
  if (!secure) return text;
  std::string dots;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) dots += "\xE2\x80\xA2";  // one bullet per UTF-8 character
  }
  return dots;
}

void TextField::backspace() {
  // Pops continuation bytes up to and including the lead byte: for C3 A9, A9 goes first, then C3
  // ends the loop.
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

std::shared_ptr<TextField> newTextField(Group* parent, double left, double top, double w, double h, bool secure) {
  auto f = std::make_shared<TextField>(w, h, secure);
  f->ref = RefPoint::topLeft();
  f->x = left;
  f->y = top;
  if (parent) parent->insert(f);
  return f;
}

}  // namespace grib
