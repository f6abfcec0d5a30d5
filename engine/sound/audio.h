#pragma once
// The audio engine the game plays through: one looping music track and one-shot or
// looping effects. Every effect start returns a new id (never 0, never reused); stopping
// an id that has already ended is harmless. Volumes are clamped to 0..1.
#include <string>

namespace zr {

using EffectId = unsigned int;

class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  virtual void playBackgroundMusic(const std::string& file, bool loop = true) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual float backgroundMusicVolume() const = 0;

  virtual EffectId playEffect(const std::string& file, bool loop = false) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;
};

}  // namespace zr
