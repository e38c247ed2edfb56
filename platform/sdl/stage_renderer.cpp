#include "platform/sdl/stage_renderer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/frame_animation.hpp"
#include "platform/image_button.hpp"
#include "platform/particles.hpp"
#include "platform/text_field.hpp"

namespace grib {

namespace {
constexpr Color kPlaceholder{255, 0, 255};

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

// The pixel box and turn of a local box under an affine map; rotation in degrees, flipped when mirrored.
struct Placement {
  SDL_Rect rect;
  double angle = 0;
  bool flip = false;
  bool visible = false;
};

Placement place(double l, double t, double r, double b, const Affine& m, int width, int height) {
  Placement p;
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  const double det = m.a * m.d - m.b * m.c;
  if (sx < 1e-9 || sy < 1e-9) return p;
  p.flip = det < 0;
  p.angle = p.flip ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
  p.angle *= 180.0 / M_PI;
  if (std::fabs(p.angle) < 1e-6) p.angle = 0;
  double cx, cy;
  m.apply((l + r) / 2, (t + b) / 2, cx, cy);
  const double w = (r - l) * sx, h = (b - t) * sy;
  const int x0 = static_cast<int>(std::lround(cx - w / 2)), x1 = static_cast<int>(std::lround(cx + w / 2));
  const int y0 = static_cast<int>(std::lround(cy - h / 2)), y1 = static_cast<int>(std::lround(cy + h / 2));
  p.rect = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  if (p.rect.w <= 0 || p.rect.h <= 0) return p;
  // Off-screen culling with room for any turn.
  const double reach = p.angle == 0 ? 0 : std::hypot(w, h) / 2;
  p.visible = !(cx + w / 2 + reach < 0 || cx - w / 2 - reach > width || cy + h / 2 + reach < 0 ||
                cy - h / 2 - reach > height);
  return p;
}
}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts,
                             MissingAssets& missing)
    : renderer_(renderer), fonts_(std::move(fonts)), images_(renderer, std::move(assetRoot), missing),
      texts_(renderer, *fonts_), alertBox_(*fonts_) {}

void StageRenderer::draw(Engine& engine, const Viewport& viewport) {
  vp_ = viewport;
  toPixels_ = Affine{vp_.scale, 0, 0, vp_.scale, vp_.offsetX, vp_.offsetY};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  drawGroup_(*engine.stage().root, toPixels_, 1.0);
  if (const Alert* a = engine.alerts().top()) drawAlert_(*a);
  images_.endFrame();
  texts_.endFrame();
}

void StageRenderer::drawGroup_(const Group& g, const Affine& parent, double alpha) {
  for (const auto& c : g.children()) {
    if (!c->visible) continue;
    const double a = alpha * std::clamp(c->alpha, 0.0, 1.0);
    if (a <= 0.0) continue;
    const Affine world = c->localTransform().then(parent);
    if (c->kind() == Kind::Group) {
      drawGroup_(static_cast<const Group&>(*c), world, a);
    } else {
      drawObject_(*c, world, a);
    }
  }
}

void StageRenderer::drawObject_(const DisplayObject& o, const Affine& world, double alpha) {
  switch (o.kind()) {
    case Kind::Image: drawImage_(static_cast<const Image&>(o).path, o, world, alpha, {}); break;
    case Kind::Button: drawImage_(static_cast<const ImageButton&>(o).currentImage(), o, world, alpha, {}); break;
    case Kind::Animation: drawImage_(static_cast<const FrameAnimation&>(o).currentImage(), o, world, alpha, {}); break;
    case Kind::Particle: {
      const auto& p = static_cast<const Particle&>(o);
      drawImage_(p.path, o, world, alpha, p.tint);
      break;
    }
    case Kind::Rect: {
      double l, t, r, b;
      o.localBox(l, t, r, b);
      fillBox_(l, t, r, b, world, static_cast<const Rect&>(o).fill, alpha);
      break;
    }
    case Kind::Text: {
      const auto& tx = static_cast<const Text&>(o);
      double l, t, r, b;
      o.localBox(l, t, r, b);
      drawText_(tx.font, tx.size, tx.text, tx.color, l, t, world, alpha);
      break;
    }
    case Kind::TextField: drawField_(static_cast<const TextField&>(o), world, alpha); break;
    case Kind::Group: break;
  }
}

void StageRenderer::drawImage_(const std::string& path, const DisplayObject& o, const Affine& world, double alpha,
                               Color tint) {
  double l, t, r, b;
  o.localBox(l, t, r, b);
  if (path.empty()) return;
  const ImageCache::Entry& e = images_.get(path, vp_.hiRes());
  if (!e.texture) {
    fillBox_(l, t, r, b, world, kPlaceholder, alpha);
    return;
  }
  drawTexture_(e.texture, e.opaque, l, t, r, b, world, alpha, tint, o.additive);
}

void StageRenderer::drawTexture_(SDL_Texture* tex, bool opaque, double l, double t, double r, double b,
                                 const Affine& world, double alpha, Color tint, bool additive) {
  const Placement p = place(l, t, r, b, world, vp_.width, vp_.height);
  if (!p.visible) return;
  const Uint8 a = byte(alpha * 255);
  if (a == 0) return;
  SDL_SetTextureAlphaMod(tex, a);
  SDL_SetTextureColorMod(tex, byte(tint.r), byte(tint.g), byte(tint.b));
  SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Opaque art at full alpha is a plain copy, which the software renderer does several times faster.
  if (!additive && opaque && a == 255 && p.angle == 0 && !p.flip) mode = SDL_BLENDMODE_NONE;
  SDL_SetTextureBlendMode(tex, mode);
  if (p.angle == 0 && !p.flip) {
    SDL_RenderCopy(renderer_, tex, nullptr, &p.rect);
  } else {
    SDL_RenderCopyEx(renderer_, tex, nullptr, &p.rect, p.angle, nullptr, p.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

void StageRenderer::fillBox_(double l, double t, double r, double b, const Affine& world, Color c, double alpha) {
  const Uint8 a = byte(alpha * 255);
  if (a == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), a);
  const Placement p = place(l, t, r, b, world, vp_.width, vp_.height);
  if (!p.visible) return;
  if (p.angle == 0) {
    SDL_RenderFillRect(renderer_, &p.rect);
    return;
  }
  // A turned box: two triangles through its four corners.
  SDL_Vertex v[4];
  const double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
  for (int i = 0; i < 4; ++i) {
    double px, py;
    world.apply(xs[i], ys[i], px, py);
    v[i].position = SDL_FPoint{static_cast<float>(px), static_cast<float>(py)};
    v[i].color = SDL_Color{byte(c.r), byte(c.g), byte(c.b), a};
    v[i].tex_coord = SDL_FPoint{0, 0};
  }
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void StageRenderer::drawText_(const std::string& font, double size, const std::string& text, Color color, double left,
                              double top, const Affine& world, double alpha, int wrapWidth) {
  if (text.empty()) return;
  // Rendered at the zoom's pixel size so it stays sharp; placed from its top-left corner.
  const int px = std::max(1, static_cast<int>(std::lround(size * vp_.scale)));
  const TextCache::Entry& e = texts_.get(font, px, text, color, wrapWidth);
  const double unitsPerPixel = 1.0 / vp_.scale;
  if (!e.texture) {
    if (!texts_.hasFont(font, px)) {
      double w, h;
      ApproxTextMeasurer().measure(font, size, text, w, h);
      fillBox_(left, top, left + w, top + h, world, kPlaceholder, alpha);
    }
    return;
  }
  drawTexture_(e.texture, false, left, top, left + e.w * unitsPerPixel, top + e.h * unitsPerPixel, world, alpha, {},
               false);
}

void StageRenderer::drawField_(const TextField& f, const Affine& world, double alpha) {
  double l, t, r, b;
  f.localBox(l, t, r, b);
  fillBox_(l, t, r, b, world, Color{150, 150, 150}, alpha);
  fillBox_(l + 1, t + 1, r - 1, b - 1, world, Color{255, 255, 255}, alpha);
  const std::string shown = f.shownText();
  const bool empty = shown.empty();
  const std::string& text = empty ? f.placeholder : shown;
  int tw = 0, th = 0;
  const int px = std::max(1, static_cast<int>(std::lround(f.fontSize)));
  if (!fonts_->measure(f.font, px, text.empty() ? "Ag" : text, tw, th)) th = static_cast<int>(f.fontSize * 1.2);
  if (text.empty()) tw = 0;
  const double textLeft = l + 4;
  const double textTop = (t + b) / 2 - th / 2.0;
  // Keep the text inside the box.
  double cl, ct, cr, cb;
  world.apply(l + 1, t + 1, cl, ct);
  world.apply(r - 1, b - 1, cr, cb);
  const SDL_Rect clip{static_cast<int>(std::floor(std::min(cl, cr))), static_cast<int>(std::floor(std::min(ct, cb))),
                      static_cast<int>(std::ceil(std::fabs(cr - cl))), static_cast<int>(std::ceil(std::fabs(cb - ct)))};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (!text.empty()) {
    drawText_(f.font, f.fontSize, text, empty ? Color{160, 160, 160} : Color{0, 0, 0}, textLeft, textTop, world,
              alpha);
  }
  if (f.focused) {
    const double cx = textLeft + (empty ? 0 : tw) + 1;
    fillBox_(cx, textTop, cx + 1.5, textTop + th, world, Color{20, 110, 230}, alpha);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void StageRenderer::drawAlert_(const Alert& a) {
  const AlertLayout& l = alertBox_.layout(a);
  const Affine& m = toPixels_;
  fillBox_(0, 0, kContentWidth, kContentHeight, m, Color{0, 0, 0}, 0.4);
  fillBox_(l.box.left, l.box.top, l.box.left + l.box.width, l.box.top + l.box.height, m, Color{245, 245, 245}, 0.97);
  const int wrap = static_cast<int>(std::lround(l.title.width * vp_.scale));
  auto centred = [&](const std::string& font, double size, const std::string& text, Color c, const BoxArea& area) {
    const int px = std::max(1, static_cast<int>(std::lround(size * vp_.scale)));
    const TextCache::Entry& e = texts_.get(font, px, text, c, wrap);
    const double w = e.w / vp_.scale;
    drawText_(font, size, text, c, area.left + (area.width - w) / 2, area.top, m, 1.0, wrap);
  };
  centred(kAlertTitleFont, kAlertTitleSize, a.title, Color{0, 0, 0}, l.title);
  centred(kAlertTextFont, kAlertMessageSize, a.message, Color{40, 40, 40}, l.message);
  for (std::size_t i = 0; i < l.buttons.size(); ++i) {
    const BoxArea& bx = l.buttons[i];
    fillBox_(bx.left, bx.top, bx.left + bx.width, bx.top + 0.5, m, Color{190, 190, 190}, 1.0);
    if (i > 0 && l.buttons.size() == 2) fillBox_(bx.left, bx.top, bx.left + 0.5, bx.top + bx.height, m, Color{190, 190, 190}, 1.0);
    int tw = 0, th = 0;
    if (!fonts_->measure(kAlertTextFont, static_cast<int>(kAlertTitleSize), a.buttons[i], tw, th)) th = 20;
    BoxArea label{bx.left, bx.top + (bx.height - th) / 2, bx.width, static_cast<double>(th)};
    centred(kAlertTextFont, kAlertTitleSize, a.buttons[i], Color{0, 110, 230}, label);
  }
}

}  // namespace grib
