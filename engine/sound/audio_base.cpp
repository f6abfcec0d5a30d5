/*
 * Runs the playback calls in one pattern: update the shared state, call the backend's hook, then
 * notify(), which passes the event to onEvent() and after it to the observer. Volumes are clamped
 * before they are stored, so hook, event and getter agree. files_ maps recent effect ids to file
 * names; playEffect() fills it, stopEffect() and fileOf() read it.
 */
#include "engine/sound/audio_base.h"

namespace zr {

float clampVolume(float volume) {
  if (!(volume > 0)) return 0;  // also NaN
  return volume < 1 ? volume : 1;
}

void AudioBase::notify(const AudioEvent& event) {
  onEvent(event);
  if (observer_) observer_(event);
}

void AudioBase::playBackgroundMusic(const std::string& file, bool loop) {
  doPlayMusic(file, loop);
  notify({AudioEvent::Kind::PlayMusic, file, 0, loop});
}

void AudioBase::stopBackgroundMusic() {
  doStopMusic();
  notify({AudioEvent::Kind::StopMusic});
}

void AudioBase::pauseBackgroundMusic() {
  doPauseMusic();
  notify({AudioEvent::Kind::PauseMusic});
}

void AudioBase::resumeBackgroundMusic() {
  doResumeMusic();
  notify({AudioEvent::Kind::ResumeMusic});
}

void AudioBase::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  doMusicVolume(musicVolume_);
  notify({AudioEvent::Kind::MusicVolume, {}, 0, false, musicVolume_});
}

EffectId AudioBase::playEffect(const std::string& file, bool loop) {
  // 32 bits of ids last more than two years of an effect every frame at 60 fps.
  EffectId id = ++lastId_;
  // Stored before the hook runs, so fileOf(id) already answers inside doPlayEffect().
  files_[id] = file;
  // Ids rise by one, so erasing a single entry per start holds the map at kKeptFiles names:
  // starting id 4097 drops id 1.
  if (id > kKeptFiles) files_.erase(id - kKeptFiles);
  doPlayEffect(id, file, loop);
  notify({AudioEvent::Kind::PlayEffect, file, id, loop});
  return id;
}

void AudioBase::stopEffect(EffectId id) {
  auto it = files_.find(id);
  // 0 or an id never handed out reaches no backend, but the call is still reported.
  if (id != 0 && id <= lastId_) doStopEffect(id);
  // An old id whose name was dropped still reaches the backend; only the file in its event is
  // empty.
  notify({AudioEvent::Kind::StopEffect, it == files_.end() ? std::string() : it->second, id});
}

void AudioBase::stopAllEffects() {
  doStopAllEffects();
  notify({AudioEvent::Kind::StopAllEffects});
}

void AudioBase::pauseAllEffects() {
  doPauseAllEffects();
  notify({AudioEvent::Kind::PauseAllEffects});
}

void AudioBase::resumeAllEffects() {
  doResumeAllEffects();
  notify({AudioEvent::Kind::ResumeAllEffects});
}

void AudioBase::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  doEffectsVolume(effectsVolume_);
  notify({AudioEvent::Kind::EffectsVolume, {}, 0, false, effectsVolume_});
}

std::string AudioBase::fileOf(EffectId id) const {
  auto it = files_.find(id);
  return it == files_.end() ? std::string() : it->second;
}

}  // namespace zr
