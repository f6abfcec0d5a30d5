/*
 * Pins the rules that audio backends must keep when no sound device is present, and what the
 * recording backend remembers for other tests to query. The parameterised tests run against both
 * the silent and the recording backend through the shared base class, covering ids, volume limits,
 * observer events and the bounded memory of file names. The remaining tests use the recording
 * backend directly, because they ask which effects are playing and which calls were made. An
 * effect id ties the calls together: playing hands it out, and stopping or looking up a name takes
 * it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "engine/sound/recording_audio.h"
#include "engine/sound/silent_audio.h"

namespace zr {
namespace {

using Kind = AudioEvent::Kind;

// The id and volume rules hold for every backend without a device.
using Factory = std::function<std::unique_ptr<AudioBase>()>;

// The parameter is a factory, not an instance, so each test builds its own backend and no ids,
// volumes or observer carry over.
class AnyBackend : public testing::TestWithParam<Factory> {};

TEST_P(AnyBackend, EffectIdsAreNonZeroAndNeverRepeat) {
  auto audio = GetParam()();
  std::set<EffectId> seen;
  for (int i = 0; i < 1000; ++i) {
    EffectId id = audio->playEffect(i % 2 ? "a.mp3" : "b.mp3", i % 3 == 0);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
    // Ids are freed both singly and all at once while new ones are handed out, so a backend that
    // recycled a stopped id would fail the set insertion above.
    if (i % 5 == 0) audio->stopEffect(id);
    if (i % 97 == 0) audio->stopAllEffects();
  }
}

TEST_P(AnyBackend, VolumesClampToZeroOne) {
  struct Case {
    float in, out;
  };
  // NaN compares false with both bounds, so a clamp made only of comparisons could let it through;
  // it has to come out as 0.
  const Case cases[] = {{-1, 0},
                        {0, 0},
                        {0.25f, 0.25f},
                        {1, 1},
                        {1.5f, 1},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 1},
                        {-std::numeric_limits<float>::infinity(), 0}};
  auto audio = GetParam()();
  for (const auto& c : cases) {
    audio->setBackgroundMusicVolume(c.in);
    audio->setEffectsVolume(c.in);
    EXPECT_EQ(audio->backgroundMusicVolume(), c.out) << "music " << c.in;
    EXPECT_EQ(audio->effectsVolume(), c.out) << "effects " << c.in;
  }
}

TEST_P(AnyBackend, ObserverSeesEveryCallWithTheFileBehindAnId) {
  auto audio = GetParam()();
  std::vector<AudioEvent> seen;
  audio->setObserver([&](const AudioEvent& e) { seen.push_back(e); });
  audio->playBackgroundMusic("theme.mp3");
  EffectId shower = audio->playEffect("shower.mp3", true);
  audio->playEffect("chime.mp3");
  audio->stopEffect(shower);
  audio->stopEffect(0);
  audio->setEffectsVolume(3);

  // An assertion that ends the test, since the lines below index up to seen[5]. The six are one
  // music start, two effect starts, two stops and one volume change.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0].kind, Kind::PlayMusic);
  EXPECT_EQ(seen[0].file, "theme.mp3");
  EXPECT_TRUE(seen[0].loop);
  EXPECT_EQ(seen[1].kind, Kind::PlayEffect);
  EXPECT_EQ(seen[1].id, shower);
  EXPECT_TRUE(seen[1].loop);
  EXPECT_EQ(seen[3].kind, Kind::StopEffect);
  EXPECT_EQ(seen[3].file, "shower.mp3");  // the stop names what it stopped
  EXPECT_EQ(seen[4].kind, Kind::StopEffect);
  EXPECT_EQ(seen[4].file, "");  // id 0 names nothing
  EXPECT_EQ(seen[5].kind, Kind::EffectsVolume);
  // The event carries the clamped volume, not the 3 that was passed in.
  EXPECT_EQ(seen[5].volume, 1.0f);
}

TEST_P(AnyBackend, KeepsTheNamesOfTheNewestEffectsOnly) {
  auto audio = GetParam()();
  std::vector<AudioEvent> seen;
  audio->setObserver([&](const AudioEvent& e) { seen.push_back(e); });
  const EffectId first = audio->playEffect("first.mp3", true);
  EffectId last = first;
  for (EffectId i = 0; i < 3 * AudioBase::kKeptFiles; ++i) last = audio->playEffect("tap.mp3");
  // Relies on ids being consecutive. If four names were kept and the last id were 13, ids 10 to 13
  // would still have names and 9 would not.
  const EffectId oldestKept = last - AudioBase::kKeptFiles + 1;
  // This effect loops and was never stopped, yet its name is gone: names are dropped by age, not
  // by whether the effect still plays.
  EXPECT_EQ(audio->fileOf(first), "");
  EXPECT_EQ(audio->fileOf(oldestKept - 1), "");
  EXPECT_EQ(audio->fileOf(oldestKept), "tap.mp3");
  EXPECT_EQ(audio->fileOf(last), "tap.mp3");
  seen.clear();
  audio->stopEffect(first);  // an old id is still stopped, just not named
  audio->stopEffect(last);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].id, first);
  EXPECT_EQ(seen[0].file, "");
  EXPECT_EQ(seen[1].file, "tap.mp3");
}

TEST(RecordingAudio, AnOldLoopIsStoppedThoughItsNameIsForgotten) {
  RecordingAudio audio;
  const EffectId loop = audio.playEffect("steam.mp3", true);
  // Enough newer effects to push the loop's name out; each is stopped at once, so the loop alone
  // is left playing.
  for (EffectId i = 0; i < AudioBase::kKeptFiles + 10; ++i)
    audio.stopEffect(audio.playEffect("tap.mp3"));
  ASSERT_EQ(audio.playingEffects(), std::vector<EffectId>{loop});
  audio.stopEffect(loop);
  EXPECT_TRUE(audio.playingEffects().empty());
}

// A backend added to this list gets every AnyBackend test.
INSTANTIATE_TEST_SUITE_P(Backends, AnyBackend,
                         testing::Values(Factory([] { return std::make_unique<SilentAudio>(); }),
                                         Factory([] {
                                           return std::make_unique<RecordingAudio>();
                                         })));

TEST(RecordingAudio, KeepsWhatWasHeardInOrder) {
  RecordingAudio audio;
  audio.playBackgroundMusic("menu.mp3");
  EffectId a = audio.playEffect("hello.mp3");
  EffectId b = audio.playEffect("shower.mp3", true);
  audio.stopEffect(b);
  audio.playBackgroundMusic("spa.mp3");
  audio.playEffect("bye.mp3");

  EXPECT_EQ(audio.effectsPlayed(),
            (std::vector<std::string>{"hello.mp3", "shower.mp3", "bye.mp3"}));
  EXPECT_EQ(audio.effectsStopped(), (std::vector<std::string>{"shower.mp3"}));
  EXPECT_EQ(audio.musicPlayed(), (std::vector<std::string>{"menu.mp3", "spa.mp3"}));
  EXPECT_EQ(audio.currentMusic(), "spa.mp3");
  EXPECT_TRUE(audio.isPlaying(a));
  EXPECT_FALSE(audio.isPlaying(b));
}

TEST(RecordingAudio, StoppingAnEndedOrUnknownIdIsHarmless) {
  RecordingAudio audio;
  EffectId done = audio.playEffect("chime.mp3");
  EffectId still = audio.playEffect("loop.mp3", true);
  // Ending is not recorded as a stop: the four entries expected below come from the four
  // stopEffect calls alone.
  audio.endEffect(done);
  audio.stopEffect(done);
  audio.stopEffect(done);
  audio.stopEffect(0);
  audio.stopEffect(still + 100);  // never handed out
  EXPECT_FALSE(audio.isPlaying(done));
  EXPECT_EQ(audio.playingEffects(), std::vector<EffectId>{still});
  // Every stop is still on record, so a test sees what the game asked for.
  EXPECT_EQ(audio.effectsStopped(), (std::vector<std::string>{"chime.mp3", "chime.mp3", "", ""}));
}

TEST(RecordingAudio, StopAllPauseAndMusicState) {
  RecordingAudio audio;
  EffectId a = audio.playEffect("a.mp3", true);
  audio.pauseAllEffects();
  EXPECT_TRUE(audio.effectsPaused());
  EXPECT_TRUE(audio.isPlaying(a));  // paused is not ended
  audio.stopAllEffects();
  EXPECT_TRUE(audio.playingEffects().empty());
  audio.resumeAllEffects();
  EXPECT_FALSE(audio.effectsPaused());

  audio.playBackgroundMusic("m.mp3");
  audio.pauseBackgroundMusic();
  EXPECT_TRUE(audio.musicPaused());
  audio.resumeBackgroundMusic();
  EXPECT_FALSE(audio.musicPaused());
  audio.stopBackgroundMusic();
  EXPECT_EQ(audio.currentMusic(), "");
  EXPECT_EQ(audio.calls().back().kind, Kind::StopMusic);
}

}  // namespace
}  // namespace zr
