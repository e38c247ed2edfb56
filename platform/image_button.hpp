// An image button: a normal and a pressed image, an id, an enabled flag and a release action.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display_object.hpp"

namespace grib {

class ImageButton : public DisplayObject {
 public:
  ImageButton(std::string normalImage, std::string pressedImage, double w, double h)
      : DisplayObject(Kind::Button), normalImage(std::move(normalImage)), pressedImage(std::move(pressedImage)) {
    setSize(w, h);
  }

  std::string normalImage;
  std::string pressedImage;
  std::string id;
  bool enabled = true;
  // Runs when a touch that began on the button ends inside it.
  std::function<void(ImageButton&)> onRelease;
  // Runs when a touch begins on it (rarely needed).
  std::function<void(ImageButton&)> onPress;

  bool held() const { return held_; }
  const std::string& currentImage() const { return held_ ? pressedImage : normalImage; }

 private:
  friend class TouchRouter;
  bool held_ = false;
};

std::shared_ptr<ImageButton> newButton(Group* parent, const std::string& normal, const std::string& pressed, double w,
                                       double h, double x, double y, std::function<void(ImageButton&)> onRelease = {});

}  // namespace grib
