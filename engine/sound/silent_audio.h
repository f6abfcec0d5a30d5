#pragma once
// An audio engine that plays nothing: headless runs and machines without a sound
// device. Ids and volumes behave as with any backend.
#include "engine/sound/audio_base.h"

namespace zr {

class SilentAudio : public AudioBase {
 protected:
  void doPlayMusic(const std::string&, bool) override {}
  void doStopMusic() override {}
  void doPauseMusic() override {}
  void doResumeMusic() override {}
  void doMusicVolume(float) override {}
  void doPlayEffect(EffectId, const std::string&, bool) override {}
  void doStopEffect(EffectId) override {}
  void doStopAllEffects() override {}
  void doPauseAllEffects() override {}
  void doResumeAllEffects() override {}
  void doEffectsVolume(float) override {}
};

}  // namespace zr
