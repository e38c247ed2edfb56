// Frame animations: an ordered list of images played over a frame range at a speed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.hpp"

namespace grib {

struct PlayOptions {
  int startFrame = 1;  // 1-based, both ends included
  int endFrame = 0;    // 0 = the last frame
  int loop = 0;        // how many runs through the range; 0 = without end
  bool remove = false; // take itself off the display list at its end
};

class FrameAnimation : public DisplayObject {
 public:
  FrameAnimation(std::vector<std::string> frames, double w, double h)
      : DisplayObject(Kind::Animation), frames(std::move(frames)) {
    setSize(w, h);
  }

  std::vector<std::string> frames;
  // Frames advanced per engine frame (60 a second): 0.1 shows six frames a second.
  double speed = 1.0;

  void play(PlayOptions o);
  void stop() { playing_ = false; }
  // Shows one frame and stops there.
  void stopAtFrame(int frame);
  bool playing() const { return playing_; }
  int currentFrame() const { return current_; }  // 1-based
  const std::string& currentImage() const;
  // One engine frame; returns false once it has nothing more to do.
  bool step();

 private:
  PlayOptions options_;
  int current_ = 1;
  double phase_ = 0;
  int runs_ = 0;
  bool playing_ = false;
};

std::shared_ptr<FrameAnimation> newAnimation(Group* parent, std::vector<std::string> frames, double w, double h,
                                             double x, double y);

}  // namespace grib
