#pragma once
// The celebration layer a screen adds once: on request it fires, after a delay, a small
// burst with a chime at a point (a step done, an item chosen) or the big end-of-activity
// burst at the screen centre. Only one firing is pending at a time: a request made
// before the pending one fires replaces the stored values but keeps the first request's
// time, so one burst fires, then, with the latest values.
#include <vector>

#include "engine/core/layer.h"

namespace zr {
class ParticleSystem;
}

class ParticleSetup : public zr::Layer {
 public:
  ZR_CREATE_FUNC(ParticleSetup)
  ~ParticleSetup() override;
  bool init() override;

  // finalBurst: the big burst at the centre (p is ignored); otherwise a small burst at p
  // (layout coordinates), with its chime when withSound. Fires `delay` seconds from now
  // (0: the next frame).
  void resetParticle(bool finalBurst, zr::Vec2 p, float delay, bool withSound);
  // Fires the burst the stored values describe.
  void resetTimer();

  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;

  static constexpr const char* kFinalSound = "ENDING PARTICLE.mp3";
  static constexpr const char* kFinalParticles = "PhaseCompleteParticle.plist";
  static constexpr const char* kSmallSound = "particleSound.mp3";
  static constexpr const char* kSmallParticles = "eventPartical1.plist";
  static constexpr int kFinalZ = 9990;
  static constexpr int kSmallZ = 10000;

 private:
  void fire(const char* plist, zr::Vec2 position, int z);
  void sweepSpentBursts();
  void recordTouch(const zr::TouchList& touches);

  bool finalBurst_ = false;
  zr::Vec2 burstPoint_;
  bool withSound_ = false;
  zr::Vec2 lastTouch_;
  std::vector<zr::ParticleSystem*> bursts_;  // children of the layer, not yet spent
  static constexpr float kSweepInterval = 1.0f;
};
