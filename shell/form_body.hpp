// Form bodies for posts: name=value pairs, each followed by "&", names and values URL-encoded.
#pragma once

#include <string>
#include <string_view>

namespace grib {

// RFC 3986 percent-encoding: letters, digits and -._~ stay, every other byte becomes %XX.
std::string urlEncode(std::string_view text);

class FormBody {
 public:
  // A pair whose value is empty is not sent.
  FormBody& add(std::string_view name, std::string_view value);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace grib
