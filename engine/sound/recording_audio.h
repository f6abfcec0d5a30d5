#pragma once
// The audio engine of tests: plays nothing and keeps every call, in order, with its
// file name and id, so a test can assert on what was heard. An effect counts as
// playing from its start until it is stopped (one id or all) or the test declares it
// ended with endEffect(); there is no clock, so one-shots never end on their own.
#include <set>
#include <string>
#include <vector>

#include "engine/sound/audio_base.h"

namespace zr {

class RecordingAudio : public AudioBase {
 public:
  const std::vector<AudioEvent>& calls() const { return calls_; }
  // Files of the calls of one kind, in order (effects started, stopped, music started).
  std::vector<std::string> filesOf(AudioEvent::Kind kind) const;
  std::vector<std::string> effectsPlayed() const { return filesOf(AudioEvent::Kind::PlayEffect); }
  std::vector<std::string> effectsStopped() const { return filesOf(AudioEvent::Kind::StopEffect); }
  std::vector<std::string> musicPlayed() const { return filesOf(AudioEvent::Kind::PlayMusic); }

  bool isPlaying(EffectId id) const { return playing_.count(id) != 0; }
  // Ids still playing, oldest first.
  std::vector<EffectId> playingEffects() const { return {playing_.begin(), playing_.end()}; }
  bool effectsPaused() const { return effectsPaused_; }
  // The track started last and not stopped since; empty when none.
  const std::string& currentMusic() const { return music_; }
  bool musicPaused() const { return musicPaused_; }

  // The sound behind `id` ran out; harmless for ids not playing.
  void endEffect(EffectId id) { playing_.erase(id); }
  // Forgets the calls so far; what is playing stays.
  void clearCalls() { calls_.clear(); }

 protected:
  void doPlayMusic(const std::string& file, bool) override;
  void doStopMusic() override;
  void doPauseMusic() override { musicPaused_ = true; }
  void doResumeMusic() override { musicPaused_ = false; }
  void doMusicVolume(float) override {}
  void doPlayEffect(EffectId id, const std::string&, bool) override { playing_.insert(id); }
  void doStopEffect(EffectId id) override { playing_.erase(id); }
  void doStopAllEffects() override { playing_.clear(); }
  void doPauseAllEffects() override { effectsPaused_ = true; }
  void doResumeAllEffects() override { effectsPaused_ = false; }
  void doEffectsVolume(float) override {}
  void onEvent(const AudioEvent& event) override { calls_.push_back(event); }

 private:
  std::vector<AudioEvent> calls_;
  std::set<EffectId> playing_;  // ids grow, so the set's order is the start order
  std::string music_;
  bool musicPaused_ = false;
  bool effectsPaused_ = false;
};

}  // namespace zr
