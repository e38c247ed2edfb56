// Value files: the game's only persistent store, one value per small text file in the documents folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace grib::top {

// The game's whole numbers (coins, scores, switches, flags).
using Number = std::int64_t;

// What getFile gives: the file's whole content as text, or the number 0 for a file that did not
// exist before the call.
using FileResult = std::variant<Number, std::string>;

// Where the value files live. Until it is set (or when set empty) every write does nothing and
// every read gives 0, as for a folder that cannot be opened.
void setDocumentsFolder(std::filesystem::path folder);
const std::filesystem::path& documentsFolder();

// Replaces the file's content with the value's text (no line end). The old content is replaced in
// one step: a write cut off by a crash leaves the old value or the new one, never a part. A write
// that cannot be done changes nothing and reports nothing.
void updateFile(std::string_view name, Number value);
void updateFile(std::string_view name, std::string_view text);

// The whole content as text if the file exists; otherwise creates it holding "0" and gives the
// number 0 (also when it cannot be created). Never fails.
FileResult getFile(std::string_view name);

// Numeric reading: a decimal whole number with optional sign, blanks and line ends allowed around
// it. Anything else (empty, letters, a fraction, an exponent, too large) reads as 0.
Number readNumber(const FileResult& result);
Number parseNumber(std::string_view text);

// Text reading: the content unchanged; a missing file reads as "0".
std::string readText(const FileResult& result);

// getFile followed by the numeric or text reading.
Number getNumber(std::string_view name);
std::string getText(std::string_view name);

}  // namespace grib::top
