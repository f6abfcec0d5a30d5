#include "effects/celebration_layer.h"

#include "engine/particles/particle_system.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"

ParticleSetup::~ParticleSetup() {
  forgetCompanion(this);
}

bool ParticleSetup::init() {
  if (!zr::Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void ParticleSetup::resetParticle(bool finalBurst, zr::Vec2 p, float delay, bool withSound) {
  finalBurst_ = finalBurst;
  burstPoint_ = p;
  withSound_ = withSound;
  scheduleOnce(&ParticleSetup::resetTimer, delay);
}

void ParticleSetup::resetTimer() {
  if (finalBurst_) {
    gameAudio().playEffect(kFinalSound, false);
    fire(kFinalParticles, screenCentre(), kFinalZ);
    return;
  }
  if (withSound_) gameAudio().playEffect(kSmallSound, false);
  fire(kSmallParticles, burstPoint_, kSmallZ);
}

void ParticleSetup::fire(const char* plist, zr::Vec2 position, int z) {
  auto* burst = zr::ParticleSystem::create(plist);
  // If the particle file gives no system, nothing is added and no sweep starts, though any sound
  // has already begun.
  if (!burst) return;
  burst->setScale(posX(), posY());
  burst->setPosition(position);
  addChild(burst, z);
  burst->resetSystem();
  bursts_.push_back(burst);
  schedule(&ParticleSetup::sweepSpentBursts, kSweepInterval);
}

void ParticleSetup::sweepSpentBursts() {
  // A burst that has stopped emitting and whose particles have all died is removed, so
  // that a long session does not pile up spent systems on the layer.
  for (auto it = bursts_.begin(); it != bursts_.end();) {
    zr::ParticleSystem* burst = *it;
    if (!burst->isActive() && burst->getParticleCount() == 0) {
      removeChild(burst, true);
      // erase returns the next element, so the loop steps forward only when a burst is kept.
      it = bursts_.erase(it);
    } else {
      ++it;
    }
  }
  // The sweep stops itself once the list is empty; the next fire schedules it again.
  if (bursts_.empty()) unschedule(&ParticleSetup::sweepSpentBursts);
}

void ParticleSetup::recordTouch(const zr::TouchList& touches) {
  if (!touches.empty()) lastTouch_ = convertTouchToNodeSpace(touches.front());
}

void ParticleSetup::onTouchesBegan(const zr::TouchList& touches) {
  recordTouch(touches);
}
void ParticleSetup::onTouchesMoved(const zr::TouchList& touches) {
  recordTouch(touches);
}
void ParticleSetup::onTouchesEnded(const zr::TouchList& touches) {
  recordTouch(touches);
}
