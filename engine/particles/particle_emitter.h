#pragma once
// The particle simulation of one system, in gravity mode, driven by the frame step
// (no clock of its own). Particles are born at the origin passed to update() (the
// system's position in its parent) and live there afterwards: each keeps the origin
// it was born at, so moving the system moves only where new ones appear. Positions
// are relative to that origin, in the system's own units (before its scale).
//
// A frame's update first ages and moves the live particles (dropping those whose life
// ran out), then, while the emitter is active, gives birth to the particles owed for
// the time elapsed (emissionRate per second, never more than maxParticles alive; none
// are owed for time spent full). After `duration` seconds (unless it is -1) the
// emitter stops by itself; stop() does the same at once. Live particles always finish.
// Each emitter draws from its own random source, so systems do not disturb each other
// or the game's random source.
#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle_config.h"

namespace zr {

struct Particle {
  Vec2 origin;  // where the system stood at the birth
  Vec2 pos;     // relative to origin
  Vec2 velocity;
  float radialAccel = 0;
  float tangentialAccel = 0;
  Color4F color;
  Color4F colorDelta;  // per second
  float size = 0;
  float sizeDelta = 0;
  float rotation = 0;  // degrees clockwise
  float rotationDelta = 0;
  float timeToLive = 0;
};

class ParticleEmitter {
 public:
  ParticleEmitter() = default;  // empty: emits nothing
  ParticleEmitter(ParticleConfig config, uint32_t seed);

  void update(float dt, Vec2 origin);
  // Starts emitting again from the beginning; live particles are dropped.
  void reset();
  // Stops emitting; live particles finish their lives.
  void stop() { active_ = false; }
  // Emitting (a system with no particles to give never is).
  bool isActive() const { return active_ && config_.maxParticles > 0; }
  double elapsed() const { return elapsed_; }

  const std::vector<Particle>& particles() const { return particles_; }
  const ParticleConfig& config() const { return config_; }

 private:
  void age(float dt);
  void emit(float dt, Vec2 origin);
  Particle birth(Vec2 origin);
  float spread(const ParticleRange& range) { return range.base + range.variance * signedUnit(); }
  Color4F spread(const ParticleColorRange& range);
  float signedUnit() { return static_cast<float>(random_.nextUnit() * 2 - 1); }

  ParticleConfig config_;
  Random random_;
  std::vector<Particle> particles_;
  bool active_ = true;
  double elapsed_ = 0;
  double owed_ = 0;  // particles due but not yet born (the fraction of one, mostly)
};

// The source every new particle system seeds its emitter from; seed it for
// reproducible runs. Separate from the game's source so that particles never shift
// the values a test fed to it.
Random& particleRandom();

}  // namespace zr
