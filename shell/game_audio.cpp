/*
 * Chooses the audio engine anew at each call, with a silent fallback.
 */
#include "shell/game_audio.h"

#include "engine/services/platform.h"
#include "engine/sound/silent_audio.h"

zr::AudioEngine& gameAudio() {
  if (auto* audio = zr::platform().audio) return *audio;
  static zr::SilentAudio silent;
  return silent;
}
