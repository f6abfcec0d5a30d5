#pragma once
// The audio engine on SDL2_mixer: effects are decoded whole (mp3 and the other formats
// the mixer reads) and played on mixer channels; music streams from its file's bytes in memory, one
// track at a time. Files are read from the platform's asset directory unless the name
// is an absolute path. A file that cannot be decoded plays nothing and is logged once.
// Without an audio device the engine logs that once and plays nothing at all.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/sdl/sdl_chunk_cache.h"
#include "engine/sound/audio_base.h"

struct _Mix_Music;

namespace zr {

struct SdlMixerOptions {
  int frequency = 44100;
  int bufferFrames = 1024;
  int channels = 16;     // effect channels to start with
  int maxChannels = 64;  // grown to when every channel is busy
  size_t chunkBudgetBytes = 48u << 20;
};

class SdlMixerAudio : public AudioBase {
 public:
  explicit SdlMixerAudio(SdlMixerOptions options = {});
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  bool isOpen() const { return open_; }
  // Whether the effect still sounds (paused counts); false once it ended or stopped.
  bool effectPlaying(EffectId id) const;
  bool musicPlaying() const;

 protected:
  void doPlayMusic(const std::string& file, bool loop) override;
  void doStopMusic() override;
  void doPauseMusic() override;
  void doResumeMusic() override;
  void doMusicVolume(float volume) override;
  void doPlayEffect(EffectId id, const std::string& file, bool loop) override;
  void doStopEffect(EffectId id) override;
  void doStopAllEffects() override;
  void doPauseAllEffects() override;
  void doResumeAllEffects() override;
  void doEffectsVolume(float volume) override;

 private:
  static std::string pathOf(const std::string& file);
  int startOnFreeChannel(Mix_Chunk* chunk, bool loop);
  // The channel `id` plays on, or -1 when it has ended or another effect took it over.
  int channelOf(EffectId id) const;

  SdlMixerOptions options_;
  bool open_ = false;
  SdlChunkCache chunks_;
  std::vector<EffectId> owner_;                 // per channel, the id started there last
  std::unordered_map<EffectId, int> channels_;  // ids that may still be playing
  _Mix_Music* music_ = nullptr;
  std::vector<uint8_t> musicBytes_;  // the file music_ streams from
  std::unordered_set<std::string> badMusic_;
  bool channelsFullLogged_ = false;
};

}  // namespace zr
