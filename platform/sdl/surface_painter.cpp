/*
 * Draws images and solid boxes onto a 32-bit XRGB surface through an affine map, limited to a clip
 * rectangle. image() and fill() first look for cases that need no mapping, which go to SDL or to
 * whole-row blends. Everything else is drawn backwards: the map is inverted and each target pixel
 * centre looks up its place in the source. Two rectangles are shared by all draws: the region
 * fixed by the constructor and the current clip inside it. Channel blending is integer arithmetic,
 * with SSE2 loops where available and scalar loops for the rest.
 */
#include "platform/sdl/surface_painter.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grib {

namespace {
// A pixel coordinate from a double that may lie far off screen (a flung particle, a huge scale).
inline int toPixel(double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); }

// The same, rounded up, without a library call (this runs for every row of a turned draw).
inline int ceilPixel(double v) {
  // Clamped first, because converting a double outside int's range is undefined.
  v = std::clamp(v, -1e8, 1e8);
  const int i = static_cast<int>(v);
  // The conversion cuts towards zero, so 2.3 becomes 2 and needs the extra one, while -1.5 becomes
  // -1, which is already its ceiling.
  return i < v ? i + 1 : i;
}

// x / 255, exact for 0 <= x <= 255 * 255.
inline std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Alpha mode weighs source and target by a and 255 - a, so each sum stays within 255 * 255, the
// range div255 needs. With r = 200, a = 128 and a target of 100: 25600 + 12700 = 38300, giving
// 150. Add mode caps each channel at 255 so that it cannot spill into its neighbour.
inline std::uint32_t blendPixel(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a,
                                Blend mode) {
  const std::uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
  if (mode == Blend::Add) {
    const std::uint32_t nr = std::min<std::uint32_t>(255, dr + div255(r * a));
    const std::uint32_t ng = std::min<std::uint32_t>(255, dg + div255(g * a));
    const std::uint32_t nb = std::min<std::uint32_t>(255, db + div255(b * a));
    return (nr << 16) | (ng << 8) | nb;
  }
  const std::uint32_t ia = 255 - a;
  return (div255(r * a + dr * ia) << 16) | (div255(g * a + dg * ia) << 8) | div255(b * a + db * ia);
}

// Blends `n` pixels towards one colour: dimmers and see-through boxes, often the whole screen.
void blendRow(std::uint32_t* p, int n, std::uint32_t rgb, std::uint32_t alpha) {
  const std::uint32_t ia = 255u - alpha;
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel in a 16-bit lane.
  const __m128i zero = _mm_setzero_si128();
  const __m128i vIa = _mm_set1_epi16(static_cast<short>(ia));
  const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), zero);
  // The colour's share is the same for the whole row, so it is multiplied once here.
  const __m128i vPre = _mm_mullo_epi16(c, _mm_set1_epi16(static_cast<short>(alpha)));
  const __m128i one = _mm_set1_epi16(1);
  auto lanes = [&](__m128i d) {
    // The sum is at most 65025, and the division adds at most 255 more, giving 65280. That still
    // fits an unsigned 16-bit lane, which is why the logical shift is used and not the arithmetic
    // one.
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, vIa), vPre);
    x = _mm_add_epi16(x, _mm_add_epi16(one, _mm_srli_epi16(x, 8)));
    return _mm_srli_epi16(x, 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i lo = lanes(_mm_unpacklo_epi8(d, zero)), hi = lanes(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(lo, hi));
  }
#endif
  // Red and blue share one word, 16 bits apart, and green has its own. A product of at most 65025
  // fits between them without carrying over.
  const std::uint32_t prb = (rgb & 0xFF00FFu) * alpha, pg = (rgb & 0x00FF00u) * alpha;
  for (; i < n; ++i) {
    const std::uint32_t d = p[i];
    std::uint32_t rb = (d & 0xFF00FFu) * ia + prb;
    std::uint32_t gg = (d & 0x00FF00u) * ia + pg;
    // div255 on two channels at once: 0x010001 adds the 1 to each, and the masked shift adds each
    // channel's own high byte. It is the same formula as in the vector loop, so the last pixels of
    // a row match the others.
    rb = ((rb + 0x010001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    gg = ((gg + 0x000100u + ((gg >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    p[i] = rb | gg;
  }
}

// Blends `n` opaque source pixels over the target by one alpha: scenes and pop-ups fading in or out.
void mixRow(std::uint32_t* d, const std::uint32_t* src, int n, std::uint32_t alpha) {
  const std::uint32_t ia = 255u - alpha;
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i vA = _mm_set1_epi16(static_cast<short>(alpha)), vIa = _mm_set1_epi16(static_cast<short>(ia));
  const __m128i one = _mm_set1_epi16(1);
  auto lanes = [&](__m128i sv, __m128i dv) {
    // Both weights add up to 255, so the sum again fits the 16-bit lane.
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(sv, vA), _mm_mullo_epi16(dv, vIa));
    x = _mm_add_epi16(x, _mm_add_epi16(one, _mm_srli_epi16(x, 8)));
    return _mm_srli_epi16(x, 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i lo = lanes(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
    const __m128i hi = lanes(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
#endif
  // Finishes the up to three pixels left by the vector loop, or does the whole row without SSE2.
  // The masks ignore the top byte of the source.
  for (; i < n; ++i) {
    const std::uint32_t s = src[i], t = d[i];
    std::uint32_t rb = (s & 0xFF00FFu) * alpha + (t & 0xFF00FFu) * ia;
    std::uint32_t g = (s & 0x00FF00u) * alpha + (t & 0x00FF00u) * ia;
    rb = ((rb + 0x010001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    g = ((g + 0x000100u + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    d[i] = rb | g;
  }
}

// The pixels inside `clip` that the box [0, w) x [0, h) covers once `map` has placed it: [x0, x1) x [y0, y1).
// False when there are none.
bool mappedBounds(const SDL_Rect& clip, const Affine& map, double w, double h, int& x0, int& x1, int& y0, int& y1) {
  // All four corners are needed, since any of them can be the outermost once the box is turned or
  // mirrored.
  double xs[4], ys[4];
  map.apply(0, 0, xs[0], ys[0]);
  map.apply(w, 0, xs[1], ys[1]);
  map.apply(0, h, xs[2], ys[2]);
  map.apply(w, h, xs[3], ys[3]);
  // Rounded outwards, so for a turned box the range also holds pixels that it does not cover;
  // callers still have to test or narrow it.
  x0 = std::max(clip.x, toPixel(std::floor(*std::min_element(xs, xs + 4))));
  x1 = std::min(clip.x + clip.w, toPixel(std::ceil(*std::max_element(xs, xs + 4))));
  y0 = std::max(clip.y, toPixel(std::floor(*std::min_element(ys, ys + 4))));
  y1 = std::min(clip.y + clip.h, toPixel(std::ceil(*std::max_element(ys, ys + 4))));
  return x0 < x1 && y0 < y1;
}

// Pixels of the target inside `clip` whose centres `map` reaches from the box [0, w) x [0, h).
template <typename Shade>
void mapped(SDL_Surface* target, const SDL_Rect& clip, const Affine& map, double w, double h, Shade shade) {
  Affine inv;
  // A map squashed to a line or a point has no inverse and draws nothing.
  if (!map.invert(inv)) return;
  int x0, x1, y0, y1;
  if (!mappedBounds(clip, map, w, h, x0, x1, y0, y1)) return;
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
    // Source position of this row's first pixel centre, and its step along the row.
    double u = inv.a * (x0 + 0.5) + inv.c * (y + 0.5) + inv.tx;
    double v = inv.b * (x0 + 0.5) + inv.d * (y + 0.5) + inv.ty;
    const double du = inv.a, dv = inv.b;
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
      // Half-open like the box itself: a centre at exactly w is outside, so the source index stays
      // below w.
      if (u < 0 || v < 0 || u >= w || v >= h) continue;
      shade(row[x], static_cast<int>(u), static_cast<int>(v));
    }
  }
}
// Source and shading values that stay fixed for one draw. `base` points into the source surface
// without owning it, so the surface must stay locked until spans() returns.
struct Span {
  const std::uint8_t* base;
  int pitch;
  std::uint32_t alpha, tr, tg, tb;
  // Per-channel tint times alpha in 1/256ths of full, for the four-pixel additive loop.
  std::uint32_t kr = 0, kg = 0, kb = 0;
};

// The x range [lo, hi) of a row where start + step * (x - x0) stays inside [0, size), in 16.16 fixed point;
// `perStep` is 1 / step, worked out once per draw.
bool inside(std::int64_t start, std::int64_t step, double perStep, std::int64_t size, int x0, int& lo, int& hi) {
  // No movement along the row: either all of it is inside or none, and lo and hi stay as they
  // were.
  if (step == 0) return start >= 0 && start < size;
  // Solve 0 <= start + step * k < size for whole k.
  double k0 = -static_cast<double>(start) * perStep;
  double k1 = static_cast<double>(size - start) * perStep;
  // A negative step walks through the source backwards, so the two limits change places.
  if (step < 0) std::swap(k0, k1);
  // Narrows lo and hi and does not replace them, so calls for u and v in turn leave the overlap.
  // Example: start -32768 (half a pixel before the source), step 65536, size 4 pixels gives k0 =
  // 0.5 and k1 = 4.5, so k runs from 1 to 4. The small offset stops rounding noise from skipping a
  // pixel; spans() trims an end that comes out too wide.
  lo = std::max(lo, x0 + ceilPixel(k0 - 1e-9));
  hi = std::min(hi, x0 + ceilPixel(k1 - 1e-9));
  return lo < hi;
}

// Source pixels mapped onto the target's pixel centres, nearest neighbour, row by row.
template <Blend B, bool Tinted, bool SrcAlpha>
void spans(SDL_Surface* target, const SDL_Rect& clip, const Affine& map, int w, int h, const Span& sp) {
  Affine inv;
  if (!map.invert(inv)) return;
  int bx0, bx1, by0, by1;
  if (!mappedBounds(clip, map, w, h, bx0, bx1, by0, by1)) return;
  constexpr double kOne = 65536.0;
  // 16.16 fixed point keeps the steps along a row in integers. At double size inv.a is 0.5, so dU
  // is 32768 and the first centre is at 16384; the next are 49152 and 81920, which after the shift
  // read source columns 0, 0 and 1.
  const std::int64_t dU = std::llround(inv.a * kOne), dV = std::llround(inv.b * kOne);
  const std::int64_t W = static_cast<std::int64_t>(w) << 16, H = static_cast<std::int64_t>(h) << 16;
  // A zero step gets 0 here, which inside() does not use because it returns before the
  // multiplication.
  const double perU = dU ? 1.0 / static_cast<double>(dU) : 0, perV = dV ? 1.0 / static_cast<double>(dV) : 0;
  const std::int64_t rowU = std::llround(inv.c * kOne), rowV = std::llround(inv.d * kOne);
  std::int64_t U0 = std::llround((inv.a * (bx0 + 0.5) + inv.c * (by0 + 0.5) + inv.tx) * kOne);
  std::int64_t V0 = std::llround((inv.b * (bx0 + 0.5) + inv.d * (by0 + 0.5) + inv.ty) * kOne);
  // Unturned: the same columns on every row.
  const bool upright = dV == 0 && rowU == 0;
  int uprightLo = bx0, uprightHi = bx1;
  const bool uprightAny = upright && inside(U0, dU, perU, W, bx0, uprightLo, uprightHi);
  // U0 and V0 advance in the loop header, so rows skipped by `continue` still move the source
  // position.
  for (int y = by0; y < by1; ++y, U0 += rowU, V0 += rowV) {
    int lo = bx0, hi = bx1;
    if (upright) {
      // The column range was found once, so only the row itself needs testing here.
      if (!uprightAny || V0 < 0 || V0 >= H) continue;
      lo = uprightLo;
      hi = uprightHi;
    } else if (!inside(U0, dU, perU, W, bx0, lo, hi) || !inside(V0, dV, perV, H, bx0, lo, hi)) {
      continue;
    }
    // Both ends inside the source, so every pixel between is too (the mapping is linear): no tests per pixel.
    auto within = [&](int x) {
      // Computed with the same integers as the pixel loops. The range came from doubles and may be
      // off by one, and the reads below have no bounds test, so the ends must be checked exactly.
      const std::int64_t u = U0 + dU * (x - bx0), v = V0 + dV * (x - bx0);
      return u >= 0 && u < W && v >= 0 && v < H;
    };
    while (lo < hi && !within(lo)) ++lo;
    while (lo < hi && !within(hi - 1)) --hi;
    if (lo >= hi) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
    std::int64_t U = U0 + dU * (lo - bx0), V = V0 + dV * (lo - bx0);
    int x = lo;
#if defined(__SSE2__)
    if constexpr (B == Blend::Add && SrcAlpha) {
      // Glows and fireworks: four pixels at a time, each channel adding s * a * k / 65536 with saturation.
      const __m128i zero = _mm_setzero_si128();
      // The lanes follow the pixel's byte order, blue lowest. The zero in the alpha lane leaves
      // the target's top byte unchanged.
      const __m128i k = _mm_set_epi16(0, static_cast<short>(sp.kr), static_cast<short>(sp.kg), static_cast<short>(sp.kb),
                                      0, static_cast<short>(sp.kr), static_cast<short>(sp.kg), static_cast<short>(sp.kb));
      auto add4 = [&](std::uint32_t* d, __m128i px) {
        // Copies each pixel's alpha into all four of its bytes, to multiply every channel by it.
        __m128i a = _mm_srli_epi32(px, 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        // k is at most 256, so alpha times k is at most 65280 and fits 16 bits. Keeping the high
        // half of the next product is the division by 65536.
        const __m128i cLo = _mm_mulhi_epu16(_mm_unpacklo_epi8(px, zero), _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), k));
        const __m128i cHi = _mm_mulhi_epu16(_mm_unpackhi_epi8(px, zero), _mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), k));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_adds_epu8(dst, _mm_packus_epi16(cLo, cHi)));
      };
      auto fetch = [&](std::int64_t UU, std::int64_t VV) {
        return reinterpret_cast<const std::uint32_t*>(sp.base + (VV >> 16) * sp.pitch)[UU >> 16];
      };
      for (; x + 4 <= hi; x += 4, U += 4 * dU, V += 4 * dV) {
        const std::uint32_t p0 = fetch(U, V), p1 = fetch(U + dU, V + dV), p2 = fetch(U + 2 * dU, V + 2 * dV),
                            p3 = fetch(U + 3 * dU, V + 3 * dV);
        // Four transparent pixels add nothing, so the target is not touched; `continue` still
        // advances x, U and V.
        if ((p0 | p1 | p2 | p3) >> 24 == 0) continue;
        add4(row + x, _mm_set_epi32(static_cast<int>(p3), static_cast<int>(p2), static_cast<int>(p1),
                                    static_cast<int>(p0)));
      }
    }
#endif
    // Takes what the four-pixel loop left over, and the whole span for the other kinds of draw.
    for (; x < hi; ++x, U += dU, V += dV) {
      const std::uint32_t s = reinterpret_cast<const std::uint32_t*>(sp.base + (V >> 16) * sp.pitch)[U >> 16];
      std::uint32_t a = SrcAlpha ? s >> 24 : 255u;
      if (SrcAlpha && a == 0) continue;
      std::uint32_t r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
      if constexpr (B == Blend::Copy) {
        row[x] = (r << 16) | (g << 8) | b;
        continue;
      }
      // The pixel's alpha and the draw's alpha multiply: 128 with 128 gives 16384 / 255, which is
      // 64.
      a = div255(a * sp.alpha);
      if constexpr (Tinted) {
        r = div255(r * sp.tr);
        g = div255(g * sp.tg);
        b = div255(b * sp.tb);
      }
      // Full coverage needs no read of the target.
      if (B == Blend::Alpha && a == 255) {
        row[x] = (r << 16) | (g << 8) | b;
      } else {
        row[x] = blendPixel(row[x], r, g, b, a, B);
      }
    }
  }
}
}  // namespace

SurfacePainter::SurfacePainter(SDL_Surface* target, const SDL_Rect* region)
    : target_(target), base_{0, 0, target->w, target->h}, clip_(base_) {
  // A region that misses the target leaves an empty base, so later draws do nothing. clip_ still
  // holds the full target at this point and serves as the other operand.
  if (region && !SDL_IntersectRect(region, &clip_, &base_)) base_ = SDL_Rect{0, 0, 0, 0};
  clip_ = base_;
  // SDL's fills and blits obey the surface's own clip, while the loops here read clip_, so the two
  // must be set together.
  SDL_SetClipRect(target_, &clip_);
}

void SurfacePainter::clear(Color c) {
  // SDL_FillRect also keeps to the surface's clip, so a clip set beforehand would narrow the
  // clearing.
  SDL_FillRect(target_, &base_, SDL_MapRGB(target_->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                           static_cast<Uint8>(c.b)));
}

// Intersects with the base and not with the current clip: a new clip replaces the last one, and
// null goes back to the whole region.
void SurfacePainter::clip(const SDL_Rect* r) {
  if (!r) {
    clip_ = base_;
  } else if (!SDL_IntersectRect(r, &base_, &clip_)) {
    clip_ = SDL_Rect{0, 0, 0, 0};
  }
  SDL_SetClipRect(target_, &clip_);
}

void SurfacePainter::image(SDL_Surface* src, SDL_Surface* fast, const Affine& map, std::uint8_t alpha, Color tint,
                           Blend blend) {
  if (!src || alpha == 0) return;
  const bool plain = alpha == 255 && tint == Color{255, 255, 255};
  // 1:1 and unturned: SDL's blitters (run-length for art with see-through parts).
  if (plain && blend != Blend::Add && map.a == 1 && map.d == 1 && map.b == 0 && map.c == 0 &&
      map.tx == std::floor(map.tx) && map.ty == std::floor(map.ty)) {
    SDL_Surface* s = (fast && blend == Blend::Alpha) ? fast : src;
    // The blend mode is stored in the surface and outlasts the draw, so it is set before every
    // blit.
    SDL_SetSurfaceBlendMode(s, blend == Blend::Copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect at{toPixel(map.tx), toPixel(map.ty), src->w, src->h};
    SDL_BlitSurface(s, nullptr, target_, &at);
    return;
  }
  const bool whole = map.a == 1 && map.d == 1 && map.b == 0 && map.c == 0 && map.tx == std::floor(map.tx) &&
                     map.ty == std::floor(map.ty);
  // With full alpha this case was already taken by the blit above, so here alpha is below 255. The
  // rows are read straight from memory, which rules out art with its own alpha and surfaces that
  // need locking.
  if (whole && blend == Blend::Alpha && src->format->Amask == 0 && tint == Color{255, 255, 255} && !SDL_MUSTLOCK(src)) {
    // Opaque art 1:1 at one alpha (a fading scene): whole rows at a time.
    const int ox = toPixel(map.tx), oy = toPixel(map.ty);
    // With ox = -10 and the clip starting at 0, x0 is 0 and x0 - ox is 10, so the first ten source
    // columns are skipped.
    const int x0 = std::max(clip_.x, ox), x1 = std::min(clip_.x + clip_.w, ox + src->w);
    const int y0 = std::max(clip_.y, oy), y1 = std::min(clip_.y + clip_.h, oy + src->h);
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) + y * target_->pitch);
      const auto* from =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + (y - oy) * src->pitch);
      if (x0 < x1) mixRow(row + x0, from + (x0 - ox), x1 - x0, alpha);
    }
    return;
  }
  // Must come before the span is built: a run-length encoded surface has readable pixels only
  // while locked.
  if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
  Span span{static_cast<const std::uint8_t*>(src->pixels), src->pitch, alpha,
                  static_cast<std::uint32_t>(std::clamp(tint.r, 0, 255)),
                  static_cast<std::uint32_t>(std::clamp(tint.g, 0, 255)),
                  static_cast<std::uint32_t>(std::clamp(tint.b, 0, 255))};
  const bool srcAlpha = src->format->Amask != 0;
  // Rounds tint * alpha * 256 / 255² to the nearest whole number; 32512 is half the divisor. Full
  // tint at full alpha gives 256.
  auto k = [&](std::uint32_t t) { return (t * alpha * 256u + 32512u) / 65025u; };
  span.kr = k(span.tr);
  span.kg = k(span.tg);
  span.kb = k(span.tb);
  const bool tinted = !(tint == Color{255, 255, 255});
  // One loop per kind of draw, so the pixel loop carries no tests of its own.
  auto run = [&](auto blendTag, auto tintTag, auto alphaTag) {
    spans<decltype(blendTag)::value, decltype(tintTag)::value, decltype(alphaTag)::value>(target_, clip_, map, src->w,
                                                                                          src->h, span);
  };
  using Yes = std::true_type;
  using No = std::false_type;
  auto withAlpha = [&](auto blendTag, auto tintTag) {
    if (srcAlpha) {
      run(blendTag, tintTag, Yes{});
    } else {
      run(blendTag, tintTag, No{});
    }
  };
  auto withTint = [&](auto blendTag) {
    if (tinted) {
      withAlpha(blendTag, Yes{});
    } else {
      withAlpha(blendTag, No{});
    }
  };
  if (blend == Blend::Add) {
    withTint(std::integral_constant<Blend, Blend::Add>{});
  } else if (blend == Blend::Copy && !srcAlpha && alpha == 255 && !tinted) {
    // Copy writes source colours as they are. A copy request with tint, partial alpha or source
    // alpha falls through to the alpha loop.
    run(std::integral_constant<Blend, Blend::Copy>{}, No{}, No{});
  } else {
    withTint(std::integral_constant<Blend, Blend::Alpha>{});
  }
  if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
}

void SurfacePainter::fill(const Affine& map, Color c, std::uint8_t alpha) {
  if (alpha == 0) return;
  const std::uint32_t r = static_cast<std::uint32_t>(std::clamp(c.r, 0, 255));
  const std::uint32_t g = static_cast<std::uint32_t>(std::clamp(c.g, 0, 255));
  const std::uint32_t b = static_cast<std::uint32_t>(std::clamp(c.b, 0, 255));
  const std::uint32_t solid = (r << 16) | (g << 8) | b;
  // Mirrored, turned and zero-sized boxes fail this test and go to the general loop at the end.
  if (map.b == 0 && map.c == 0 && map.a > 0 && map.d > 0) {
    // Unturned: whole rows, the pixels whose centres lie inside.
    const int x0 = std::max(clip_.x, toPixel(std::round(map.tx)));
    const int x1 = std::min(clip_.x + clip_.w, toPixel(std::round(map.tx + map.a)));
    const int y0 = std::max(clip_.y, toPixel(std::round(map.ty)));
    const int y1 = std::min(clip_.y + clip_.h, toPixel(std::round(map.ty + map.d)));
    if (x0 >= x1 || y0 >= y1) return;
    if (alpha == 255) {
      SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
      SDL_FillRect(target_, &rect, solid);
      return;
    }
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) + y * target_->pitch);
      blendRow(row + x0, x1 - x0, solid, alpha);
    }
    return;
  }
  // The box is the unit square, so the source coordinates carry no information and are ignored.
  mapped(target_, clip_, map, 1.0, 1.0, [&](std::uint32_t& d, int, int) {
    d = alpha == 255 ? solid : blendPixel(d, r, g, b, alpha, Blend::Alpha);
  });
}

}  // namespace grib
