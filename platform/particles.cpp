/*
 * Runs particle effects in fixed steps of a sixtieth of a second. Emitters and types are stored by
 * name, and an attachment keeps just the type's name, looked up at each update, so the type may be
 * created after it is attached. start() opens an emission cycle; update() then emits what is due,
 * moves the live particles, drops the dead ones and runs the listeners last.
 */
#include "platform/particles.hpp"

#include <algorithm>
#include <cmath>

namespace grib {

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kSpeedUnit = 0.1;  // content units per second for one unit of speed
constexpr double kMinCycleMs = 250;  // a burst still takes a moment, so a listener that restarts it cannot spin
}  // namespace

Emitter& Particles::createEmitter(const std::string& name, double x, double y, double rotation, bool, bool loop) {
  auto it = emitters_.find(name);
  if (it != emitters_.end()) {
    // The old group has to leave the display list here, as its parent may share ownership.
    // Attachments, listener and live particles go with the old entry.
    it->second.e.display->removeSelf();
    emitters_.erase(it);
  }
  EmitterState& s = emitters_[name];
  s.e.name = name;
  s.e.x = x;
  s.e.y = y;
  s.e.rotation = rotation;
  s.e.loop = loop;
  // The new group has no parent, so nothing shows until the caller inserts it.
  s.e.display = std::make_shared<Group>();
  s.e.display->name = name;
  return s.e;
}

Emitter* Particles::emitter(const std::string& name) {
  auto it = emitters_.find(name);
  return it == emitters_.end() ? nullptr : &it->second.e;
}

void Particles::createParticleType(const std::string& name, const ParticleType& type) {
  types_[name] = std::make_unique<ParticleType>(type);
}

ParticleType* Particles::particleType(const std::string& name) {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

void Particles::attach(const std::string& emitter, const std::string& type, int count, int duration, int delay) {
  auto it = emitters_.find(emitter);
  if (it == emitters_.end()) return;
  it->second.attached.push_back(Attachment{type, std::max(0, count), std::max(0, duration), std::max(0, delay)});
  // One counter per attachment: update() uses the same index in both lists.
  it->second.emitted.push_back(0);
}

void Particles::setListener(const std::string& emitter, std::function<void()> fn, Guard owner) {
  auto it = emitters_.find(emitter);
  if (it == emitters_.end()) return;
  it->second.listener = std::move(fn);
  it->second.listenerOwner = std::move(owner);
}

void Particles::start(const std::string& emitter, bool oneShot) {
  auto it = emitters_.find(emitter);
  if (it == emitters_.end()) return;
  EmitterState& s = it->second;
  s.running = true;
  s.oneShot = oneShot;
  s.cycleTime = 0;
  // A restart clears the counts but leaves particles already in flight alone.
  std::fill(s.emitted.begin(), s.emitted.end(), 0);
}

void Particles::stop(const std::string& emitter) {
  auto it = emitters_.find(emitter);
  // Ends emission only; update() still moves the live particles until they die.
  if (it != emitters_.end()) it->second.running = false;
}

bool Particles::running(const std::string& emitter) const {
  auto it = emitters_.find(emitter);
  return it != emitters_.end() && it->second.running;
}

double Particles::cycleLength_(const EmitterState& s) const {
  double len = kMinCycleMs;
  // The attachment that finishes last sets the length: 100 + 500 ms beside 0 + 300 ms gives 600.
  for (const auto& a : s.attached) len = std::max(len, double(a.delay + a.duration));
  return len;
}

void Particles::emit_(EmitterState& s, const ParticleType& t) {
  // Gives an even spread from -v up to v: a draw of 0.75 with v = 10 yields 5.
  auto var = [&](double v) { return v * (rng_.unit() * 2 - 1); };
  const double baseDir = t.useEmitterRotation ? s.e.rotation : 0;
  const double dir = (baseDir + var(t.directionVariation)) * M_PI / 180.0;
  Live p;
  p.type = &t;
  // Screen y grows downwards, so 0 degrees is (0, -1), straight up, and 90 degrees is (1, 0), to
  // the right.
  p.dirX = std::sin(dir);
  p.dirY = -std::cos(dir);
  p.speed = std::max(0.0, t.velocityStart + var(t.velocityVariation));
  p.scale = std::max(0.0, t.scaleStart + var(t.scaleVariation));
  p.color = {double(t.colorStart.r), double(t.colorStart.g), double(t.colorStart.b)};
  p.obj = std::make_shared<Particle>(t.imagePath, t.imageWidth, t.imageHeight);
  double ox = 0, oy = 0;
  if (t.emissionRadius > 0) {
    // The square root spreads points evenly over the disc, where a plain draw would crowd the
    // centre: 0.25 lands at half the radius.
    const double a = rng_.unit() * 2 * M_PI, r = std::sqrt(rng_.unit()) * t.emissionRadius;
    ox = std::cos(a) * r;
    oy = std::sin(a) * r;
  }
  p.obj->x = s.e.x + ox;
  p.obj->y = s.e.y + oy;
  // The variation can only raise the starting alpha, because its sign is dropped.
  p.obj->alpha = std::clamp(t.alphaStart + std::fabs(var(t.alphaVariation)), 0.0, 1.0);
  p.obj->xScale = p.obj->yScale = p.scale;
  p.obj->rotation = t.rotationStart + var(t.rotationVariation);
  p.obj->additive = t.additive;
  p.obj->tint = t.colorStart;
  s.e.display->insert(p.obj);
  s.live.push_back(std::move(p));
}

void Particles::update() {
  ++updates_;
  const double dt = kFrameMs / 1000.0;
  // Listeners may start, stop or create emitters: run them after the walk, from a snapshot.
  std::vector<std::pair<std::function<void()>, Guard>> events;
  for (auto& [name, s] : emitters_) {
    // Set when a cycle ended in the previous update, so a listener hears of it one update later.
    if (s.eventPending) {
      s.eventPending = false;
      if (s.listener) events.emplace_back(s.listener, s.listenerOwner);
    }
    if (s.running) {
      const double before = s.cycleTime;
      s.cycleTime += kFrameMs;
      for (std::size_t i = 0; i < s.attached.size(); ++i) {
        const Attachment& a = s.attached[i];
        const ParticleType* t = particleType(a.type);
        if (!t) continue;
        // The total owed so far in this cycle, not per frame. Without a duration the whole count
        // falls due once the delay has passed.
        int due = a.count;
        if (a.duration > 0) {
          const double into = std::clamp((s.cycleTime - a.delay) / a.duration, 0.0, 1.0);
          // Ten particles over 1000 ms make 2 due at 250 ms. The tiny addition keeps a product
          // just under a whole number from holding a particle back.
          due = static_cast<int>(std::floor(into * a.count + 1e-9));
        } else if (s.cycleTime < a.delay) {
          due = 0;
        }
        while (s.emitted[i] < due) {
          emit_(s, *t);
          ++s.emitted[i];
        }
      }
      const double len = cycleLength_(s);
      // True only in the update that crosses the end: a 260 ms cycle ends on the sixteenth, at
      // about 267 ms.
      if (before < len && s.cycleTime >= len) {
        s.eventPending = true;
        // A one-shot start overrides the emitter's own loop flag.
        if (s.oneShot || !s.e.loop) {
          s.running = false;
        } else {
          // The excess is dropped, not carried over, so a cycle always begins on an update.
          s.cycleTime = 0;
          std::fill(s.emitted.begin(), s.emitted.end(), 0);
        }
      }
    }
    for (auto& p : s.live) {
      const ParticleType& t = *p.type;
      p.age += kFrameMs;
      // Braking stops at zero and never reverses a particle; the pull of weight is summed apart,
      // so it can still fall.
      p.speed = std::max(0.0, p.speed + t.velocityChange);
      p.fall += t.weight;
      const double vx = p.dirX * p.speed, vy = p.dirY * p.speed + p.fall;
      DisplayObject& o = *p.obj;
      // A speed of 100 is 10 content units a second, about 0.17 per update.
      o.x += vx * kSpeedUnit * dt;
      o.y += vy * kSpeedUnit * dt;
      // Inverse of the direction formula in emit_(): up gives 0, right gives 90. As this resets
      // the angle while the particle moves, rotationChange then acts as a fixed offset, not a
      // spin.
      if (t.autoOrientation && (vx != 0 || vy != 0)) o.rotation = std::atan2(vx, -vy) * 180.0 / M_PI;
      o.rotation += t.rotationChange;
      // Once the delay has passed, fading out takes the place of fading in; the two never add up.
      if (p.age >= t.fadeOutDelay && t.fadeOutSpeed != 0) {
        o.alpha = std::clamp(o.alpha + t.fadeOutSpeed * dt, 0.0, 1.0);
      } else if (t.fadeInSpeed != 0) {
        o.alpha = std::clamp(o.alpha + t.fadeInSpeed * dt, 0.0, 1.0);
      }
      if (t.scaleInSpeed != 0 && p.scale < t.scaleMax) p.scale = std::min(t.scaleMax, p.scale + t.scaleInSpeed * dt);
      o.xScale = o.yScale = p.scale;
      // Kept as fractions, since a change of 30 a second is 0.5 per update and would be lost in
      // whole numbers.
      for (std::size_t c = 0; c < 3; ++c) p.color[c] = std::clamp(p.color[c] + t.colorChange[c] * dt, 0.0, 255.0);
      p.obj->tint = Color{int(p.color[0]), int(p.color[1]), int(p.color[2])};
    }
    auto dead = [&](const Live& p) {
      if (p.age >= p.type->lifeTime) return true;
      // Transparency alone does not kill: a particle that starts at alpha 0 to fade in must
      // survive until its fade-out is due.
      if (p.obj->alpha <= 0 && p.age >= p.type->fadeOutDelay && p.type->fadeOutSpeed < 0) return true;
      if (p.type->killOutsideScreen) {
        double cx, cy;
        p.obj->worldTransform().apply(0, 0, cx, cy);
        // Allows a margin of one image size: on a 320-wide screen a 16-wide particle lives from
        // -16 to 336.
        if (cx < -p.type->imageWidth || cx > screenW_ + p.type->imageWidth || cy < -p.type->imageHeight ||
            cy > screenH_ + p.type->imageHeight)
          return true;
      }
      return false;
    };
    // Leaving the group is the mark of death: the erase below drops whatever has no parent.
    for (auto& p : s.live) {
      if (dead(p)) s.e.display->remove(p.obj.get());
    }
    s.live.erase(std::remove_if(s.live.begin(), s.live.end(), [](const Live& p) { return p.obj->parent() == nullptr; }),
                 s.live.end());
  }
  for (auto& [fn, owner] : events) {
    // Checked right before the call, because an earlier listener may have ended this one's owner.
    if (owner.alive()) fn();
  }
}

void Particles::cleanUp() {
  // Clearing the map alone could leave groups on screen, as their parents may share them.
  for (auto& [name, s] : emitters_) s.e.display->removeSelf();
  emitters_.clear();
  types_.clear();
}

std::size_t Particles::liveParticles() const {
  std::size_t n = 0;
  for (const auto& [name, s] : emitters_) n += s.live.size();
  return n;
}

}  // namespace grib
