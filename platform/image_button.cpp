/*
 * Builds a button, places it, stores its release action and returns it to the caller.
 */
#include "platform/image_button.hpp"

namespace grib {

std::shared_ptr<ImageButton> newButton(Group* parent, const std::string& normal, const std::string& pressed, double w,
                                       double h, double x, double y, std::function<void(ImageButton&)> onRelease) {
  auto b = std::make_shared<ImageButton>(normal, pressed, w, h);
  b->x = x;
  b->y = y;
  b->onRelease = std::move(onRelease);
  // With a null parent the button belongs to no group until the caller inserts it.
  if (parent) parent->insert(b);
  return b;
}

}  // namespace grib
