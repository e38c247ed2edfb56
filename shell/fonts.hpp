// The font names the screens ask for; the backend maps each to a font file.
#pragma once

namespace grib::fonts {

inline constexpr const char* kGrobold = "GROBOLD";
inline constexpr const char* kBitingMyNails = "biting my nails";
inline constexpr const char* kHelvetica = "Helvetica";
inline constexpr const char* kSystem = "native";
inline constexpr const char* kSystemBold = "native-bold";

}  // namespace grib::fonts
