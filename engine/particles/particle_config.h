#pragma once
// What a particle file describes: an emitter in gravity mode. Values with a variance
// are drawn per particle as base + variance * r, r uniform in [-1, 1]. Units are the
// system's own points, angles are degrees counter-clockwise from +x (directions) or
// clockwise (spin), colours are 0..1 and times are seconds.
//
// The file keys read (others are ignored):
//   duration (-1 emits forever), maxParticles, emissionRate (when absent or not
//   positive: maxParticles / particleLifespan), particleLifespan(+Variance), angle(+Variance),
//   speed(+Variance), gravityx, gravityy, radialAcceleration / radialAccelVariance,
//   tangentialAcceleration / tangentialAccelVariance, startParticleSize(+Variance),
//   finishParticleSize(+Variance) (-1: the particle keeps its start size),
//   startColor{Red,Green,Blue,Alpha}, startColorVariance{...}, finishColor{...},
//   finishColorVariance{...}, rotationStart(+Variance), rotationEnd(+Variance) (when
//   absent the particle keeps its start rotation), sourcePositionVariancex/y,
//   blendFuncSource / blendFuncDestination (GL enums), textureFileName, emitterType
//   (only 0, gravity, is simulated).
#include <cstddef>
#include <string>

#include "engine/base/draw.h"
#include "engine/base/geometry.h"

namespace zr {

struct ParticleRange {
  float base = 0;
  float variance = 0;
};

struct ParticleColorRange {
  Color4F base;
  Color4F variance;
};

struct ParticleConfig {
  // More than this is refused (clamped): a broken file must not ask for millions.
  static constexpr int kMaxParticlesLimit = 10000;

  float duration = -1;
  int maxParticles = 0;
  float emissionRate = 0;  // particles per second, resolved at load
  ParticleRange lifespan;
  ParticleRange angle;
  ParticleRange speed;
  Vec2 gravity;
  ParticleRange radialAccel;
  ParticleRange tangentialAccel;
  ParticleRange startSize;
  ParticleRange finishSize{-1, 0};
  ParticleColorRange startColor;
  ParticleColorRange finishColor;
  ParticleRange rotationStart;
  ParticleRange rotationEnd;
  bool hasRotationEnd = false;
  Vec2 sourcePositionVariance;
  BlendFunc blend = BlendFunc::Normal;
  std::string textureFileName;
  int emitterType = 0;
};

// Reads a particle file from memory. False (with *error) for bytes that are not a
// property list; a list that lacks keys gives their defaults.
bool parseParticleConfig(const void* data, size_t size, ParticleConfig& out, std::string* error);

// Reads a particle file; on failure logs one line naming it and returns false with an
// empty configuration (no particles).
bool loadParticleConfig(const std::string& path, ParticleConfig& out);

}  // namespace zr
