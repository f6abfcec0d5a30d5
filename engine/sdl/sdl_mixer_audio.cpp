#include "engine/sdl/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/services/platform.h"

namespace zr {
namespace {

// Maps 0..1 onto the mixer's 0..128, rounding to nearest: 0.3 gives 38.4, plus 0.5 is 38.9, cut to
// 38.
int mixVolume(float volume) {
  return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlMixerAudio::SdlMixerAudio(SdlMixerOptions options)
    : options_(options), chunks_(options.chunkBudgetBytes) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("sound: no audio (%s); playing nothing", SDL_GetError());
    return;
  }
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    logWarning("sound: no mp3 decoder (%s)", Mix_GetError());
  if (Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, 2, options_.bufferFrames) != 0) {
    logWarning("sound: cannot open the audio device (%s); playing nothing", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // Sized by what the mixer really allocated, which may differ from the number asked for.
  owner_.assign(static_cast<size_t>(Mix_AllocateChannels(options_.channels)), 0);
}

SdlMixerAudio::~SdlMixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  // Chunks must go while the mixer is still open; the cache's own destructor runs later and then
  // finds nothing to free.
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerAudio::pathOf(const std::string& file) {
  return !file.empty() && file[0] == '/' ? file : platform().assetPath(file);
}

void SdlMixerAudio::doPlayMusic(const std::string& file, bool loop) {
  if (!open_) return;
  // Comes before musicBytes_ is refilled, since the old track still reads from it. It also means
  // that asking for a known bad file silences the current track.
  doStopMusic();
  if (badMusic_.count(file)) return;
  std::string path = pathOf(file);
  // The mixer streams music from memory kept in musicBytes_ while the track lives; the
  // file is read by the engine's reader (regular files only, never blocking).
  std::string why;
  if (readFile(path, musicBytes_, &why)) {
    music_ = Mix_LoadMUS_RW(
        SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1);
    if (!music_) why = Mix_GetError();
  }
  if (!music_) {
    if (!platform().assetsReported)
      logWarning("sound: cannot decode music %s (%s); it plays nothing", path.c_str(), why.c_str());
    badMusic_.insert(file);
    return;
  }
  // Set before playback starts, so the track does not begin at an earlier volume.
  Mix_VolumeMusic(mixVolume(backgroundMusicVolume()));
  // 1 plays the track once; -1 loops it until stopped.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
    logWarning("sound: cannot play %s (%s)", path.c_str(), Mix_GetError());
}

void SdlMixerAudio::doStopMusic() {
  if (!open_ || !music_) return;
  Mix_HaltMusic();
  // The music object is freed before its bytes are cleared, because it points into them.
  Mix_FreeMusic(music_);
  music_ = nullptr;
  musicBytes_.clear();
}

void SdlMixerAudio::doPauseMusic() {
  if (open_) Mix_PauseMusic();
}

void SdlMixerAudio::doResumeMusic() {
  if (open_) Mix_ResumeMusic();
}

void SdlMixerAudio::doMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(mixVolume(volume));
}

bool SdlMixerAudio::musicPlaying() const {
  return open_ && music_ && Mix_PlayingMusic();
}

// Tries the free channels first and grows the pool only when none is left: 16 busy channels become
// 32, then 64 with the default limit. Returns a negative number if that fails too. For channels
// the loop count means extra repeats, so 0 plays once, unlike the 1 used for music.
int SdlMixerAudio::startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  int have = static_cast<int>(owner_.size());
  if (ch < 0 && have < options_.maxChannels) {
    owner_.resize(
        static_cast<size_t>(Mix_AllocateChannels(std::min(have * 2, options_.maxChannels))), 0);
    ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  return ch;
}

void SdlMixerAudio::doPlayEffect(EffectId id, const std::string& file, bool loop) {
  if (!open_) return;
  Mix_Chunk* chunk = chunks_.get(file, pathOf(file));
  if (!chunk) return;
  int ch = startOnFreeChannel(chunk, loop);
  if (ch < 0 || ch >= static_cast<int>(owner_.size())) {
    if (!channelsFullLogged_)
      logWarning("sound: all %zu channels busy; %s not played", owner_.size(), file.c_str());
    channelsFullLogged_ = true;
    return;
  }
  // Channels added by growing start at the mixer's full volume, so the current setting is applied
  // on each start.
  Mix_Volume(ch, mixVolume(effectsVolume()));
  // If id 7 ended on channel 3 and id 9 now starts there, 7 leaves the map and 9 takes its place
  // in both tables.
  channels_.erase(owner_[ch]);  // whatever played here before has ended
  owner_[ch] = id;
  channels_[id] = ch;
}

int SdlMixerAudio::channelOf(EffectId id) const {
  auto it = channels_.find(id);
  if (it == channels_.end()) return -1;
  int ch = it->second;
  // An effect that ended by itself stays in channels_ until its channel is reused, so the mixer is
  // asked as well.
  return owner_[ch] == id && Mix_Playing(ch) ? ch : -1;
}

bool SdlMixerAudio::effectPlaying(EffectId id) const {
  return open_ && channelOf(id) >= 0;
}

void SdlMixerAudio::doStopEffect(EffectId id) {
  if (!open_) return;
  int ch = channelOf(id);
  // Halts only a channel this id still holds; otherwise a newer effect could be cut off.
  if (ch >= 0) Mix_HaltChannel(ch);
  channels_.erase(id);
}

void SdlMixerAudio::doStopAllEffects() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  channels_.clear();
}

void SdlMixerAudio::doPauseAllEffects() {
  if (open_) Mix_Pause(-1);
}

void SdlMixerAudio::doResumeAllEffects() {
  if (open_) Mix_Resume(-1);
}

void SdlMixerAudio::doEffectsVolume(float volume) {
  if (open_) Mix_Volume(-1, mixVolume(volume));
}

}  // namespace zr
