/*
 * Keeps decoded art by path and resolution, and hands out surfaces to draw from. A draw calls get
 * for the entry and then pick for the surface that suits its size; endFrame advances the frame
 * count that get stamps on entries and frees the stale ones. prefetch decodes on another thread,
 * but only the calling thread touches the maps, and get moves the finished result from one to the
 * other.
 */
#include "platform/sdl/image_cache.hpp"

#include <SDL2/SDL.h>

#include <system_error>

#include "platform/sdl/late_libraries.hpp"

namespace grib {

namespace {
bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// Expects ARGB8888, where the top byte is alpha, and stops at the first pixel that is not fully
// opaque.
bool allOpaque(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

void releaseEntry(ImageCache::Entry& e) {
  releaseArt(e.own);
  releaseArt(e.fitted);
}
}  // namespace

void prepareFast(Art& a) {
  if (a.fast || !a.plain || a.plain->format->Amask == 0) return;
  // The copy is encoded rather than plain itself, which stays unencoded as the source for scaling.
  a.fast = SDL_DuplicateSurface(a.plain);
  if (!a.fast) return;
  SDL_SetSurfaceBlendMode(a.fast, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceRLE(a.fast, 1);
}

void releaseArt(Art& a) {
  if (a.fast) SDL_FreeSurface(a.fast);
  if (a.plain) SDL_FreeSurface(a.plain);
  // Cleared so that a second release of the same Art does nothing.
  a = Art{};
}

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
  for (auto& [key, f] : pending_) {
    // Waits for a decode still running, then frees surfaces that no get ever collected.
    Entry e = f.get();
    releaseEntry(e);
  }
  for (auto& [key, e] : entries_) releaseEntry(e);
}

namespace {
// Runs on prefetch's thread as well as the caller's, so it works from its argument alone and
// leaves reporting a missing file to get.
ImageCache::Entry decode(const std::filesystem::path& file) {
  ImageCache::Entry e;
  const ImageLibrary* img = imageLibrary();
  SDL_Surface* raw = file.empty() || !img ? nullptr : img->Load(file.c_str());
  if (!raw) return e;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (argb && allOpaque(argb)) {
    // Without an alpha channel it is copied, or blended by one alpha, much faster.
    e.opaque = true;
    e.own.plain = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(argb);
  } else {
    e.own.plain = argb;
  }
  // Scaling into a new surface must copy alpha as it is, not blend with the empty pixels there.
  if (e.own.plain) SDL_SetSurfaceBlendMode(e.own.plain, SDL_BLENDMODE_NONE);
  return e;
}

std::string keyOf(const std::string& path, bool hiRes) { return (hiRes ? "2:" : "1:") + path; }
}  // namespace

void ImageCache::prefetch(const std::string& path, bool hiRes) {
  std::string key = keyOf(path, hiRes);
  if (entries_.count(key) || pending_.count(key)) return;
  pending_.emplace(std::move(key), std::async(std::launch::async, decode, resolveImage(root_, path, hiRes)));
}

// The reference survives later insertions into the map, but not the entry's removal in endFrame.
ImageCache::Entry& ImageCache::get(const std::string& path, bool hiRes) {
  std::string key = keyOf(path, hiRes);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    if (auto p = pending_.find(key); p != pending_.end()) {
      e = p->second.get();
      pending_.erase(p);
    } else {
      e = decode(resolveImage(root_, path, hiRes));
    }
    if (e.missing()) missing_.image(path);
    it = entries_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

// The returned Art only borrows the entry's surfaces: a later pick may free own, and endFrame may
// free both.
Art ImageCache::pick(Entry& e, int w, int h, bool fit) {
  if (e.fitted.plain && w == e.fitted.plain->w && h == e.fitted.plain->h) return e.fitted;
  if (e.own.plain && w == e.own.plain->w && h == e.own.plain->h) {
    prepareFast(e.own);
    return e.own;
  }
  // The product is taken in 64 bits; once it is known to be at most 4,000,000, the int product
  // below cannot overflow.
  if (fit && !e.fitted.plain && e.own.plain && w > 0 && h > 0 && static_cast<long long>(w) * h <= 4'000'000) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, e.own.plain->format->format);
    if (s && SDL_BlitScaled(e.own.plain, nullptr, s, nullptr) == 0) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      e.fitted.plain = s;
      prepareFast(e.fitted);
      // Art made for a lower zoom is kept only in its enlarged copy; other sizes are scaled from that.
      if (w * h > e.own.plain->w * e.own.plain->h) releaseArt(e.own);
      return e.fitted;
    }
    if (s) SDL_FreeSurface(s);
  }
  // No surface has the wanted size, so the caller gets one to scale from, or null for a missing
  // entry.
  return Art{e.own.plain ? e.own.plain : e.fitted.plain, nullptr};
}

void ImageCache::endFrame(std::int64_t keepFrames) {
  ++frame_;
  // Sweeps every 60th frame, so art last used at frame 10 with keepFrames 300 goes at frame 360:
  // at 300 it has been idle for only 290.
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Missing entries stay, so a missing file is looked for (and told about) once.
    if (!it->second.missing() && frame_ - it->second.lastUsed > keepFrames) {
      releaseEntry(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t ImageCache::loaded() const {
  std::size_t n = 0;
  for (const auto& [key, e] : entries_) n += !e.missing();
  return n;
}

}  // namespace grib
