#pragma once
// What every audio backend shares: effect ids (counted from 1, never 0, never handed
// out twice), volumes clamped to 0..1, the file name behind each id, and an observer
// that sees every call the game makes (the desktop trace listens here, whatever
// backend plays). Backends implement the protected hooks. Called on the engine thread.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/sound/audio.h"

namespace zr {

// One call the game made, as a backend saw it.
struct AudioEvent {
  enum class Kind {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    MusicVolume,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    EffectsVolume,
  };
  Kind kind;
  std::string file;  // the music or effect file; for StopEffect the file the id played
  EffectId id = 0;   // PlayEffect and StopEffect
  bool loop = false;
  float volume = 0;  // the clamped volume, for the two volume calls
};

using AudioObserver = std::function<void(const AudioEvent&)>;

float clampVolume(float volume);

class AudioBase : public AudioEngine {
 public:
  void playBackgroundMusic(const std::string& file, bool loop = true) final;
  void stopBackgroundMusic() final;
  void pauseBackgroundMusic() final;
  void resumeBackgroundMusic() final;
  void setBackgroundMusicVolume(float volume) final;
  float backgroundMusicVolume() const final { return musicVolume_; }

  EffectId playEffect(const std::string& file, bool loop = false) final;
  void stopEffect(EffectId id) final;
  void stopAllEffects() final;
  void pauseAllEffects() final;
  void resumeAllEffects() final;
  void setEffectsVolume(float volume) final;
  float effectsVolume() const final { return effectsVolume_; }

  // The file an id played; empty for 0, for ids never handed out and for ids older than
  // the newest kKeptFiles (a child can play for hours: the names of every effect ever
  // started would pile up).
  std::string fileOf(EffectId id) const;
  static constexpr EffectId kKeptFiles = 4096;
  void setObserver(AudioObserver observer) { observer_ = std::move(observer); }

 protected:
  virtual void doPlayMusic(const std::string& file, bool loop) = 0;
  virtual void doStopMusic() = 0;
  virtual void doPauseMusic() = 0;
  virtual void doResumeMusic() = 0;
  virtual void doMusicVolume(float volume) = 0;
  // `id` is fresh; the backend starts `file` under it or, if it cannot, plays nothing.
  virtual void doPlayEffect(EffectId id, const std::string& file, bool loop) = 0;
  // Only ids handed out reach here, but they may have ended long ago.
  virtual void doStopEffect(EffectId id) = 0;
  virtual void doStopAllEffects() = 0;
  virtual void doPauseAllEffects() = 0;
  virtual void doResumeAllEffects() = 0;
  virtual void doEffectsVolume(float volume) = 0;
  // Sees every call after the backend ran it, before the observer.
  virtual void onEvent(const AudioEvent&) {}

 private:
  void notify(const AudioEvent& event);

  EffectId lastId_ = 0;
  // The newest kKeptFiles ids handed out, so that a stop can name its file.
  std::unordered_map<EffectId, std::string> files_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  AudioObserver observer_;
};

}  // namespace zr
