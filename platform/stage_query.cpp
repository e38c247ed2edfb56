/*
 * Walks the display tree depth first, a group before its children and siblings in list order, to
 * find objects by name or to describe the visible ones as text. The root itself is neither matched
 * nor listed. What an object shows is read by casting according to kind(), so a kind must always
 * belong to the class it is cast to here.
 */
#include "platform/stage_query.hpp"

#include <cmath>
#include <cstdio>

#include "platform/frame_animation.hpp"
#include "platform/image_button.hpp"
#include "platform/particles.hpp"
#include "platform/text_field.hpp"

namespace grib {

namespace {
void collect(const Group& g, const std::string& name, bool visibleOnly, std::vector<ObjectPtr>& out) {
  for (const auto& c : g.children()) {
    // A hidden group ends the search for its whole subtree here.
    if (visibleOnly && !c->visible) continue;
    // A matching group is still searched, so a group and a child of the same name are both
    // collected, the child later.
    if (c->name == name && (!visibleOnly || c->effectivelyVisible())) out.push_back(c);
    if (c->kind() == Kind::Group) collect(static_cast<const Group&>(*c), name, visibleOnly, out);
  }
}

std::string escape(const std::string& s) {
  std::string out;
  for (char ch : s) {
    // Escaping the backslash too keeps a real newline (\n) distinct from a typed backslash
    // followed by n (\\n).
    if (ch == '\\' || ch == '"') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else {
      out += ch;
    }
  }
  return out;
}

void dumpInto(const Group& g, std::vector<std::string>& out) {
  for (const auto& c : g.children()) {
    if (!c->visible) continue;
    double l, t, r, b;
    c->localBox(l, t, r, b);
    const Affine m = c->worldTransform();
    double x0, y0, x1, y1;
    // Two opposite corners are mapped and the size is their absolute difference, so mirroring
    // keeps it positive: 0 to 10 under an x scale of -2 becomes 0 to -20, giving width 20 and
    // centre -10.
    m.apply(l, t, x0, y0);
    m.apply(r, b, x1, y1);
    const std::string img = shownImage(*c);
    char buf[160];
    // Adding 0.0 turns a negative zero into plain zero, so it prints as 0.0 and not -0.0. Just the
    // numbers go through the fixed buffer; names, paths and texts can have any length and are
    // joined as strings.
    std::snprintf(buf, sizeof buf, " x=%.1f y=%.1f w=%.1f h=%.1f a=%.2f ", (x0 + x1) / 2 + 0.0, (y0 + y1) / 2 + 0.0,
                  std::fabs(x1 - x0), std::fabs(y1 - y0), c->effectiveAlpha());
    out.push_back((c->name.empty() ? "-" : c->name) + " " + kindName(c->kind()) + " " + (img.empty() ? "-" : img) +
                  buf + "\"" + escape(shownText(*c)) + "\"");
    if (c->kind() == Kind::Group) dumpInto(static_cast<const Group&>(*c), out);
  }
}
}  // namespace

ObjectPtr findByName(const Group& root, const std::string& name, bool visibleOnly) {
  std::vector<ObjectPtr> all;
  collect(root, name, visibleOnly, all);
  return all.empty() ? nullptr : all.back();
}

std::vector<ObjectPtr> findAllByName(const Group& root, const std::string& name) {
  std::vector<ObjectPtr> all;
  collect(root, name, false, all);
  return all;
}

std::vector<std::string> dumpStage(const Group& root) {
  std::vector<std::string> out;
  dumpInto(root, out);
  return out;
}

std::string shownImage(const DisplayObject& o) {
  switch (o.kind()) {
    case Kind::Image: return static_cast<const Image&>(o).path;
    case Kind::Button: return static_cast<const ImageButton&>(o).currentImage();
    case Kind::Animation: return static_cast<const FrameAnimation&>(o).currentImage();
    case Kind::Particle: return static_cast<const Particle&>(o).path;
    default: return {};
  }
}

std::string shownText(const DisplayObject& o) {
  if (o.kind() == Kind::Text) return static_cast<const Text&>(o).text;
  if (o.kind() == Kind::TextField) return static_cast<const TextField&>(o).shownText();
  return {};
}

}  // namespace grib
