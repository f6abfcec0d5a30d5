/*
 * Simulates particles: update() moves the live ones through age() and then lets emit() add new
 * ones, so a particle is first moved in the frame after its birth. birth() turns end values into
 * changes per second, which age() just adds up. Fractions of a particle carry over between frames
 * in owed_. The random draws come in a fixed order, so the same seed, configuration and steps give
 * the same particles.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180;
// Time sums of whole frames are not exact in binary; this keeps, for instance, ten
// particles owed after 0.1 s at 100 per second from coming out as 9.
constexpr double kOwedSlack = 1e-6;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Life must be above zero, which birth() checks first. A channel going from 1 to 0 over 2 seconds
// changes by -0.5 per second.
Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
  return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
          (to.a - from.a) / life};
}

}  // namespace

Random& particleRandom() {
  static Random r(0x5eed);
  return r;
}

ParticleEmitter::ParticleEmitter(ParticleConfig config, uint32_t seed)
    : config_(std::move(config)), random_(seed) {
  particles_.reserve(static_cast<size_t>(config_.maxParticles));
}

// The random source is not seeded again, so the next run continues its sequence instead of
// repeating the last one.
void ParticleEmitter::reset() {
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  owed_ = 0;
}

void ParticleEmitter::update(float dt, Vec2 origin) {
  // Written this way round so that a NaN step is refused along with zero and negative ones.
  if (!(dt > 0)) return;
  age(dt);
  if (!isActive()) return;
  // Only the part of the frame inside the duration gives birth.
  double emitting = dt;
  // With a duration of 1 and 0.95 s elapsed, a 0.1 s frame emits for 0.05 s.
  if (config_.duration >= 0) emitting = std::clamp(config_.duration - elapsed_, 0.0, emitting);
  elapsed_ += dt;
  emit(static_cast<float>(emitting), origin);
  if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
}

void ParticleEmitter::age(float dt) {
  for (auto& p : particles_) {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) continue;
    float len = p.pos.length();
    // A particle exactly on its origin has no outward direction, so gravity alone moves it and
    // nothing is divided by zero.
    Vec2 radial = len > 0 ? p.pos / len : Vec2();
    Vec2 tangential(-radial.y, radial.x);
    Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
    p.velocity = p.velocity + accel * dt;
    // Position uses the velocity just updated; swapping the two steps would change each path.
    p.pos = p.pos + p.velocity * dt;
    p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
               p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.timeToLive <= 0; }),
                   particles_.end());
}

void ParticleEmitter::emit(float dt, Vec2 origin) {
  const size_t max = static_cast<size_t>(config_.maxParticles);
  const size_t room = particles_.size() < max ? max - particles_.size() : 0;
  if (room == 0) {
    owed_ = 0;
    return;
  }
  owed_ += static_cast<double>(config_.emissionRate) * dt;
  // Births are bounded by the room left, also when they die at once (a lifespan that
  // varies below zero), so a frame's work never exceeds maxParticles.
  double due = std::floor(owed_ + kOwedSlack);
  // Compared as doubles before the cast, so a huge rate cannot overflow size_t. With 2.6 owed and
  // room for 10, two are born and 0.6 is kept.
  size_t births = due < static_cast<double>(room) ? static_cast<size_t>(due) : room;
  // The slack can round up, as 9.9999999 owed gives 10 births, so the remainder is held at zero or
  // above.
  owed_ = births == room ? 0 : std::max(owed_ - static_cast<double>(births), 0.0);
  for (size_t i = 0; i < births; ++i) {
    Particle p = birth(origin);
    if (p.timeToLive > 0) particles_.push_back(p);
  }
}

Color4F ParticleEmitter::spread(const ParticleColorRange& range) {
  // One draw per channel, in r, g, b, a order.
  float r = clamp01(range.base.r + range.variance.r * signedUnit());
  float g = clamp01(range.base.g + range.variance.g * signedUnit());
  float b = clamp01(range.base.b + range.variance.b * signedUnit());
  float a = clamp01(range.base.a + range.variance.a * signedUnit());
  return {r, g, b, a};
}

Particle ParticleEmitter::birth(Vec2 origin) {
  Particle p;
  p.origin = origin;
  p.timeToLive = spread(config_.lifespan);
  // Returns before the other draws are made; emit() discards this particle.
  if (!(p.timeToLive > 0)) return p;
  const float life = p.timeToLive;
  p.pos = {config_.sourcePositionVariance.x * signedUnit(),
           config_.sourcePositionVariance.y * signedUnit()};
  float direction = spread(config_.angle) * kDegrees;
  float speed = spread(config_.speed);
  p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
  p.radialAccel = spread(config_.radialAccel);
  p.tangentialAccel = spread(config_.tangentialAccel);
  p.color = spread(config_.startColor);
  p.colorDelta = perSecond(p.color, spread(config_.finishColor), life);
  p.size = std::max(0.0f, spread(config_.startSize));
  // A base of -1 makes no draw for the end size, which shifts the later draws of the sequence.
  float endSize =
      config_.finishSize.base == -1 ? p.size : std::max(0.0f, spread(config_.finishSize));
  p.sizeDelta = (endSize - p.size) / life;
  p.rotation = spread(config_.rotationStart);
  p.rotationDelta = config_.hasRotationEnd ? (spread(config_.rotationEnd) - p.rotation) / life : 0;
  return p;
}

}  // namespace zr
