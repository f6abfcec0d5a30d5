#include "engine/particles/particle_config.h"

#include <algorithm>
#include <cmath>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/particles/plist.h"
#include "engine/services/platform.h"

namespace zr {
namespace {

using FloatField = float& (*)(ParticleConfig&);

// Ties a key to a function that returns a reference to its field. A function reaches nested
// members such as lifespan.base, which a plain pointer to member cannot.
struct FloatKey {
  const char* name;
  FloatField field;
};

#define ZR_FIELD(expr) [](ParticleConfig& c) -> float& { return c.expr; }

// The numeric keys of a particle file and where each goes.
const FloatKey kFloatKeys[] = {
    {"duration", ZR_FIELD(duration)},
    {"emissionRate", ZR_FIELD(emissionRate)},
    {"particleLifespan", ZR_FIELD(lifespan.base)},
    {"particleLifespanVariance", ZR_FIELD(lifespan.variance)},
    {"angle", ZR_FIELD(angle.base)},
    {"angleVariance", ZR_FIELD(angle.variance)},
    {"speed", ZR_FIELD(speed.base)},
    {"speedVariance", ZR_FIELD(speed.variance)},
    {"gravityx", ZR_FIELD(gravity.x)},
    {"gravityy", ZR_FIELD(gravity.y)},
    {"radialAcceleration", ZR_FIELD(radialAccel.base)},
    {"radialAccelVariance", ZR_FIELD(radialAccel.variance)},
    {"tangentialAcceleration", ZR_FIELD(tangentialAccel.base)},
    {"tangentialAccelVariance", ZR_FIELD(tangentialAccel.variance)},
    {"startParticleSize", ZR_FIELD(startSize.base)},
    {"startParticleSizeVariance", ZR_FIELD(startSize.variance)},
    {"finishParticleSize", ZR_FIELD(finishSize.base)},
    {"finishParticleSizeVariance", ZR_FIELD(finishSize.variance)},
    {"startColorRed", ZR_FIELD(startColor.base.r)},
    {"startColorGreen", ZR_FIELD(startColor.base.g)},
    {"startColorBlue", ZR_FIELD(startColor.base.b)},
    {"startColorAlpha", ZR_FIELD(startColor.base.a)},
    {"startColorVarianceRed", ZR_FIELD(startColor.variance.r)},
    {"startColorVarianceGreen", ZR_FIELD(startColor.variance.g)},
    {"startColorVarianceBlue", ZR_FIELD(startColor.variance.b)},
    {"startColorVarianceAlpha", ZR_FIELD(startColor.variance.a)},
    {"finishColorRed", ZR_FIELD(finishColor.base.r)},
    {"finishColorGreen", ZR_FIELD(finishColor.base.g)},
    {"finishColorBlue", ZR_FIELD(finishColor.base.b)},
    {"finishColorAlpha", ZR_FIELD(finishColor.base.a)},
    {"finishColorVarianceRed", ZR_FIELD(finishColor.variance.r)},
    {"finishColorVarianceGreen", ZR_FIELD(finishColor.variance.g)},
    {"finishColorVarianceBlue", ZR_FIELD(finishColor.variance.b)},
    {"finishColorVarianceAlpha", ZR_FIELD(finishColor.variance.a)},
    {"rotationStart", ZR_FIELD(rotationStart.base)},
    {"rotationStartVariance", ZR_FIELD(rotationStart.variance)},
    {"rotationEnd", ZR_FIELD(rotationEnd.base)},
    {"rotationEndVariance", ZR_FIELD(rotationEnd.variance)},
    {"sourcePositionVariancex", ZR_FIELD(sourcePositionVariance.x)},
    {"sourcePositionVariancey", ZR_FIELD(sourcePositionVariance.y)},
};

#undef ZR_FIELD

// GL blend factors as the files store them.
constexpr int kOne = 1, kSrcAlpha = 770, kOneMinusSrcAlpha = 771;

struct BlendPair {
  int source, destination;
  BlendFunc blend;
};

// blendOf() looks for an exact match of both factors: 770 with 1 gives Additive, while a pair that
// is not listed falls back to Normal.
const BlendPair kBlendPairs[] = {
    {kOne, kOneMinusSrcAlpha, BlendFunc::Normal},       // premultiplied pictures
    {kSrcAlpha, kOneMinusSrcAlpha, BlendFunc::Normal},  // straight alpha: ours are premultiplied
    {kSrcAlpha, kOne, BlendFunc::Additive},
    {kOne, kOne, BlendFunc::Additive},
};

// A finite number that fits the int range the key allows, or nothing.
bool numberOf(const PlistDict& dict, const char* key, double& out) {
  // The test is on isNumber, not on the element type, so a <string> holding "12" serves as well as
  // an <integer>.
  auto it = dict.find(key);
  if (it == dict.end() || !it->second.isNumber) return false;
  out = it->second.number;
  // The bound keeps the cast in intOf() defined, since 1e9 is below the largest 32-bit int. A
  // rejected value has already been written to out, so callers use it after a true result only.
  return std::isfinite(out) && std::fabs(out) < 1e9;
}

// Drops the fraction towards zero: 12.9 gives 12 and -0.5 gives 0.
int intOf(const PlistDict& dict, const char* key, int def) {
  double v;
  return numberOf(dict, key, v) ? static_cast<int>(v) : def;
}

BlendFunc blendOf(const PlistDict& dict) {
  int src = intOf(dict, "blendFuncSource", kOne);
  int dst = intOf(dict, "blendFuncDestination", kOneMinusSrcAlpha);
  for (const auto& p : kBlendPairs) {
    if (p.source == src && p.destination == dst) return p.blend;
  }
  return BlendFunc::Normal;
}

// A file with 100 particles that live 2 seconds gets 50 per second, the rate at which deaths make
// room for births. Without a positive lifespan the rate is 0, which also avoids the division by
// zero.
void resolveRate(ParticleConfig& c) {
  if (c.emissionRate > 0) return;
  c.emissionRate = c.lifespan.base > 0 ? static_cast<float>(c.maxParticles) / c.lifespan.base : 0;
}

}  // namespace

bool parseParticleConfig(const void* data, size_t size, ParticleConfig& out, std::string* error) {
  out = ParticleConfig();
  PlistDict dict;
  if (!parsePlist(data, size, dict, error)) return false;
  for (const auto& key : kFloatKeys) {
    double v;
    if (numberOf(dict, key.name, v)) key.field(out) = static_cast<float>(v);
  }
  // The lower bound matters too: the emitter casts this count to size_t, where a negative one
  // would become huge.
  out.maxParticles =
      std::clamp(intOf(dict, "maxParticles", 0), 0, ParticleConfig::kMaxParticlesLimit);
  double unused;
  // The loop above has already stored the value. This second lookup records whether the key was
  // there at all, because 0 is a valid end rotation and cannot mean "absent".
  out.hasRotationEnd = numberOf(dict, "rotationEnd", unused);
  out.emitterType = intOf(dict, "emitterType", 0);
  out.blend = blendOf(dict);
  auto tex = dict.find("textureFileName");
  if (tex != dict.end()) out.textureFileName = tex->second.text;
  resolveRate(out);
  return true;
}

bool loadParticleConfig(const std::string& path, ParticleConfig& out) {
  std::vector<uint8_t> bytes;
  std::string why;
  // The parse runs only after a successful read, so why holds the reason from the step that
  // failed.
  if (readFile(path, bytes, &why) && parseParticleConfig(bytes.data(), bytes.size(), out, &why)) {
    if (out.emitterType != 0)
      logWarning("particles: %s asks for emitter type %d; simulated in gravity mode", path.c_str(),
                 out.emitterType);
    return true;
  }
  // A failed read never reaches the parser, so without this the caller's old values would survive.
  out = ParticleConfig();
  if (!platform().assetsReported)
    logWarning("particles: cannot load %s (%s); the system stays empty", path.c_str(), why.c_str());
  return false;
}

}  // namespace zr
