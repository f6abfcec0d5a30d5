/*
 * Filters the recorded events by kind and tracks the current music; starting or stopping a track
 * also clears the pause flag, so a new one begins unpaused.
 */
#include "engine/sound/recording_audio.h"

namespace zr {

std::vector<std::string> RecordingAudio::filesOf(AudioEvent::Kind kind) const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    if (c.kind == kind) out.push_back(c.file);
  }
  return out;
}

void RecordingAudio::doPlayMusic(const std::string& file, bool) {
  music_ = file;
  musicPaused_ = false;
}

void RecordingAudio::doStopMusic() {
  music_.clear();
  musicPaused_ = false;
}

}  // namespace zr
