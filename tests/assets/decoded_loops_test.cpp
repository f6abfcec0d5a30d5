// The looping sounds as the game hears them: decoded by the sound backend's library,
// each loop must come back exactly as long as it was made (the encoder's delay and
// padding removed, so there is no gap at the seam) and join without a jump.
#if ZARIMO_HAVE_SOUND_CHECK
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "asset_files.h"
#include "tools/core/registry.h"
#include "tools/sound/wave.h"

namespace zrtest {
namespace {

// The mixer on SDL's dummy driver, at the rate the loops are made at.
class DecodedLoops : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3);
    open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) == 0;
  }
  static void TearDownTestSuite() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  static bool open_;
};
bool DecodedLoops::open_ = false;

TEST_F(DecodedLoops, AreWholeLoopsThatJoinWithoutAJump) {
  ASSERT_TRUE(open_) << SDL_GetError();
  int checked = 0;
  for (const zrgen::SoundRecipe* r : zrgen::soundRecipes()) {
    if (!r->loop) continue;
    Mix_Chunk* chunk = Mix_LoadWAV(assetPath(r->name).c_str());
    ASSERT_TRUE(chunk) << r->name << ": " << Mix_GetError();
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t n = chunk->alen / 2;
    EXPECT_EQ(n, r->make().samples.size()) << "\"" << r->name << "\" decodes to another length";
    int biggest = 0;
    for (size_t i = 1; i < n; ++i) biggest = std::max(biggest, std::abs(s[i] - s[i - 1]));
    if (n > 1) {
      EXPECT_LE(std::abs(s[0] - s[n - 1]), biggest) << "\"" << r->name << "\" jumps at its seam";
    }
    Mix_FreeChunk(chunk);
    ++checked;
  }
  EXPECT_GE(checked, 12);
}

}  // namespace
}  // namespace zrtest
#endif
