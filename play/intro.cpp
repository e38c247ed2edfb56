// The ready/go intro of a round: two images that grow in, while the round clock already runs.
#include "play/play_scene.hpp"

namespace grib {

void PlayScene::zoom(const ObjectPtr& object) {
  object->xScale = object->yScale = 0.05;
  object->xScale = object->yScale = 0.1;
  std::weak_ptr<DisplayObject> weak = object;
  // Nine steps of 50 ms add 0.1 each, so the image reaches full size, 0.1 + 0.9 = 1.0, after 450
  // ms. The weak pointer lets the image be removed before the last step.
  engine_.timers().start({.delay = 50, .iterations = 9, .onTimer = [this, weak](const TimerEvent& e) {
                            if (auto o = weak.lock(); o && !o->removed()) o->xScale = o->yScale = 0.1 + 0.1 * e.count;
                            // Outside the image check, so the pause button comes on even if the
                            // image has gone.
                            if (e.count == 9) pauseButton->enabled = true;
                          },
                          .owner = guard()});
}

void PlayScene::readyGrow() {
  introShowing = 1;
  if (auto r = readyImage_.lock()) r->removeSelf();
  showGoText();
  // 50 ms longer than zoom needs, so the image reaches full size before it goes.
  engine_.timers().after(500, [this] { goText(); }, guard());
}

void PlayScene::showGoText() {
  auto go = newImage(groupGameLayer.get(), "images/go!_text.png", 150, 87, kContentWidth / 2, kContentHeight / 2);
  go->name = "goImage";
  goImage_ = go;
  zoom(go);
}

void PlayScene::goText() {
  if (auto g = goImage_.lock()) g->removeSelf();
  introShowing = 0;
}

}  // namespace grib
