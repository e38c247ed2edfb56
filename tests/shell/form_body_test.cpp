// Form bodies: RFC 3986 encoding of names and values, "&" after each pair, empty values left out.
#include <gtest/gtest.h>

#include "shell/form_body.hpp"

namespace grib {
namespace {

TEST(FormBody, EncodesEverythingButUnreservedCharacters) {
  EXPECT_EQ(urlEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(urlEncode("a b&c=d%e+f/g?"), "a%20b%26c%3Dd%25e%2Bf%2Fg%3F");
  EXPECT_EQ(urlEncode("Zoë"), "Zo%C3%AB");
  EXPECT_EQ(urlEncode(std::string("\0\n", 2)), "%00%0A");
}

TEST(FormBody, EachPairEndsWithAnAmpersandAndEmptyValuesAreLeftOut) {
  FormBody body;
  body.add("api_key", "k").add("start_date", "").add("user name", "a&b");
  EXPECT_EQ(body.text(), "api_key=k&user%20name=a%26b&");
  EXPECT_EQ(FormBody().add("x", "").text(), "");
}

}  // namespace
}  // namespace grib
