// The game's font names mapped to the bundled font files, opened once per pixel size; also measures texts.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/display_object.hpp"
#include "platform/sdl/missing_assets.hpp"

typedef struct _TTF_Font TTF_Font;

namespace grib {

struct FontLibrary;

// The file under the fonts folder for a font name, or "" for a name the game does not know.
std::string fontFileFor(const std::string& name);

class FontTable {
 public:
  FontTable(std::filesystem::path fontDir, MissingAssets& missing);
  ~FontTable();
  FontTable(const FontTable&) = delete;
  FontTable& operator=(const FontTable&) = delete;

  // Null for an unknown name or a file that does not open (told about once).
  TTF_Font* font(const std::string& name, int pixelSize);
  // Width of the widest line and height of all lines, in pixels at `pixelSize`; false without the font.
  bool measure(const std::string& name, int pixelSize, const std::string& text, int& w, int& h);

 private:
  std::filesystem::path dir_;
  MissingAssets& missing_;
  const FontLibrary* ttf_ = nullptr;  // set once the library has opened
  bool tried_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;  // null entries: failed, not tried again
};

// Text sizes in content units from the real fonts, so layout matches what is drawn. Measured at twice the
// size, the size drawn at the usual zoom, so both use one opened font.
class FontTextMeasurer : public TextMeasurer {
 public:
  explicit FontTextMeasurer(std::shared_ptr<FontTable> fonts) : fonts_(std::move(fonts)) {}
  void measure(const std::string& font, double size, const std::string& text, double& w, double& h) const override;

 private:
  std::shared_ptr<FontTable> fonts_;
  ApproxTextMeasurer fallback_;
  // Shaping a text is costly and layout asks for the same sizes every frame.
  mutable std::map<std::string, std::pair<double, double>> sizes_;
};

}  // namespace grib
