// What the value-file writer writes, shared by the writer and the test that kills it.
#pragma once

#include <array>
#include <string_view>

namespace grib::testing {

inline constexpr std::array<std::string_view, 3> kKillTestFiles = {"coin.txt", "uname.txt", "score.txt"};

// Long and short values mixed, so a write cut short would show as a value never written.
inline constexpr std::array<std::string_view, 6> kKillTestValues = {
    "50", "1234567890123456789", "0", "ann marie with a rather long name for a value file", "7", "-123456"};

}  // namespace grib::testing
