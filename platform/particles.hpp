// Particle effects: named emitters and particle types, advanced by one update call per frame.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.hpp"
#include "platform/lifetime.hpp"
#include "platform/outside.hpp"

namespace grib {

// Speeds are in tenths of a content unit per second; "change" values are applied once a frame.
// Alpha and scale speeds are per second; times are in ms of particle time (one update = 1/60 s).
struct ParticleType {
  std::string imagePath;
  double imageWidth = 16, imageHeight = 16;
  double velocityStart = 0, velocityVariation = 0, velocityChange = 0;
  double directionVariation = 0;  // degrees either side of the emitter's direction
  double alphaStart = 1, alphaVariation = 0;
  double fadeInSpeed = 0;  // alpha per second until 1
  double fadeOutSpeed = 0; // alpha per second (negative) once fadeOutDelay has passed
  int fadeOutDelay = 0;
  double scaleStart = 1, scaleVariation = 0, scaleInSpeed = 0, scaleMax = 1;
  double rotationStart = 0, rotationVariation = 0, rotationChange = 0;
  double weight = 0;  // downward pull, in the speed unit per frame
  int lifeTime = 1000;
  bool killOutsideScreen = false;
  bool autoOrientation = false;    // turn each particle along its motion
  bool useEmitterRotation = true;  // start from the emitter's direction
  bool additive = false;
  Color colorStart{255, 255, 255};
  std::array<double, 3> colorChange{0, 0, 0};  // colour components per second
  int emissionShape = 0;       // 0: a disc of emissionRadius around the emitter (0 = its point)
  double emissionRadius = 0;
};

// One live particle: an image whose colour tint and motion the library keeps.
class Particle : public DisplayObject {
 public:
  Particle(std::string path, double w, double h) : DisplayObject(Kind::Particle), path(std::move(path)) { setSize(w, h); }
  std::string path;
  Color tint{255, 255, 255};
};

struct Emitter {
  std::string name;
  double x = 0, y = 0;
  double rotation = 0;  // direction of emission, degrees clockwise from straight up
  bool loop = false;
  std::shared_ptr<Group> display;  // the particles live here
};

class Particles {
 public:
  explicit Particles(double screenW = 320, double screenH = 480) : screenW_(screenW), screenH_(screenH) {}

  // Creates (or replaces) an emitter; `visible` only says whether its marker would show, which it never does.
  Emitter& createEmitter(const std::string& name, double x, double y, double rotation, bool visible, bool loop);
  Emitter* emitter(const std::string& name);
  void createParticleType(const std::string& name, const ParticleType& type);
  ParticleType* particleType(const std::string& name);
  // Emits `count` particles spread over `duration` ms, `delay` ms after each start.
  void attach(const std::string& emitter, const std::string& type, int count, int duration, int delay);
  // Called at the end of each emission cycle of that emitter, during a later update.
  void setListener(const std::string& emitter, std::function<void()> fn, Guard owner = {});
  void start(const std::string& emitter, bool oneShot = false);
  void stop(const std::string& emitter);
  bool running(const std::string& emitter) const;
  // One frame of every effect.
  void update();
  // Removes every emitter, type and particle.
  void cleanUp();
  std::size_t liveParticles() const;
  long long updates() const { return updates_; }

 private:
  struct Attachment {
    std::string type;
    int count, duration, delay;
  };
  struct Live {
    std::shared_ptr<Particle> obj;
    const ParticleType* type;
    double speed = 0, dirX = 0, dirY = -1;
    double fall = 0;  // what weight has added, downwards
    double age = 0;  // ms
    double scale;
    std::array<double, 3> color;
  };
  struct EmitterState {
    Emitter e;
    std::vector<Attachment> attached;
    std::vector<int> emitted;  // per attachment, this cycle
    std::vector<Live> live;
    bool running = false, oneShot = false;
    double cycleTime = 0;  // ms into the current cycle
    std::function<void()> listener;
    Guard listenerOwner;
    bool eventPending = false;
  };
  void emit_(EmitterState& s, const ParticleType& t);
  double cycleLength_(const EmitterState& s) const;

  double screenW_, screenH_;
  std::map<std::string, EmitterState> emitters_;
  std::map<std::string, std::unique_ptr<ParticleType>> types_;
  TwisterRandom rng_{1};
  long long updates_ = 0;
};

}  // namespace grib
