/*
 * Stores each value as a small file in one folder and reads it back as text or number. Writes go
 * through a temporary file that is renamed over the target. Reads can write too: asking for an
 * absent file creates it. Failures are not reported, and callers see 0 or the old value instead.
 */
#include "shell/top.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>

namespace grib::top {

namespace {

std::filesystem::path& folder() {
  static std::filesystem::path path;
  return path;
}

// Only plain names inside the folder: a name can never reach another directory.
bool plainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// write may take only part of the data, so the loop goes on with the rest; an interrupted call is
// simply repeated.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads the whole file; false when it cannot be opened or read (which counts as missing).
bool readAll(const std::filesystem::path& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[4096];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // On a failed read `out` may hold the first part of the file, so callers must go by the result.
  return ok;
}

void writeValue(std::string_view name, std::string_view text) {
  if (folder().empty() || !plainName(name)) return;
  const std::filesystem::path target = folder() / name;
  // The temporary is unique per process and per write, so two runs of the game cannot mix bytes.
  static std::atomic<unsigned long> serial{0};
  // It sits in the same folder because rename replaces a file in one step only within one file
  // system.
  const std::filesystem::path temp =
      folder() / ("." + std::string(name) + "." + std::to_string(::getpid()) + "." +
                  std::to_string(serial++) + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool written = writeAll(fd, text);
  // Some write errors show up only at close, so its result counts before the old value is
  // replaced.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) ::unlink(temp.c_str());
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void setDocumentsFolder(std::filesystem::path path) { folder() = std::move(path); }

const std::filesystem::path& documentsFolder() { return folder(); }

void updateFile(std::string_view name, Number value) { writeValue(name, std::to_string(value)); }

void updateFile(std::string_view name, std::string_view text) { writeValue(name, text); }

// The result type tells the cases apart: a file holding 0 gives the text "0", an absent one the
// number 0.
FileResult getFile(std::string_view name) {
  if (folder().empty() || !plainName(name)) return Number{0};
  const std::filesystem::path path = folder() / name;
  std::string content;
  if (readAll(path, content)) return content;
  // Create it only if it is really absent: an unreadable file that exists keeps its content.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    writeAll(fd, "0");
    ::close(fd);
  }
  return Number{0};
}

Number parseNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // from_chars reads a minus but not a plus, so the plus is removed by hand. Without the second
  // test "+-5" would read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return 0;
  }
  if (text.empty()) return 0;
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12.5" stops after 12 and gives 0, while "-7" with a line end
  // gives -7. A value beyond 64 bits also gives 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

Number readNumber(const FileResult& result) {
  if (const auto* text = std::get_if<std::string>(&result)) return parseNumber(*text);
  return std::get<Number>(result);
}

std::string readText(const FileResult& result) {
  if (const auto* text = std::get_if<std::string>(&result)) return *text;
  return std::to_string(std::get<Number>(result));
}

// The first read of a name leaves a file holding 0 behind, if the folder allows it.
Number getNumber(std::string_view name) { return readNumber(getFile(name)); }

std::string getText(std::string_view name) { return readText(getFile(name)); }

}  // namespace grib::top
