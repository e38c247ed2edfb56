// The display list: groups, images, texts and rectangles, with transforms, stacking and reference points.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace grib {

struct Color {
  int r = 255, g = 255, b = 255;
  bool operator==(const Color&) const = default;
};

// Which point of an object its x and y name, as fractions of its width and height.
struct RefPoint {
  double ax = 0.5, ay = 0.5;
  static RefPoint center() { return {0.5, 0.5}; }
  static RefPoint topLeft() { return {0.0, 0.0}; }
  static RefPoint topCenter() { return {0.5, 0.0}; }
  static RefPoint topRight() { return {1.0, 0.0}; }
  static RefPoint centerLeft() { return {0.0, 0.5}; }
  static RefPoint centerRight() { return {1.0, 0.5}; }
  static RefPoint bottomLeft() { return {0.0, 1.0}; }
  static RefPoint bottomCenter() { return {0.5, 1.0}; }
  static RefPoint bottomRight() { return {1.0, 1.0}; }
};

// 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Affine then(const Affine& outer) const;  // this first, then `outer`
  void apply(double x, double y, double& ox, double& oy) const;
  bool invert(Affine& out) const;
};

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  Phase phase = Phase::Began;
  double x = 0, y = 0;  // content units
  double xStart = 0, yStart = 0;
};

enum class Kind { Group, Image, Text, Rect, Button, TextField, Animation, Particle };
const char* kindName(Kind k);

class Group;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Kind kind) : kind_(kind) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Kind kind() const { return kind_; }

  std::string name;
  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  RefPoint ref;
  // Additive blending, for particles and glows.
  bool additive = false;

  virtual double width() const { return width_; }
  virtual double height() const { return height_; }
  void setSize(double w, double h) { width_ = w; height_ = h; }
  void setWidth(double w) { width_ = w; }

  // Returns true when it took the touch; false lets it go on to what lies beneath.
  std::function<bool(const TouchEvent&)> onTouch;

  Group* parent() const { return parent_; }
  // Detaches it from its parent; tweens and animations on it end quietly.
  void removeSelf();
  bool removed() const { return removed_; }

  // Transform from this object's local box (origin at its top-left corner for leaf objects,
  // at its origin for groups) to its parent's coordinates.
  Affine localTransform() const;
  // Local box relative to the transform's origin: the reference point sits at (0, 0).
  virtual void localBox(double& left, double& top, double& right, double& bottom) const;
  Affine worldTransform() const;
  // Visible on screen: it and every ancestor visible, and rooted in a stage layer.
  bool effectivelyVisible() const;
  double effectiveAlpha() const;
  // The point's position in content coordinates of the object's centre.
  void contentCentre(double& cx, double& cy) const;
  bool containsContentPoint(double px, double py) const;

 protected:
  double width_ = 0, height_ = 0;

 private:
  friend class Group;
  Kind kind_;
  Group* parent_ = nullptr;
  bool removed_ = false;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
 public:
  Group() : DisplayObject(Kind::Group) {}
  ~Group() override;

  // Appends on top; a child that has another parent moves here.
  void insert(const ObjectPtr& child);
  // Inserts at `index` in stacking order (0 = bottom), clamped to the child count.
  void insert(std::size_t index, const ObjectPtr& child);
  void remove(DisplayObject* child);
  void removeAll();
  void toFront(DisplayObject* child);
  void toBack(DisplayObject* child);
  const std::vector<ObjectPtr>& children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }
  void localBox(double& left, double& top, double& right, double& bottom) const override;
  double width() const override;
  double height() const override;
  // Marks the whole subtree removed, so its tweens and animations stop.
  static void markRemoved(DisplayObject& obj);
  // A root (stage layer) counts as on screen.
  bool isRoot = false;

 private:
  std::vector<ObjectPtr> children_;
};

class Image : public DisplayObject {
 public:
  Image(std::string path, double w, double h) : DisplayObject(Kind::Image), path(std::move(path)) { setSize(w, h); }
  std::string path;
};

class Rect : public DisplayObject {
 public:
  Rect(double w, double h, Color fill) : DisplayObject(Kind::Rect), fill(fill) { setSize(w, h); }
  Color fill;
};

// Measures texts for layout; the backend installs one that knows its fonts.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual void measure(const std::string& font, double size, const std::string& text, double& w, double& h) const = 0;
};
// An estimate from the font size alone, for headless runs.
class ApproxTextMeasurer : public TextMeasurer {
 public:
  void measure(const std::string& font, double size, const std::string& text, double& w, double& h) const override;
};
void setTextMeasurer(std::shared_ptr<const TextMeasurer> m);
const TextMeasurer& textMeasurer();

class Text : public DisplayObject {
 public:
  Text(std::string text, std::string font, double size, Color color = {})
      : DisplayObject(Kind::Text), text(std::move(text)), font(std::move(font)), size(size), color(color) {}
  std::string text;
  std::string font;
  double size;
  Color color;
  double width() const override;
  double height() const override;
};

// Helpers that build an object, place it and put it into a parent.
std::shared_ptr<Group> newGroup(Group* parent = nullptr);
std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double w, double h, double x, double y);
// A rectangle from its left edge, top edge, width and height.
std::shared_ptr<Rect> newRect(Group* parent, double left, double top, double w, double h, Color fill);
// A text whose top-left corner lies at (x, y).
std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y, const std::string& font,
                              double size, Color color = {});

}  // namespace grib
