/*
 * Runs the SDL_mixer sound code on SDL's dummy audio driver, so no sound device is needed. One
 * test gives a real sound and several broken files to canDecodeSound; the fixture's tests play a
 * short tone through SdlMixerAudio and check effect ids, channel limits, logging and music state.
 * The fixture points the platform's asset directory at the test data and restores it afterwards.
 * Playback takes real time, so tests that need a sound to end poll for it.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/log.h"
#include "engine/sdl/sdl_mixer_audio.h"
#include "engine/sdl/sound_check.h"
#include "engine/services/platform.h"
#include "tests/support/temp_dir.h"

namespace zr {
namespace {

// ZARIMO_SOURCE_DIR must be a string literal, as it is joined to the path at compile time.
const std::string kData = ZARIMO_SOURCE_DIR "/tests/sdl/data";

// Collects the log lines written during its lifetime. The listener holds this, so the object must
// stay at one address until the destructor has removed the listener.
class LogLines {
 public:
  LogLines() : handle_(addLogListener([this](const std::string& l) { lines_.push_back(l); })) {}
  ~LogLines() { removeLogListener(handle_); }
  int count(const std::string& part) const {
    int n = 0;
    // The comparison adds 0 or 1, so a line that holds the text twice still counts once.
    for (const auto& l : lines_) n += l.find(part) != std::string::npos;
    return n;
  }

 private:
  // Declared before handle_, so it already exists when the listener is registered.
  std::vector<std::string> lines_;
  int handle_;
};

// One folder of this program's own for the files its tests write.
const std::string& tempDir() {
  // Made on first use and kept until the program exits, so paths built from it stay usable across
  // tests.
  static const test::TempDir dir("zarimo-sdl");
  return dir.path();
}

std::string writeFile(const std::string& name, const std::string& bytes) {
  std::string path = tempDir() + "/" + name;
  // The temporary stream is destroyed at the end of this statement, which writes out and closes
  // the file before its path is handed on.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(CanDecodeSound, AcceptsTheMp3AndRejectsWhatIsNotSound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  EXPECT_TRUE(canDecodeSound(kData + "/tone.mp3", &why)) << why;

  std::string junk(4096, '\0');
  // A fixed formula instead of a random generator gives the same bytes on each run: byte 0 is 0,
  // and byte 1 is the low byte of 2654435761 >> 13 = 324027, which is 187.
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 2654435761u) >> 13);
  // The last two files start like a real format and go on with junk, so a check of the first bytes
  // or of the .mp3 name would not be enough to sort them out.
  const std::pair<const char*, std::string> bad[] = {
      {"missing", tempDir() + "/no-such-sound.mp3"},
      {"empty", writeFile("empty.mp3", "")},
      {"text", writeFile("text.mp3", "this is not a sound, only some words\n")},
      {"random bytes", writeFile("random.mp3", junk)},
      {"mp3 frame sync then junk", writeFile("sync.mp3", "\xff\xfb\x90\x64" + junk)},
      {"png", writeFile("picture.mp3", std::string("\x89PNG\r\n\x1a\n", 8) + junk)},
  };
  for (const auto& [name, path] : bad) {
    // Cleared so that a reason left by the previous file cannot satisfy the check below.
    why.clear();
    EXPECT_FALSE(canDecodeSound(path, &why)) << name;
    EXPECT_FALSE(why.empty()) << name;
  }
}

class SdlMixerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before a test builds its SdlMixerAudio, since SDL reads it when audio starts.
    // The 1 overrides a driver already named in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    savedAssets_ = platform().assetDir;
    platform().assetDir = kData;
  }
  void TearDown() override { platform().assetDir = savedAssets_; }

  // Waits, in real time because the mixer plays in real time, for `done`.
  template <typename Pred>
  static bool waitFor(Pred done, int ms = 3000) {
    // With the default of 3000 ms this sleeps at most 600 times. The condition is asked once more
    // after the loop, so one that comes true during the last sleep still counts.
    for (int t = 0; t < ms && !done(); t += 5) SDL_Delay(5);
    return done();
  }

 private:
  std::string savedAssets_;
};

TEST_F(SdlMixerTest, StopByIdStopsThatEffectOnly) {
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());
  // The same file twice, so only the id tells the two apart; looping keeps b from ending by itself
  // before it is checked.
  EffectId a = audio.playEffect("tone.mp3", true);
  EffectId b = audio.playEffect("tone.mp3", true);
  EXPECT_TRUE(audio.effectPlaying(a));
  EXPECT_TRUE(audio.effectPlaying(b));
  audio.stopEffect(a);
  EXPECT_FALSE(audio.effectPlaying(a));
  EXPECT_TRUE(audio.effectPlaying(b));
  audio.stopAllEffects();
  EXPECT_FALSE(audio.effectPlaying(b));
}

// With a single channel, next must take the one that once used. An id that stood for the channel
// alone would make the late stops below silence next.
TEST_F(SdlMixerTest, StoppingAnEndedIdSparesTheEffectNowOnItsChannel) {
  SdlMixerOptions one;
  one.channels = 1;
  one.maxChannels = 1;
  SdlMixerAudio audio(one);
  ASSERT_TRUE(audio.isOpen());
  EffectId once = audio.playEffect("tone.mp3");
  ASSERT_TRUE(waitFor([&] { return !audio.effectPlaying(once); })) << "a 0.25 s effect never ended";
  EffectId next = audio.playEffect("tone.mp3", true);  // takes the only channel
  ASSERT_TRUE(audio.effectPlaying(next));
  audio.stopEffect(once);
  audio.stopEffect(once);
  EXPECT_TRUE(audio.effectPlaying(next));
}

TEST_F(SdlMixerTest, BusyChannelsGrowUpToTheLimit) {
  SdlMixerOptions small;
  small.channels = 2;
  small.maxChannels = 4;
  SdlMixerAudio audio(small);
  ASSERT_TRUE(audio.isOpen());
  LogLines logs;
  std::vector<EffectId> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(audio.playEffect("tone.mp3", true));
  // The first two loops fill the initial channels, the next two make the mixer grow to 4, and the
  // last two get no channel.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(audio.effectPlaying(ids[i]), i < 4) << i;
  // Two plays were refused, but the log tells it once.
  EXPECT_EQ(logs.count("channels busy"), 1);
}

TEST_F(SdlMixerTest, AnUndecodableFilePlaysNothingAndLogsOnce) {
  // Replaces the directory chosen in SetUp; TearDown still puts back the one saved before it.
  platform().assetDir = tempDir();
  writeFile("broken.mp3", "not a sound at all");
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());
  LogLines logs;
  EffectId a = audio.playEffect("broken.mp3");
  EffectId b = audio.playEffect("broken.mp3");
  audio.playBackgroundMusic("broken.mp3");
  audio.playBackgroundMusic("broken.mp3");
  // An effect that cannot play still gets an id of its own, which callers can pass to stopEffect.
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_FALSE(audio.effectPlaying(a));
  EXPECT_FALSE(audio.musicPlaying());
  // This text does not match the music line, which has "music" before the path, so the two counts
  // stay separate.
  EXPECT_EQ(logs.count("cannot decode " + tempDir() + "/broken.mp3"), 1);
  EXPECT_EQ(logs.count("cannot decode music " + tempDir() + "/broken.mp3"), 1);
  audio.stopEffect(a);  // harmless
}

TEST_F(SdlMixerTest, MusicPlaysPausesResumesAndTakesItsVolume) {
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());
  audio.setBackgroundMusicVolume(0.5f);
  audio.playBackgroundMusic("tone.mp3");
  EXPECT_TRUE(audio.musicPlaying());
  // Passing -1 reads the volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio.pauseBackgroundMusic();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio.resumeBackgroundMusic();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  // Volumes above 1 are cut to full volume.
  audio.setBackgroundMusicVolume(7);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(SdlMixerTest, AOneShotTrackEndsAndALoopingOneDoesNot) {
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.isOpen());
  audio.playBackgroundMusic("tone.mp3", false);
  EXPECT_TRUE(waitFor([&] { return !audio.musicPlaying(); })) << "a 0.25 s track never ended";
  audio.playBackgroundMusic("tone.mp3", true);
  // More than twice the tone's 0.25 s, so a track that did not loop would have ended by now.
  SDL_Delay(600);
  EXPECT_TRUE(audio.musicPlaying());
}

}  // namespace
}  // namespace zr
