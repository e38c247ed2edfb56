/*
 * Builds a form post's text by appending encoded pairs to one growing string, so the order of the
 * add() calls is the order in the body.
 */
#include "shell/form_body.hpp"

namespace grib {

std::string urlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // As an unsigned char the byte 0xE9 is 233, not a negative number, so c >> 4 is 14 and the
    // output is %E9.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

FormBody& FormBody::add(std::string_view name, std::string_view value) {
  if (value.empty()) return *this;
  text_ += urlEncode(name);
  text_ += '=';
  text_ += urlEncode(value);
  text_ += '&';
  return *this;
}

}  // namespace grib
