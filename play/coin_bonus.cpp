// The coin bonus of a big pop: a coin flies to the HUD's coin and bursts into four stars. It adds no coins.
#include <memory>

#include "play/play_scene.hpp"

namespace grib {

void PlayScene::coinBonus() {
  if (coinBonusBusy) return;
  const double x = engine_.random().range(100, 200);
  const double y = engine_.random().range(180, 350);
  auto coin = newImage(groupGameLayer.get(), "coins/coin.png", theme_.coinBonusWidth, theme_.coinBonusHeight, x, y);
  coin->name = "coinBonus";
  std::erase_if(coinFlights_, [](const std::weak_ptr<DisplayObject>& w) { return w.expired(); });
  coinFlights_.push_back(coin);
  coinBonusBusy = true;
  auto& services = game_.services;
  services.settingSound();
  if (services.sound == 1) services.playOnce(services.coinsound);
  std::weak_ptr<Image> weakCoin = coin;
  engine_.tweens().to(coin, {.time = 500, .to = {.x = 220.0, .y = 17.0}, .onComplete = [this, weakCoin] {
    if (auto c = weakCoin.lock()) c->removeSelf();
    static constexpr double kTargets[4][2] = {{200, -80}, {100, -100}, {400, -10}, {300, -45}};
    auto stars = std::make_shared<std::vector<std::shared_ptr<Image>>>();
    for (int k = 0; k < 4; ++k) {
      auto star = newImage(groupGameLayer.get(), "images/star.png", 19, 25, 220, 27);
      star->name = "coinStar";
      coinFlights_.push_back(star);
      stars->push_back(star);
    }
    coinBonusBusy = false;
    for (int k = 0; k < 4; ++k) {
      // All four flights end together; the last one's end takes the stars away.
      std::function<void()> done;
      if (k == 3) done = [stars] { for (auto& s : *stars) s->removeSelf(); };
      engine_.tweens().to((*stars)[k], {.time = 500, .to = {.x = kTargets[k][0], .y = kTargets[k][1]},
                                        .onComplete = std::move(done), .owner = guard()});
    }
  }, .owner = guard()});
}

void PlayScene::cancelCoinFlights() {
  for (auto& w : coinFlights_) {
    if (auto o = w.lock()) o->removeSelf();
  }
  coinFlights_.clear();
}

}  // namespace grib
