// The level-up fireworks: three emitters fired in turn, and the two particle types they throw.
#include "play/play_scene.hpp"

namespace grib {

namespace {
// The slower type: velocityStart is 10 against 65 in explosion(). colorStart is not set here;
// onFireworksEmitter writes it on the registered type before starting an emitter.
ParticleType starsAndSmoke() {
  ParticleType t;
  t.imagePath = "images/stars.png";
  t.imageWidth = t.imageHeight = 128;
  t.velocityStart = 10;
  t.velocityVariation = 10;
  t.directionVariation = 360;
  t.alphaStart = 0;
  t.alphaVariation = 0.25;
  t.fadeInSpeed = 2;
  t.fadeOutSpeed = -0.75;
  t.fadeOutDelay = 500;
  t.scaleStart = 0.45;
  t.scaleVariation = 0.15;
  t.scaleInSpeed = 0.1;
  t.weight = 0.01;
  t.autoOrientation = false;
  t.rotationVariation = 360;
  t.killOutsideScreen = true;
  t.lifeTime = 3000;
  t.useEmitterRotation = false;
  t.emissionShape = 0;
  t.additive = true;
  t.colorChange = {-100, -100, -100};
  return t;
}

// Scale starts near zero and scaleInSpeed is five times that of starsAndSmoke(), while the
// negative velocityChange works against the high start velocity.
ParticleType explosion() {
  ParticleType t;
  t.imagePath = "images/explosion.png";
  t.imageWidth = t.imageHeight = 64;
  t.velocityStart = 65;
  t.velocityVariation = 65;
  t.velocityChange = -1;
  t.directionVariation = 330;
  t.alphaStart = 0;
  t.alphaVariation = 0.25;
  t.fadeInSpeed = 2;
  t.fadeOutSpeed = -0.85;
  t.fadeOutDelay = 500;
  t.scaleStart = 0.01;
  t.scaleVariation = 0.2;
  t.scaleInSpeed = 0.5;
  t.weight = 0;
  t.autoOrientation = true;
  t.rotationVariation = 360;
  t.killOutsideScreen = true;
  t.lifeTime = 3000;
  t.useEmitterRotation = false;
  t.emissionShape = 0;
  t.emissionRadius = 30;
  t.additive = true;
  t.colorChange = {-100, -100, -100};
  return t;
}
}  // namespace

// Emitters and types are registered first because attach joins them by name. levelUp calls this
// when it does not find the first emitter.
void PlayScene::setUpFireworks() {
  auto& p = engine_.particles();
  for (const auto& name : theme_.fireworksEmitters) p.createEmitter(name, 80, 70, 180, false, false);
  p.createParticleType("StarsAndSmoke", starsAndSmoke());
  p.createParticleType("Explosion", explosion());
  for (const auto& name : theme_.fireworksEmitters) {
    p.attach(name, "StarsAndSmoke", 3, 0, 0);
    p.attach(name, "Explosion", 25, 0, 0);
  }
  // One listener, on the first emitter, drives the whole cycle through the emitters.
  p.setListener(theme_.fireworksEmitters[0], [this] { onFireworksEmitter(); }, guard());
}

void PlayScene::onFireworksEmitter() {
  // fireworksCycle runs from 1 to 3, so the theme must name at least three emitters; a 0 here
  // would wrap to a huge index.
  const std::string& name = theme_.fireworksEmitters[static_cast<std::size_t>(fireworksCycle - 1)];
  // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1.
  fireworksCycle = fireworksCycle % 3 + 1;
  auto& p = engine_.particles();
  if (auto* t = p.particleType("StarsAndSmoke")) t->colorStart = {255, 0, 250};
  if (auto* t = p.particleType("Explosion")) t->colorStart = {255, 0, 0};
  if (auto* e = p.emitter(name)) {
    e->x = engine_.random().range(150, 200);
    e->y = engine_.random().range(80, 120);
  }
  p.start(name, true);
}

void PlayScene::fireworksStart() {
  // While this is 1 the pop-up's close and Continue buttons do nothing; fireworksStop clears it.
  fireworksRunning = 1;
  auto& p = engine_.particles();
  auto& rnd = engine_.random();
  const std::string& first = theme_.fireworksEmitters[0];
  // Each channel starts from 128, which keeps the colour light: a draw of 0.5 gives 128 + 64 =
  // 192.
  const Color light{128 + static_cast<int>(rnd.unit() * 128), 128 + static_cast<int>(rnd.unit() * 128),
                    128 + static_cast<int>(rnd.unit() * 128)};
  if (auto* t = p.particleType(first)) t->colorStart = light;
  if (auto* e = p.emitter(first)) e->rotation = rnd.range(-15, 15);
  p.start(first, true);
  p.update();
}

void PlayScene::fireworksStop() {
  fireworksRunning = 0;
  engine_.particles().cleanUp();
}

}  // namespace grib
