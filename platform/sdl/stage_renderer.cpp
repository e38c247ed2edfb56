/*
 * Walks the display list from the root, carrying a transform to pixels and an accumulated alpha
 * down to each object, then puts the open alert on top. Each object is turned into a box in its
 * own units plus that transform, and ends up as an image or a fill on the current SurfacePainter.
 * The viewport, the base transform and the painter are members set by draw(), so the drawing
 * helpers work only while it runs. Images and texts come from caches that are told once when a
 * frame is over.
 */
#include "platform/sdl/stage_renderer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/frame_animation.hpp"
#include "platform/image_button.hpp"
#include "platform/particles.hpp"
#include "platform/stage_query.hpp"
#include "platform/text_field.hpp"

namespace grib {

namespace {
constexpr Color kPlaceholder{255, 0, 255};
constexpr Color kNoTint{255, 255, 255};

// Rounds before clamping, so an alpha of 0.999 gives 254.745 and then 255, which counts as fully
// opaque.
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Splits an affine map into scale, turn and mirroring for one box and decides whether it can touch
// the screen. Every early return leaves `visible` false, which callers take as "draw nothing".
StageRenderer::Placement place(double l, double t, double r, double b, const Affine& m, int width, int height) {
  StageRenderer::Placement p;
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx < 1e-9 || sy < 1e-9) return p;
  // A negative determinant means mirrored. The x axis is then negated before its angle is taken,
  // so a plain left-right mirror gives angle 0 with flip set, not a turn of 180 degrees.
  p.flip = m.a * m.d - m.b * m.c < 0;
  p.angle = (p.flip ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a)) * 180.0 / M_PI;
  // Removes rounding noise, since later code compares the angle with exactly 0.
  if (std::fabs(p.angle) < 1e-6) p.angle = 0;
  double cx, cy;
  // The centre is used because it does not depend on the turn. The test below is negated so that a
  // NaN centre fails it too.
  m.apply((l + r) / 2, (t + b) / 2, cx, cy);
  // Far off screen or absurdly large: nothing to draw (and nothing to overflow).
  if (!(std::fabs(cx) < 1e7 && std::fabs(cy) < 1e7)) return p;
  const double w = std::min((r - l) * sx, 1e7), h = std::min((b - t) * sy, 1e7);
  // Rounded size first, so art drawn at its own pixel size is copied 1:1.
  const int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
  // The corner comes from the rounded size: a width of 33.4 centred on 100 gives 33 pixels
  // starting at 83.5, rounded to 84.
  p.rect = SDL_Rect{static_cast<int>(std::lround(cx - pw / 2.0)), static_cast<int>(std::lround(cy - ph / 2.0)), pw, ph};
  if (pw <= 0 || ph <= 0) return p;
  // Off-screen culling with room for any turn.
  const double reach = p.angle == 0 ? 0 : std::hypot(w, h) / 2;
  // For a turned 30 x 40 box reach is 25, added on top of the half sizes. This is more than
  // needed, so a box may be kept in vain but is not dropped while part of it shows.
  p.visible = !(cx + w / 2 + reach < 0 || cx - w / 2 - reach > width || cy + h / 2 + reach < 0 ||
                cy - h / 2 - reach > height);
  return p;
}

bool upright(const StageRenderer::Placement& p) { return p.angle == 0 && !p.flip; }
}  // namespace

// texts_ and alertBox_ take *fonts_, not the parameter, which has been moved from by then. This
// needs fonts_ to stay declared before them in the class.
StageRenderer::StageRenderer(std::filesystem::path assetRoot, std::shared_ptr<FontTable> fonts, MissingAssets& missing)
    : fonts_(std::move(fonts)), images_(std::move(assetRoot), missing), texts_(*fonts_), alertBox_(*fonts_) {}

void StageRenderer::draw(Engine& engine, const Viewport& viewport, SDL_Surface* target,
                         const std::vector<SDL_Rect>* regions) {
  // An empty region list ends here, before the caches' endFrame, so it does not count as a frame.
  if (!target || (regions && regions->empty())) return;
  vp_ = viewport;
  toPixels_ = Affine{vp_.scale, 0, 0, vp_.scale, vp_.offsetX, vp_.offsetY};
  auto paint = [&](const SDL_Rect* region) {
    SurfacePainter painter(target, region);
    // Points at a local object, so it is valid only inside this lambda and is reset at its end.
    painter_ = &painter;
    painter.clear(Color{0, 0, 0});
    drawGroup_(*engine.stage().root, toPixels_, 1.0);
    if (const Alert* a = engine.alerts().top()) drawAlert_(*a);
    painter_ = nullptr;
  };
  if (!regions) {
    paint(nullptr);
  } else {
    // Each region walks the whole tree again with its own painter, which clears and draws only
    // inside that region.
    for (const SDL_Rect& r : *regions) paint(&r);
  }
  // Once per frame, after the last region, so that all regions belong to the same frame for the
  // caches.
  images_.endFrame();
  texts_.endFrame();
}

void StageRenderer::prefetch(const Group& root, bool hiRes) {
  for (const auto& c : root.children()) {
    if (!c->visible) continue;
    if (c->kind() == Kind::Group) {
      prefetch(static_cast<const Group&>(*c), hiRes);
    } else if (const std::string path = shownImage(*c); !path.empty()) {
      images_.prefetch(path, hiRes);
    }
  }
}

// Children are drawn in list order, later ones on top. Alpha multiplies on the way down: a child
// at 0.5 in a group at 0.5 is drawn at 0.25. Each object is blended on its own, so overlapping
// children of a faded group show through each other.
void StageRenderer::drawGroup_(const Group& g, const Affine& parent, double alpha) {
  for (const auto& c : g.children()) {
    if (!c->visible) continue;
    const double a = alpha * std::clamp(c->alpha, 0.0, 1.0);
    if (a <= 0.0) continue;
    // The child's own transform applies first, then the parent's; swapping them would move and
    // scale children in the wrong space.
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
    case Kind::Image: drawImage_(static_cast<const Image&>(o).path, o, world, alpha, kNoTint); break;
    case Kind::Button: drawImage_(static_cast<const ImageButton&>(o).currentImage(), o, world, alpha, kNoTint); break;
    case Kind::Animation:
      drawImage_(static_cast<const FrameAnimation&>(o).currentImage(), o, world, alpha, kNoTint);
      break;
    case Kind::Particle: {
      const auto& p = static_cast<const Particle&>(o);
      drawImage_(p.path, o, world, alpha, p.tint);
      break;
    }
    case Kind::Rect: {
      Box box;
      o.localBox(box.l, box.t, box.r, box.b);
      fillBox_(box, world, static_cast<const Rect&>(o).fill, alpha);
      break;
    }
    case Kind::Text: {
      const auto& tx = static_cast<const Text&>(o);
      Box box;
      o.localBox(box.l, box.t, box.r, box.b);
      drawText_(tx.font, tx.size, tx.text, tx.color, box.l, box.t, world, alpha);
      break;
    }
    case Kind::TextField: drawField_(static_cast<const TextField&>(o), world, alpha); break;
    // Groups are handled by drawGroup_ and do not get here.
    case Kind::Group: break;
  }
}

void StageRenderer::drawImage_(const std::string& path, const DisplayObject& o, const Affine& world, double alpha,
                               Color tint) {
  if (path.empty()) return;
  Box box;
  o.localBox(box.l, box.t, box.r, box.b);
  ImageCache::Entry& e = images_.get(path, vp_.hiRes());
  if (e.missing()) {
    // Missing art stays visible as a magenta box of the object's size.
    fillBox_(box, world, kPlaceholder, alpha);
    return;
  }
  const Placement p = place(box.l, box.t, box.r, box.b, world, vp_.width, vp_.height);
  if (!p.visible) return;
  // Art drawn at its own size in content units gets a copy scaled once; scale tweens and growing
  // particles are scaled from the file's pixels.
  const bool natural = p.rect.w == static_cast<int>(std::lround((box.r - box.l) * vp_.scale)) &&
                       p.rect.h == static_cast<int>(std::lround((box.b - box.t) * vp_.scale));
  // p.rect is the unturned size, so art that is only turned still counts as natural. At a viewport
  // scale of 0.5 a box 100 units wide is natural at 50 pixels; scaled by 1.2 it is 60 and is not.
  drawArt_(images_.pick(e, p.rect.w, p.rect.h, natural), e.opaque, box, p, world, alpha, tint, o.additive);
}

void StageRenderer::drawArt_(const Art& art, bool opaque, const Box& box, const Placement& p, const Affine& world,
                             double alpha, Color tint, bool additive) {
  if (!art.plain) return;
  const std::uint8_t a = byte(alpha * 255);
  // Additive wins over the rest. Copy needs both opaque art and full alpha, because it ignores
  // what lies beneath.
  const Blend blend = additive ? Blend::Add : (opaque && a == 255) ? Blend::Copy : Blend::Alpha;
  Affine map;
  // When the art already has the target size, a whole-pixel shift replaces the real transform,
  // which lets the painter copy it without resampling.
  if (upright(p) && art.plain->w == p.rect.w && art.plain->h == p.rect.h) {
    map = Affine{1, 0, 0, 1, static_cast<double>(p.rect.x), static_cast<double>(p.rect.y)};
  } else {
    // Source pixels -> the local box -> the screen.
    map = Affine{(box.r - box.l) / art.plain->w, 0, 0, (box.b - box.t) / art.plain->h, box.l, box.t}.then(world);
  }
  painter_->image(art.plain, art.fast, map, a, tint, blend);
}

void StageRenderer::fillBox_(const Box& box, const Affine& world, Color c, double alpha) {
  const Placement p = place(box.l, box.t, box.r, box.b, world, vp_.width, vp_.height);
  if (!p.visible) return;
  Affine map;
  // Mirroring can be ignored for a single colour. The rounded rectangle gives positive scales and
  // whole-pixel edges, which the painter fills row by row; the map takes the unit square to the
  // screen.
  if (p.angle == 0) {
    map = Affine{static_cast<double>(p.rect.w), 0, 0, static_cast<double>(p.rect.h), static_cast<double>(p.rect.x),
                 static_cast<double>(p.rect.y)};
  } else {
    map = Affine{box.r - box.l, 0, 0, box.b - box.t, box.l, box.t}.then(world);
  }
  painter_->fill(map, c, byte(alpha * 255));
}

void StageRenderer::drawText_(const std::string& font, double size, const std::string& text, Color color, double left,
                              double top, const Affine& world, double alpha, int wrapWidth) {
  if (text.empty()) return;
  // Rendered at the zoom's pixel size so it stays sharp; placed from its top-left corner.
  const int px = std::max(1, static_cast<int>(std::lround(size * vp_.scale)));
  TextCache::Entry& e = texts_.get(font, px, text, color, wrapWidth);
  if (!e.art.plain) {
    // Without the font, an estimated box marks where the text belongs. If the font exists but gave
    // no art, nothing is drawn.
    if (!texts_.hasFont(font, px)) {
      double w, h;
      ApproxTextMeasurer().measure(font, size, text, w, h);
      fillBox_(Box{left, top, left + w, top + h}, world, kPlaceholder, alpha);
    }
    return;
  }
  // Pixels go back to content units so that `world` can scale them again: 30 pixels at scale 1.5
  // are 20 units, which land on 30 pixels and are copied 1:1.
  const Box box{left, top, left + e.w / vp_.scale, top + e.h / vp_.scale};
  const Placement p = place(box.l, box.t, box.r, box.b, world, vp_.width, vp_.height);
  if (p.visible) drawArt_(e.art, false, box, p, world, alpha, kNoTint, false);
}

void StageRenderer::drawField_(const TextField& f, const Affine& world, double alpha) {
  Box box;
  f.localBox(box.l, box.t, box.r, box.b);
  fillBox_(box, world, Color{150, 150, 150}, alpha);
  // Inset by one unit, so the grey box beneath shows as a border.
  fillBox_(Box{box.l + 1, box.t + 1, box.r - 1, box.b - 1}, world, Color{255, 255, 255}, alpha);
  const std::string shown = f.shownText();
  const bool empty = shown.empty();
  const std::string& text = empty ? f.placeholder : shown;
  double tw = 0, th = 0;
  // An empty field is measured with "Ag" to give the cursor a line height; the width is then reset
  // to 0.
  textMeasurer().measure(f.font, f.fontSize, text.empty() ? "Ag" : text, tw, th);
  if (text.empty()) tw = 0;
  const double textLeft = box.l + 4;
  const double textTop = (box.t + box.b) / 2 - th / 2.0;
  // Keep the text inside the box.
  double cl, ct, cr, cb;
  world.apply(box.l + 1, box.t + 1, cl, ct);
  world.apply(box.r - 1, box.b - 1, cr, cb);
  // min and fabs keep the rectangle valid when the field is mirrored and its corners swap sides.
  const SDL_Rect clip{static_cast<int>(std::floor(std::min(cl, cr))), static_cast<int>(std::floor(std::min(ct, cb))),
                      static_cast<int>(std::ceil(std::fabs(cr - cl))), static_cast<int>(std::ceil(std::fabs(cb - ct)))};
  painter_->clip(&clip);
  if (!text.empty()) {
    drawText_(f.font, f.fontSize, text, empty ? Color{160, 160, 160} : Color{0, 0, 0}, textLeft, textTop, world,
              alpha);
  }
  if (f.focused) {
    // With the placeholder showing, tw is the placeholder's width, so the cursor stays at the left
    // edge instead.
    const double cx = textLeft + (empty ? 0 : tw) + 1;
    fillBox_(Box{cx, textTop, cx + 1.5, textTop + th}, world, Color{20, 110, 230}, alpha);
  }
  // Without this, everything drawn after the field would be cut to it.
  painter_->clip(nullptr);
}

void StageRenderer::drawAlert_(const Alert& a) {
  const AlertLayout& l = alertBox_.layout(a);
  const Affine& m = toPixels_;
  const Color line{190, 190, 190};
  fillBox_(Box{0, 0, kContentWidth, kContentHeight}, m, Color{0, 0, 0}, 0.4);
  fillBox_(Box{l.box.left, l.box.top, l.box.left + l.box.width, l.box.top + l.box.height}, m, Color{245, 245, 245},
           1.0);
  // The title's width, in pixels, is the wrap width for the message and the button labels too.
  const int wrap = static_cast<int>(std::lround(l.title.width * vp_.scale));
  auto centred = [&](const std::string& font, double size, const std::string& text, Color c, const BoxArea& area) {
    const int px = std::max(1, static_cast<int>(std::lround(size * vp_.scale)));
    // Fetched first only to learn the wrapped width. drawText_ then asks for the same text with
    // the same arguments, so both must use the same px and wrap.
    const TextCache::Entry& e = texts_.get(font, px, text, c, wrap);
    const double w = e.w / vp_.scale;
    drawText_(font, size, text, c, area.left + (area.width - w) / 2, area.top, m, 1.0, wrap);
  };
  centred(kAlertTitleFont, kAlertTitleSize, a.title, Color{0, 0, 0}, l.title);
  centred(kAlertTextFont, kAlertMessageSize, a.message, Color{40, 40, 40}, l.message);
  // One index reads both lists, so the layout must not hold more button areas than the alert has
  // labels.
  for (std::size_t i = 0; i < l.buttons.size(); ++i) {
    const BoxArea& bx = l.buttons[i];
    fillBox_(Box{bx.left, bx.top, bx.left + bx.width, bx.top + 0.5}, m, line, 1.0);
    // The upright divider is drawn only between two buttons.
    if (i > 0 && l.buttons.size() == 2) fillBox_(Box{bx.left, bx.top, bx.left + 0.5, bx.top + bx.height}, m, line, 1.0);
    double tw = 0, th = 0;
    textMeasurer().measure(kAlertTextFont, kAlertTitleSize, a.buttons[i], tw, th);
    const BoxArea label{bx.left, bx.top + (bx.height - th) / 2, bx.width, th};
    centred(kAlertTextFont, kAlertTitleSize, a.buttons[i], Color{0, 110, 230}, label);
  }
}

}  // namespace grib
