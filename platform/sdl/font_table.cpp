/*
 * Turns a font name and pixel size into an opened font, and a text into its size. FontTextMeasurer
 * asks FontTable::measure, which goes through font(), so the first measurement may be what opens
 * the font library. Both classes remember results in plain maps without a lock, so calls belong on
 * one thread.
 */
#include "platform/sdl/font_table.hpp"

#include "platform/sdl/late_libraries.hpp"

#include <algorithm>
#include <cmath>

namespace grib {

std::string fontFileFor(const std::string& name) {
  static const std::map<std::string, std::string> table = {
      {"GROBOLD", "rounded-bold.ttf"}, {"biting my nails", "hand.ttf"}, {"Helvetica", "sans.ttf"},
      {"native", "sans.ttf"},          {"native.systemFont", "sans.ttf"},
      {"", "sans.ttf"},                {"native-bold", "sans-bold.ttf"},
      {"native.systemFontBold", "sans-bold.ttf"},
  };
  auto it = table.find(name);
  return it == table.end() ? std::string() : it->second;
}

FontTable::FontTable(std::filesystem::path fontDir, MissingAssets& missing) : dir_(std::move(fontDir)), missing_(missing) {}

// Fonts are closed before Quit, while the library that made them is still running. Without ttf_
// the map holds only nulls.
FontTable::~FontTable() {
  if (!ttf_) return;
  for (auto& [key, f] : open_) {
    if (f) ttf_->CloseFont(f);
  }
  ttf_->Quit();
}

TTF_Font* FontTable::font(const std::string& name, int pixelSize) {
  // Clamped before the key is built, so sizes 0 and -3 share the entry for size 1.
  pixelSize = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_pair(name, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* f = nullptr;
  const std::string file = fontFileFor(name);
  if (!ttf_ && !tried_) {
    // The font library opens with the first font asked for; TTF_Init is counted, paired with the Quit above.
    tried_ = true;
    const FontLibrary* lib = fontLibrary();
    if (lib && lib->Init() == 0) ttf_ = lib;
  }
  if (!file.empty() && ttf_) f = ttf_->OpenFont((dir_ / file).c_str(), pixelSize);
  if (!f) missing_.font(name);
  open_[key] = f;
  return f;
}

// A trailing newline counts as one more, empty line. With a line skip of 30 and a font height of
// 28, "ab\ncd\n" has three lines and is 2 * 30 + 28 = 88 high.
bool FontTable::measure(const std::string& name, int pixelSize, const std::string& text, int& w, int& h) {
  TTF_Font* f = font(name, pixelSize);
  if (!f) return false;
  w = 0;
  int lines = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int lw = 0, lh = 0;
    if (!line.empty()) ttf_->SizeUTF8(f, line.c_str(), &lw, &lh);
    w = std::max(w, lw);
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  h = lines == 1 ? ttf_->FontHeight(f) : (lines - 1) * ttf_->FontLineSkip(f) + ttf_->FontHeight(f);
  return true;
}

void FontTextMeasurer::measure(const std::string& font, double size, const std::string& text, double& w,
                               double& h) const {
  const int px = static_cast<int>(std::lround(size * 2));
  // The separators keep size and text apart: without them size 12 with text "3" and size 1 with
  // text "23" would share a key.
  std::string key = font + '\x1f' + std::to_string(px) + '\x1f' + text;
  if (auto it = sizes_.find(key); it != sizes_.end()) {
    w = it->second.first;
    h = it->second.second;
    return;
  }
  int iw = 0, ih = 0;
  if (fonts_->measure(font, px, text, iw, ih)) {
    w = iw / 2.0;
    h = ih / 2.0;
  } else {
    fallback_.measure(font, size, text, w, h);
  }
  // Emptied before the insert, so the newest size is kept.
  if (sizes_.size() > 4096) sizes_.clear();
  sizes_.emplace(std::move(key), std::make_pair(w, h));
}

}  // namespace grib
