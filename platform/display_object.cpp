/*
 * Implements a tree of drawable objects in which groups own their children through shared pointers
 * and children point back with a raw parent_. Position, scale and rotation are kept per object;
 * world transforms, visibility, alpha and hit tests are worked out on demand by walking up the
 * parents, and group boxes by walking down. Insertion and removal keep parent_, children_ and
 * removed_ in step. Text sizes come from one replaceable measurer shared by the whole program.
 */
#include "platform/display_object.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grib {

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Group: return "group";
    case Kind::Image: return "image";
    case Kind::Text: return "text";
    case Kind::Rect: return "rect";
    case Kind::Button: return "button";
    case Kind::TextField: return "textfield";
    case Kind::Animation: return "anim";
    case Kind::Particle: return "particle";
  }
  return "?";
}

// Order matters: doubling and then moving by 10 takes x = 3 to 16, while moving first and then
// doubling takes it to 26.
Affine Affine::then(const Affine& o) const {
  Affine r;
  r.a = o.a * a + o.c * b;
  r.b = o.b * a + o.d * b;
  r.c = o.a * c + o.c * d;
  r.d = o.b * c + o.d * d;
  r.tx = o.a * tx + o.c * ty + o.tx;
  r.ty = o.b * tx + o.d * ty + o.ty;
  return r;
}

void Affine::apply(double x, double y, double& ox, double& oy) const {
  ox = a * x + c * y + tx;
  oy = b * x + d * y + ty;
}

bool Affine::invert(Affine& out) const {
  const double det = a * d - b * c;
  // A zero scale flattens the object and leaves no inverse; out is then left untouched.
  if (std::fabs(det) < 1e-12) return false;
  out.a = d / det;
  out.b = -b / det;
  out.c = -c / det;
  out.d = a / det;
  // Uses the inverse a to d just written to out, so these two lines must come last.
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

void DisplayObject::removeSelf() {
  if (parent_) {
    // The parent may hold the last reference, so this object can be gone when remove() returns;
    // touch no member after it.
    parent_->remove(this);
  } else {
    // An object without a parent is still marked, so removed() holds for it too.
    Group::markRemoved(*this);
  }
}

Affine DisplayObject::localTransform() const {
  // Scale is applied before rotation. With y pointing down, 90 degrees takes (1, 0) to (0, 1),
  // which is clockwise on screen.
  const double rad = rotation * M_PI / 180.0;
  const double cs = std::cos(rad), sn = std::sin(rad);
  Affine t;
  t.a = cs * xScale;
  t.b = sn * xScale;
  t.c = -sn * yScale;
  t.d = cs * yScale;
  t.tx = x;
  t.ty = y;
  return t;
}

void DisplayObject::localBox(double& left, double& top, double& right, double& bottom) const {
  const double w = width(), h = height();
  // A width of 100 with ax = 0.5 spans -50 to 50, so the object scales and turns about its
  // reference point.
  left = -ref.ax * w;
  top = -ref.ay * h;
  right = left + w;
  bottom = top + h;
}

Affine DisplayObject::worldTransform() const {
  Affine t = localTransform();
  for (const Group* p = parent_; p; p = p->parent_) t = t.then(p->localTransform());
  return t;
}

bool DisplayObject::effectivelyVisible() const {
  const DisplayObject* o = this;
  while (o) {
    // Hiding or removing any ancestor hides the object. A chain that ends without reaching a root
    // group is off screen, whatever its flags say.
    if (!o->visible || o->removed_) return false;
    if (o->kind_ == Kind::Group && static_cast<const Group*>(o)->isRoot) return true;
    o = o->parent_;
  }
  return false;
}

double DisplayObject::effectiveAlpha() const {
  double a = 1;
  // Each factor is clamped by itself, so a parent at 1.5 leaves a child at 0.5 rather than raising
  // it to 0.75.
  for (const DisplayObject* o = this; o; o = o->parent_) a *= std::clamp(o->alpha, 0.0, 1.0);
  return a;
}

void DisplayObject::contentCentre(double& cx, double& cy) const {
  double l, t, r, b;
  localBox(l, t, r, b);
  worldTransform().apply((l + r) / 2, (t + b) / 2, cx, cy);
}

bool DisplayObject::containsContentPoint(double px, double py) const {
  Affine inv;
  // The point is taken back into local space, so rotated and scaled objects are tested against
  // their true outline. An object scaled to nothing cannot be hit; the edges count as inside.
  if (!worldTransform().invert(inv)) return false;
  double lx, ly;
  inv.apply(px, py, lx, ly);
  double l, t, r, b;
  localBox(l, t, r, b);
  return lx >= l && lx <= r && ly >= t && ly <= b;
}

Group::~Group() {
  // Children may be owned elsewhere and outlive the group, so their raw parent pointers are
  // cleared.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const ObjectPtr& child) { insert(children_.size(), child); }

void Group::insert(std::size_t index, const ObjectPtr& child) {
  if (!child || child.get() == this) return;
  ObjectPtr keep = child;  // removing from the old parent may drop its last owner
  if (keep->parent_) {
    auto& sib = keep->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
  }
  keep->parent_ = this;
  keep->removed_ = false;
  // Clamped only after the child has left its old place, which may be in this same group.
  // Re-adding the first of three children passes index 3, finds two left and lands on top.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

void Group::markRemoved(DisplayObject& obj) {
  obj.removed_ = true;
  if (obj.kind_ == Kind::Group) {
    for (auto& c : static_cast<Group&>(obj).children_) markRemoved(*c);
  }
}

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // Holds the child through the erase, which could otherwise destroy it before it is marked.
  ObjectPtr keep = *it;
  children_.erase(it);
  keep->parent_ = nullptr;
  markRemoved(*keep);
}

void Group::removeAll() {
  // The list is emptied before the children are marked, and old keeps them alive until the loop is
  // done.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) {
    c->parent_ = nullptr;
    markRemoved(*c);
  }
}

// Changes only the stacking order: the last child is the topmost, and parent_ and removed_ stay as
// they are.
void Group::toFront(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  ObjectPtr keep = *it;
  children_.erase(it);
  children_.push_back(keep);
}

void Group::toBack(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  ObjectPtr keep = *it;
  children_.erase(it);
  children_.insert(children_.begin(), keep);
}

// Joins the children's boxes in this group's coordinates, hidden children included; the group's
// own ref is not used. All four corners are mapped because rotation changes the extent: a centred
// 100 by 20 child at (50, 0), turned 90 degrees, covers x 40 to 60 and y -50 to 50.
void Group::localBox(double& left, double& top, double& right, double& bottom) const {
  double l = std::numeric_limits<double>::max(), t = l, r = -l, b = -l;
  for (const auto& c : children_) {
    double cl, ct, cr, cb;
    c->localBox(cl, ct, cr, cb);
    const Affine m = c->localTransform();
    const double xs[4] = {cl, cr, cl, cr}, ys[4] = {ct, ct, cb, cb};
    for (int i = 0; i < 4; ++i) {
      double px, py;
      m.apply(xs[i], ys[i], px, py);
      l = std::min(l, px);
      r = std::max(r, px);
      t = std::min(t, py);
      b = std::max(b, py);
    }
  }
  if (children_.empty()) l = t = r = b = 0;
  left = l;
  top = t;
  right = r;
  bottom = b;
}

double Group::width() const {
  double l, t, r, b;
  localBox(l, t, r, b);
  return r - l;
}

double Group::height() const {
  double l, t, r, b;
  localBox(l, t, r, b);
  return b - t;
}

// Treats the text as a single line. At size 20, two characters give a width of 22 and a height of
// 24; empty text keeps its height.
void ApproxTextMeasurer::measure(const std::string&, double size, const std::string& text, double& w, double& h) const {
  std::size_t glyphs = 0;
  for (unsigned char c : text) glyphs += (c & 0xC0) != 0x80;  // count UTF-8 lead bytes
  w = 0.55 * size * static_cast<double>(glyphs);
  h = 1.2 * size;
}

namespace {
// A local static, so the default measurer exists from the first use, even during start-up.
std::shared_ptr<const TextMeasurer>& measurerSlot() {
  static std::shared_ptr<const TextMeasurer> m = std::make_shared<ApproxTextMeasurer>();
  return m;
}
}  // namespace

void setTextMeasurer(std::shared_ptr<const TextMeasurer> m) {
  // Null brings back the estimate. References obtained earlier from textMeasurer() may dangle
  // after this.
  measurerSlot() = m ? std::move(m) : std::make_shared<ApproxTextMeasurer>();
}
const TextMeasurer& textMeasurer() { return *measurerSlot(); }

// Measured anew on each call, so a change of text, font or measurer shows at once and setSize()
// has no effect here.
double Text::width() const {
  double w, h;
  textMeasurer().measure(font, size, text, w, h);
  return w;
}

double Text::height() const {
  double w, h;
  textMeasurer().measure(font, size, text, w, h);
  return h;
}

std::shared_ptr<Group> newGroup(Group* parent) {
  auto g = std::make_shared<Group>();
  if (parent) parent->insert(g);
  return g;
}

// The reference point stays at its default, so x and y name the image's centre, unlike in newRect
// and newText.
std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double w, double h, double x, double y) {
  auto img = std::make_shared<Image>(path, w, h);
  img->x = x;
  img->y = y;
  if (parent) parent->insert(img);
  return img;
}

std::shared_ptr<Rect> newRect(Group* parent, double left, double top, double w, double h, Color fill) {
  auto r = std::make_shared<Rect>(w, h, fill);
  r->ref = RefPoint::topLeft();
  r->x = left;
  r->y = top;
  if (parent) parent->insert(r);
  return r;
}

std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y, const std::string& font,
                              double size, Color color) {
  auto t = std::make_shared<Text>(text, font, size, color);
  t->ref = RefPoint::topLeft();
  t->x = x;
  t->y = y;
  if (parent) parent->insert(t);
  return t;
}

}  // namespace grib
