#include "platform/sdl/image_cache.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <system_error>

namespace grib {

namespace {
bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

bool allOpaque(SDL_Surface* s) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}
}  // namespace

std::filesystem::path resolveImage(const std::filesystem::path& root, const std::string& path, bool hiRes) {
  const std::filesystem::path plain = root / path;
  const std::filesystem::path rel(path);
  const std::string stem = rel.stem().string();
  const bool named2x = stem.size() >= 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0;
  if (named2x) return isFile(plain) ? plain : std::filesystem::path();
  const std::filesystem::path twice = root / rel.parent_path() / (stem + "@2x" + rel.extension().string());
  if (hiRes && isFile(twice)) return twice;
  if (isFile(plain)) return plain;
  if (isFile(twice)) return twice;
  return {};
}

ImageCache::~ImageCache() {
  for (auto& [key, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
}

const ImageCache::Entry& ImageCache::get(const std::string& path, bool hiRes) {
  std::string key = (hiRes ? "2:" : "1:") + path;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    const std::filesystem::path file = resolveImage(root_, path, hiRes);
    SDL_Surface* raw = file.empty() ? nullptr : IMG_Load(file.c_str());
    if (raw) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
      if (argb) {
        e.opaque = allOpaque(argb);
        e.texture = SDL_CreateTextureFromSurface(renderer_, argb);
        SDL_FreeSurface(argb);
      }
    }
    if (!e.texture) missing_.image(path);
    it = entries_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void ImageCache::endFrame(std::int64_t keepFrames) {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Missing entries stay, so a missing file is looked for (and told about) once.
    if (it->second.texture && frame_ - it->second.lastUsed > keepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t ImageCache::loaded() const {
  std::size_t n = 0;
  for (const auto& [key, e] : entries_) n += e.texture != nullptr;
  return n;
}

}  // namespace grib
