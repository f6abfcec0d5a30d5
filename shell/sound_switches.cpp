/*
 * Copies the two sound switches between the game state's globals and the platform's store.
 * restoreSoundSwitches applies the kept values only as a valid pair, and keepSoundSwitches writes
 * the current globals back. Without a store both do nothing.
 */
#include "shell/sound_switches.h"

#include "engine/base/log.h"
#include "engine/services/platform.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"

namespace {

constexpr int kAbsent = -1;

}  // namespace

void restoreSoundSwitches() {
  auto* store = zr::platform().store;
  if (!store) return;
  const int music = store->getInt(kMusicSwitchKey, kAbsent);
  const int voices = store->getInt(kVoiceSwitchKey, kAbsent);
  if (music == kAbsent && voices == kAbsent) {
    zr::log("sound switches: none kept; music and voices on");
    return;
  }
  // One missing switch arrives here as -1 and fails the pair: music 1 with voices -1 leaves both
  // globals untouched.
  if ((music != 0 && music != 1) || (voices != 0 && voices != 1)) {
    zr::logWarning(
        "sound switches: kept values are damaged (music %d, voices %d); music and voices on", music,
        voices);
    return;
  }
  musicBG = music;
  musicVocal = voices;
  auto& audio = gameAudio();
  if (musicBG == 0) audio.setBackgroundMusicVolume(0);
  if (musicVocal == 0) audio.setEffectsVolume(0);
}

void keepSoundSwitches() {
  auto* store = zr::platform().store;
  if (!store) return;
  store->setInt(kMusicSwitchKey, musicBG);
  store->setInt(kVoiceSwitchKey, musicVocal);
  if (!store->flush()) zr::logError("sound switches: not kept (the store could not be written)");
}
