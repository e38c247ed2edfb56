/*
 * Works out which parts of the frame must be repainted since the last call. collect_ flattens the
 * stage into a list of drawn objects, each with padded pixel bounds and a hash of its look; update
 * compares that list with the previous one and turns differences into rectangles. These are
 * clipped and merged, or replaced by the whole frame when too many or too large. The list in last_
 * is replaced on every update, so each result is relative to the previous call and must be painted
 * before the next.
 */
#include "platform/sdl/damage_tracker.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/frame_animation.hpp"
#include "platform/image_button.hpp"
#include "platform/particles.hpp"
#include "platform/stage_query.hpp"
#include "platform/text_field.hpp"

namespace grib {

namespace {

// FNV-1a over whatever decides how an object looks.
struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void num(double v) { bytes(&v, sizeof v); }
  void num(std::int64_t v) { bytes(&v, sizeof v); }
  void str(const std::string& s) {
    bytes(s.data(), s.size());
    // The length is mixed in to mark where a string ends; without it "ab" then "c" would hash like
    // "a" then "bc".
    num(static_cast<std::int64_t>(s.size()));
  }
};

// Room for rounding and for the renderer's half-pixel edges.
constexpr int kPad = 2;
// Past this many rectangles, or this share of the frame, one full redraw is cheaper.
constexpr std::size_t kMaxRects = 24;
constexpr double kMaxShare = 0.5;

// Rectangles that merely touch don't count: one spanning 0 to 10 and one starting at 10 stay
// separate.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Walks depth first in child order, multiplying alpha and chaining transforms down the groups.
// Hidden or fully transparent objects are left out along with their children, so hiding something
// looks to update like removing it.
void DamageTracker::collect_(const Group& g, const Affine& parent, double alpha, std::vector<Drawn>& out) const {
  for (const auto& c : g.children()) {
    if (!c->visible) continue;
    const double a = alpha * std::clamp(c->alpha, 0.0, 1.0);
    if (a <= 0.0) continue;
    const Affine world = c->localTransform().then(parent);
    if (c->kind() == Kind::Group) {
      collect_(static_cast<const Group&>(*c), world, a, out);
      continue;
    }
    double l, t, r, b;
    c->localBox(l, t, r, b);
    // All four corners are mapped because a rotation or flip can make any of them the outermost.
    double xs[4], ys[4];
    world.apply(l, t, xs[0], ys[0]);
    world.apply(r, t, xs[1], ys[1]);
    world.apply(l, b, xs[2], ys[2]);
    world.apply(r, b, xs[3], ys[3]);
    double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    if (c->kind() == Kind::TextField || c->kind() == Kind::Text) {
      // Texts may reach past their measured box (descenders, italics): be generous.
      const double m = (y1 - y0) * 0.25;
      x0 -= m;
      x1 += m;
      y0 -= m;
      y1 += m;
    }
    // Written as a negated test so that NaN is refused too; converting such values to int below
    // would be undefined.
    if (!(std::fabs(x0) < 1e7 && std::fabs(x1) < 1e7 && std::fabs(y0) < 1e7 && std::fabs(y1) < 1e7)) continue;
    Drawn d;
    d.object = c.get();
    // Edges round outwards: 10.3 to 20.6 becomes 10 to 21, and with the padding x = 8 and width
    // 15.
    d.bounds = SDL_Rect{static_cast<int>(std::floor(x0)) - kPad, static_cast<int>(std::floor(y0)) - kPad,
                        static_cast<int>(std::ceil(x1) - std::floor(x0)) + 2 * kPad,
                        static_cast<int>(std::ceil(y1) - std::floor(y0)) + 2 * kPad};
    Hash h;
    h.num(static_cast<std::int64_t>(c->kind()));
    // What the painter will use: alpha as a byte and, for upright art, the whole-pixel rectangle it fills.
    // A bubble that drifts by a fraction of a pixel then costs nothing.
    h.num(static_cast<std::int64_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255)));
    const bool art = c->kind() == Kind::Image || c->kind() == Kind::Button || c->kind() == Kind::Animation ||
                     c->kind() == Kind::Particle;
    if (art && world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0) {
      const double w = (r - l) * world.a, hgt = (b - t) * world.d;
      double cx, cy;
      world.apply((l + r) / 2, (t + b) / 2, cx, cy);
      // A 20-pixel image drifting from centre 50.1 to 50.4 keeps its left edge at 40 and so its
      // hash.
      const long pw = std::lround(w), ph = std::lround(hgt);
      for (long v : {std::lround(cx - pw / 2.0), std::lround(cy - ph / 2.0), pw, ph}) h.num(static_cast<std::int64_t>(v));
    } else {
      for (double v : {world.a, world.b, world.c, world.d, world.tx, world.ty}) h.num(v);
    }
    h.num(static_cast<std::int64_t>(c->additive));
    h.str(shownImage(*c));
    h.str(shownText(*c));
    // Properties that the shown image and text don't reveal are hashed by kind. A new property
    // that affects drawing must be added here, or changing it alone will repaint nothing.
    switch (c->kind()) {
      case Kind::Text: {
        const auto& tx = static_cast<const Text&>(*c);
        h.str(tx.font);
        h.num(tx.size);
        h.num(static_cast<std::int64_t>(tx.color.r * 65536 + tx.color.g * 256 + tx.color.b));
        break;
      }
      case Kind::Rect: {
        const auto& rc = static_cast<const Rect&>(*c);
        h.num(static_cast<std::int64_t>(rc.fill.r * 65536 + rc.fill.g * 256 + rc.fill.b));
        break;
      }
      case Kind::Particle: {
        const auto& p = static_cast<const Particle&>(*c);
        h.num(static_cast<std::int64_t>(p.tint.r * 65536 + p.tint.g * 256 + p.tint.b));
        break;
      }
      case Kind::TextField: {
        const auto& f = static_cast<const TextField&>(*c);
        h.str(f.placeholder);
        h.num(static_cast<std::int64_t>(f.focused));
        break;
      }
      default: break;
    }
    d.look = h.h;
    out.push_back(d);
  }
}

// Returns the pixel rectangles to repaint, or an empty list when nothing changed. The first call,
// a new frame size or a different extra value yields the whole frame.
std::vector<SDL_Rect> DamageTracker::update(const Group& root, const Affine& toPixels, int width, int height,
                                            std::uint64_t extra) {
  std::vector<Drawn> now;
  now.reserve(last_.size() + 16);
  collect_(root, toPixels, 1.0, now);
  const SDL_Rect whole{0, 0, width, height};
  const bool sameFrame = valid_ && width == lastW_ && height == lastH_ && extra == lastExtra_;
  // The stored state is replaced before any early return, so a full redraw also leaves a correct
  // base for the next comparison.
  std::vector<Drawn> old = std::move(last_);
  last_ = std::move(now);
  lastW_ = width;
  lastH_ = height;
  lastExtra_ = extra;
  valid_ = true;
  if (!sameFrame) return {whole};

  // Pointers from the old list serve as keys and are not dereferenced, since those objects may be
  // gone. A new object at a reused address is simply compared by its look.
  std::unordered_map<const DisplayObject*, std::size_t> before;
  before.reserve(old.size());
  for (std::size_t i = 0; i < old.size(); ++i) before.emplace(old[i].object, i);

  std::vector<SDL_Rect> dirty;
  std::vector<bool> kept(old.size(), false);
  std::size_t lastIndex = 0;
  bool first = true;
  for (const Drawn& d : last_) {
    auto it = before.find(d.object);
    if (it == before.end()) {
      dirty.push_back(d.bounds);
      continue;
    }
    const Drawn& o = old[it->second];
    kept[it->second] = true;
    // Objects that stay must keep their order; a restacking is rare enough to redraw all.
    if (!first && it->second < lastIndex) return {whole};
    lastIndex = it->second;
    first = false;
    // The look holds the place as drawn; bounds that moved under a pixel (within the padding) change nothing.
    if (o.look != d.look) {
      // The old place must be repainted to uncover what lay beneath, the new one to show the
      // object.
      dirty.push_back(o.bounds);
      dirty.push_back(d.bounds);
    }
  }
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (!kept[i]) dirty.push_back(old[i].bounds);
  }

  // Clip to the frame and merge what overlaps, until nothing does.
  std::vector<SDL_Rect> merged;
  for (SDL_Rect r : dirty) {
    SDL_Rect c;
    if (!SDL_IntersectRect(&r, &whole, &c)) continue;
    bool grew = true;
    // Each union can reach rectangles already passed over, so the scan starts again until c
    // overlaps none. That keeps merged free of overlaps, and the area sum below counts no pixel
    // twice.
    while (grew) {
      grew = false;
      for (std::size_t i = 0; i < merged.size(); ++i) {
        if (overlaps(merged[i], c)) {
          c = unite(merged[i], c);
          merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
          grew = true;
          break;
        }
      }
    }
    merged.push_back(c);
  }
  double area = 0;
  for (const SDL_Rect& r : merged) area += double(r.w) * r.h;
  // On a 640 x 960 frame the area limit is 307200 pixels; exactly 24 rectangles are still
  // accepted.
  if (merged.size() > kMaxRects || area > kMaxShare * width * height) return {whole};
  return merged;
}

}  // namespace grib
