#pragma once
// Sound in a browser: every call goes to the page, which decodes the mp3 files with
// WebAudio and plays them (after the first touch: browsers start audio only then).
#include "engine/sound/audio_base.h"

namespace web {

class WebAudio : public zr::AudioBase {
 protected:
  void doPlayMusic(const std::string& file, bool loop) override;
  void doStopMusic() override;
  void doPauseMusic() override;
  void doResumeMusic() override;
  void doMusicVolume(float volume) override;
  void doPlayEffect(zr::EffectId id, const std::string& file, bool loop) override;
  void doStopEffect(zr::EffectId id) override;
  void doStopAllEffects() override;
  void doPauseAllEffects() override;
  void doResumeAllEffects() override;
  void doEffectsVolume(float volume) override;
};

}  // namespace web
