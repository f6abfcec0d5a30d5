/*
 * Tests whether a sound file decodes to any audio. A scoped mixer object first makes sure a mixer
 * is open, since decoding needs one, and on leaving closes only what it opened itself. The file is
 * then decoded whole, checked for length and freed at once.
 */
#include "engine/sdl/sound_check.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zr {
namespace {

// Opens the mixer on the dummy driver for as long as it lives, when nobody has.
class DummyMixer {
 public:
  DummyMixer() {
    int frequency, channels;
    Uint16 format;
    if (Mix_QuerySpec(&frequency, &format, &channels)) {
      ok_ = true;  // already open: use it as it is
      return;
    }
    const char* old = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied because SDL owns the returned text and may release it when the hint changes.
    std::string previous = old ? old : "";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    owned_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (owned_) {
      Mix_Init(MIX_INIT_MP3);
      ok_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!ok_) error_ = SDL_GetError();
    // The driver is chosen during initialisation, so the hint can be put back now, for whoever
    // opens audio next.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, old ? previous.c_str() : nullptr);
  }
  ~DummyMixer() {
    // A mixer that was already open belongs to someone else and stays open.
    if (!owned_) return;
    if (ok_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  bool owned_ = false;
  std::string error_;
};

}  // namespace

bool canDecodeSound(const std::string& path, std::string* why) {
  // Declared first so that it outlives the chunk, which must be freed while the mixer is open.
  DummyMixer mixer;
  if (!mixer.ok()) {
    if (why) *why = "cannot open the mixer: " + mixer.error();
    return false;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    if (why) *why = Mix_GetError();
    return false;
  }
  bool empty = chunk->alen == 0;
  Mix_FreeChunk(chunk);
  // The reason is written only on failure; on success the caller's string is untouched.
  if (empty && why) *why = "no audio in it";
  return !empty;
}

}  // namespace zr
