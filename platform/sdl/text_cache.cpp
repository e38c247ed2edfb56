/*
 * Renders a text once and keeps the surface under a string key, so drawing the same text again
 * costs a lookup. get() stamps the entry with the current frame number; endFrame() advances that
 * number and now and then frees entries whose stamp is too old. The cache owns the art, so a
 * reference from get() must not be used once its entry has been swept.
 */
#include "platform/sdl/text_cache.hpp"

#include <SDL2/SDL.h>

#include "platform/sdl/late_libraries.hpp"

namespace grib {

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) releaseArt(e.art);
}

TextCache::Entry& TextCache::get(const std::string& font, int pixelSize, const std::string& text, Color color,
                                 int wrapWidth) {
  // The separators keep neighbouring fields apart: without them size 1 with red 20 and size 12
  // with red 0 would both read "120".
  std::string key = font + '\x1f' + std::to_string(pixelSize) + '\x1f' + std::to_string(color.r) + ',' +
                    std::to_string(color.g) + ',' + std::to_string(color.b) + '\x1f' + std::to_string(wrapWidth) +
                    '\x1f' + text;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    TTF_Font* f = fonts_.font(font, pixelSize);
    const FontLibrary* ttf = f ? fontLibrary() : nullptr;
    if (f && ttf && !text.empty()) {
      const SDL_Color c{static_cast<Uint8>(color.r), static_cast<Uint8>(color.g), static_cast<Uint8>(color.b), 255};
      SDL_Surface* s = nullptr;
      if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
        const int old = ttf->GetFontWrappedAlign(f);
        // Alignment is a setting of the font object itself, so the old value is put back for its
        // other users.
        ttf->SetFontWrappedAlign(f, wrapWidth > 0 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        s = ttf->RenderUTF8_Blended_Wrapped(f, text.c_str(), c, static_cast<Uint32>(wrapWidth));
        ttf->SetFontWrappedAlign(f, old);
      } else {
        s = ttf->RenderUTF8_Blended(f, text.c_str(), c);
      }
      if (s) {
        e.art.plain = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
      }
      if (e.art.plain) {
        SDL_SetSurfaceBlendMode(e.art.plain, SDL_BLENDMODE_NONE);
        e.w = e.art.plain->w;
        e.h = e.art.plain->h;
        prepareFast(e.art);
      }
    }
    // Stored even when nothing was rendered, so a missing font or empty text is not tried again on
    // every frame.
    it = entries_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void TextCache::endFrame(std::int64_t keepFrames) {
  ++frame_;
  // Sweeps run on every 30th frame: with `keepFrames` 60, a text last used in frame 1 is 59 old at
  // frame 60 and stays, then goes at frame 90.
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      releaseArt(it->second.art);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace grib
