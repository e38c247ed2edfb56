/*
 * Plays a list of images by counting engine frames: play() sets the range, step() moves the
 * current frame along it, and currentImage() turns that 1-based number into an entry of the list.
 */
#include "platform/frame_animation.hpp"

#include <algorithm>

namespace grib {

void FrameAnimation::play(PlayOptions o) {
  const int n = static_cast<int>(frames.size());
  if (n == 0) return;
  // The end is settled first because the start is clamped against it: with 5 frames, 4 to 9
  // becomes 4 to 5.
  if (o.endFrame <= 0 || o.endFrame > n) o.endFrame = n;
  o.startFrame = std::clamp(o.startFrame, 1, o.endFrame);
  options_ = o;
  current_ = o.startFrame;
  phase_ = 0;
  runs_ = 0;
  playing_ = true;
}

void FrameAnimation::stopAtFrame(int frame) {
  if (frames.empty()) return;
  current_ = std::clamp(frame, 1, static_cast<int>(frames.size()));
  playing_ = false;
}

const std::string& FrameAnimation::currentImage() const {
  static const std::string none;
  if (frames.empty()) return none;
  return frames[static_cast<std::size_t>(std::clamp(current_, 1, static_cast<int>(frames.size())) - 1)];
}

bool FrameAnimation::step() {
  if (!playing_ || removed()) return false;
  phase_ += speed;
  // A speed above 1 can pass several frames in one call: from phase 0, 2.5 advances two and keeps
  // 0.5 for the next step.
  while (phase_ >= 1.0 - 1e-9 && playing_) {  // 0.1 ten times is a hair under 1
    phase_ -= 1.0;
    if (current_ < options_.endFrame) {
      ++current_;
      continue;
    }
    // A run is counted only when the end frame has had its full time, so the last image is shown
    // as long as the others.
    ++runs_;
    if (options_.loop > 0 && runs_ >= options_.loop) {
      playing_ = false;
      if (options_.remove) removeSelf();
      return false;
    }
    current_ = options_.startFrame;
  }
  return playing_;
}

std::shared_ptr<FrameAnimation> newAnimation(Group* parent, std::vector<std::string> frames, double w, double h,
                                             double x, double y) {
  auto a = std::make_shared<FrameAnimation>(std::move(frames), w, h);
  a->x = x;
  a->y = y;
  if (parent) parent->insert(a);
  return a;
}

}  // namespace grib
