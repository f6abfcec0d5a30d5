/*
 * Runs a MainScreen on simulated time and checks what taps, the back key and timed effects do to
 * its sprites, its sounds and the log. A test starts the screen through the fixture, moves the
 * engine's clock to a chosen moment, acts, and then reads picture names, scale, rotation, the list
 * of played effects or the log. The switches and look variables are set directly, and before start
 * when their value on entry matters. A parameterised suite feeds fixed random draws to pin down
 * which node randomEffects moves and how.
 */
#include "menus/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/random.h"
#include "engine/core/sprite.h"
#include "menus/activity_chooser.h"
#include "tests/shell/game_test.h"

namespace {

class MainScreenTest : public GameTest {
 protected:
  // Counts over the whole history of played effects, so a test about one tap must take the count
  // before it and compare the difference.
  int clicks() {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), "Other button.mp3"));
  }
  // The quotes belong to the text searched for. A chooser opened twice would raise the count to 2.
  int chooserReports() { return engine().logCount("screen view \"Zarimo_Levelscreen\""); }
};

TEST_F(MainScreenTest, TapsBeforeOneAndAHalfSecondsAndBackKeyBeforeTwoDoNothing) {
  auto* title = start<MainScreen>();
  ASSERT_NE(title, nullptr);
  // 1.2 s lies below both limits. A working tap would flip musicBG to 0, so the 1 checked next
  // shows that it was dropped.
  engine().advance(1.2);
  tapNode(title->soundButton());
  EXPECT_EQ(musicBG, 1);
  engine().backKey();
  EXPECT_EQ(engine().host().count("titleBackKey"), 0);
  EXPECT_FALSE(engine().logContains("Back Key Click"));

  engine().advance(1.0);  // past 2 s: both are on now
  tapNode(title->soundButton());
  EXPECT_EQ(musicBG, 0);
  EXPECT_FLOAT_EQ(engine().audio().backgroundMusicVolume(), 0);
  EXPECT_EQ(title->soundButton()->getPictureName(), "MainScreen_BTN_SOundoff.png");
  engine().backKey();
  EXPECT_EQ(engine().host().count("titleBackKey"), 1);
  EXPECT_TRUE(engine().logContains("Back Key Click"));
  EXPECT_NE(screen<MainScreen>(), nullptr);  // the title itself stays
}

// The title answers as soon as touches come on (1.5 s), and then not again until its
// reaction has run for 2.5 s.
TEST_F(MainScreenTest, TheTitleAnswersATapFromOneAndAHalfSeconds) {
  auto* title = start<MainScreen>();
  ASSERT_NE(title, nullptr);
  // The count is cumulative: 1 from the entry, then one more for each tap the title accepts.
  auto spoken = [this] {
    auto played = engine().audio().effectsPlayed();
    return std::count(played.begin(), played.end(), "zarimo.mp3");
  };
  // Subtracting now() makes 1.6 an absolute time, whatever start has used up, so the tap lands
  // just after touches come on.
  engine().advance(1.6 - engine().now());
  ASSERT_EQ(spoken(), 1);  // the spoken title at 0.5 s
  // Kept as a copy, so the later taps hit the same point while the sprite is turning.
  const zr::Vec2 onTitle = title->titleSprite()->getPosition();
  engine().tap(onTitle);
  EXPECT_EQ(spoken(), 2);
  engine().advance(0.6);
  EXPECT_LT(title->titleSprite()->getRotation(), 0);  // turning to -7 first
  engine().tap(onTitle);
  EXPECT_EQ(spoken(), 2);
  // The two advances add up to 2.6 s, just over the length of the reaction.
  engine().advance(2.0);  // 2.5 s after the first tap
  engine().tap(onTitle);
  EXPECT_EQ(spoken(), 3);
}

// No time passes between the two taps, the tightest double tap there can be. One chooser report
// and one particleSound.mp3 at the end show that the second tap started nothing.
TEST_F(MainScreenTest, TwoQuickTapsOnPlayOpenTheChooserOnce) {
  auto* title = start<MainScreen>();
  engine().advance(2.5);
  tapNode(title->playButton());
  tapNode(title->playButton());
  EXPECT_TRUE(engine().audio().isPlaying(engine().audio().playingEffects().back()));
  engine().advance(0.9);
  EXPECT_EQ(screen<MainScreen>(), title);
  engine().advance(0.2);  // callFunction at 1.0 s starts the 1.5 s fade
  EXPECT_TRUE(inTransition());
  EXPECT_NE(screen<LevelScreen>(), nullptr);
  // The new screen is already found while the fade is running, so its presence alone does not
  // prove the change is over. These 2.0 s outlast what is left of the 1.5 s fade.
  engine().advance(2.0);
  EXPECT_NE(screen<LevelScreen>(), nullptr);
  EXPECT_FALSE(inTransition());
  EXPECT_EQ(chooserReports(), 1);
  auto played = engine().audio().effectsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "particleSound.mp3"), 1);
}

TEST_F(MainScreenTest, VoiceSwitchClicksOnlyWhenSwitchingOn) {
  auto* title = start<MainScreen>();
  engine().advance(2.5);
  // Taken before the first tap, since clicks() counts from the start of the run.
  const int before = clicks();
  tapNode(title->voiceButton());
  EXPECT_EQ(musicVocal, 0);
  EXPECT_FLOAT_EQ(engine().audio().effectsVolume(), 0);
  EXPECT_EQ(title->voiceButton()->getPictureName(), "MainScreen_BTN_Micoff.png");
  EXPECT_EQ(clicks(), before);
  engine().advance(0.6);
  tapNode(title->voiceButton());
  EXPECT_EQ(musicVocal, 1);
  EXPECT_FLOAT_EQ(engine().audio().effectsVolume(), 1);
  EXPECT_EQ(title->voiceButton()->getPictureName(), "MainScreen_BTN_Micon.png");
  EXPECT_EQ(clicks(), before + 1);
}

TEST_F(MainScreenTest, SwitchesOffOnEntryShowTheOffPictures) {
  // Both must be set before start, because the pictures are checked right after entry with no time
  // advanced.
  musicBG = 0;
  musicVocal = 0;
  auto* title = start<MainScreen>();
  EXPECT_EQ(title->soundButton()->getPictureName(), "MainScreen_BTN_SOundoff.png");
  EXPECT_EQ(title->voiceButton()->getPictureName(), "MainScreen_BTN_Micoff.png");
}

TEST_F(MainScreenTest, EntryResetsTheLookAndSpeaksTheTitle) {
  // The values differ from the ones expected later, so the reset is visible. eyeBallNoSet goes
  // back to 1, not to 0 like the other two.
  lipstickNoSet = 3;
  wornDress = 2;
  eyeBallNoSet = 5;
  start<MainScreen>();
  EXPECT_EQ(lipstickNoSet, 0);
  EXPECT_EQ(wornDress, 0);
  EXPECT_EQ(eyeBallNoSet, 1);
  EXPECT_TRUE(engine().audio().effectsPlayed().empty());
  // Comparing the whole list also proves that no other effect plays in this time.
  engine().advance(0.6);
  EXPECT_EQ(engine().audio().effectsPlayed(), std::vector<std::string>{"zarimo.mp3"});
}

TEST_F(MainScreenTest, BlinkShutsTheDrawnGirlsEyesForAMoment) {
  auto* title = start<MainScreen>();
  // The draw is fed just before the call that uses it. The other girl must keep her open-eyed
  // picture.
  zr::rng().feed({4});  // even: the right girl
  title->characterEyeBlink();
  EXPECT_EQ(title->rightGirl()->getPictureName(), "MainScreen_Char_Girl1_1.png");
  EXPECT_EQ(title->leftGirl()->getPictureName(), "MainScreen_Char_Girl22.png");
  engine().advance(0.25);
  EXPECT_EQ(title->rightGirl()->getPictureName(), "MainScreen_Char_Girl1.png");
  zr::rng().feed({7});  // odd: the left girl
  title->characterEyeBlink();
  EXPECT_EQ(title->leftGirl()->getPictureName(), "MainScreen_Char_Girl2_1.png");
  engine().advance(0.25);
  EXPECT_EQ(title->leftGirl()->getPictureName(), "MainScreen_Char_Girl22.png");
}

// Each motion has a signature at a probe time after it starts.
enum class Probe { None, Pulse, Wobble, Bouncing, Shaking, Simple, Smart };
// One pair of random draws and the result it must give. An empty target equals no node name, so
// all four nodes are then expected to be at rest.
struct EffectCase {
  uint32_t r1, r2;
  const char* target;  // "sound", "voice", "play", "title" or ""
  Probe probe;
};

class RandomEffectsTest : public MainScreenTest,
                          public ::testing::WithParamInterface<EffectCase> {};

TEST_P(RandomEffectsTest, FixedDrawsPickTheTableEntry) {
  const EffectCase c = GetParam();
  auto* title = start<MainScreen>();
  engine().advance(0.05);
  zr::Node* nodes[] = {title->soundButton(), title->voiceButton(), title->playButton(),
                       title->titleSprite()};
  const char* names[] = {"sound", "voice", "play", "title"};
  // The order matters: r1 is drawn first, then r2.
  zr::rng().feed({c.r1, c.r2});
  title->randomEffects();
  // Indexed by the value of Probe, so the times must stay in the order of the enum: Bouncing is
  // number 3 and is read at 0.75 s.
  const double probeAt[] = {0.3, 0.1, 0.1, 0.75, 0.25, 0.25, 0.25};
  engine().advance(probeAt[static_cast<int>(c.probe)]);
  for (int i = 0; i < 4; ++i) {
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    const bool isTarget = std::string(names[i]) == c.target;
    const float sx = nodes[i]->getScaleX(), sy = nodes[i]->getScaleY(),
                rot = nodes[i]->getRotation();
    SCOPED_TRACE(names[i]);
    // The other nodes must be exactly at rest, so a motion given to the wrong node fails here.
    if (!isTarget) {
      EXPECT_FLOAT_EQ(sx, 1.0f);
      EXPECT_FLOAT_EQ(sy, 1.0f);
      EXPECT_FLOAT_EQ(rot, 0.0f);
      continue;
    }
    switch (c.probe) {
      case Probe::Pulse:
        EXPECT_NEAR(sx, 0.95f, 0.02f);
        EXPECT_NEAR(sy, 0.95f, 0.02f);
        break;
      case Probe::Wobble:
        EXPECT_NEAR(rot, -7.5f, 1.0f);
        break;
      case Probe::Bouncing:
        EXPECT_GT(sx, 1.05f);
        EXPECT_LT(sy, 0.98f);
        break;
      case Probe::Shaking:
        EXPECT_NEAR(sx, 1.1f, 0.02f);
        EXPECT_NEAR(sy, 1.1f, 0.02f);
        break;
      // Simple and Shaking both reach 1.1 in x at 0.25 s; only y tells them apart, 1.0 here
      // against 1.1 there.
      case Probe::Simple:
        EXPECT_NEAR(sx, 1.1f, 0.02f);
        EXPECT_NEAR(sy, 1.0f, 0.02f);
        break;
      case Probe::Smart:
        EXPECT_NEAR(sx, 1.0f, 0.02f);
        EXPECT_NEAR(sy, 0.7f, 0.03f);
        break;
      case Probe::None:
        break;
    }
  }
}

// In these rows the last decimal digit of r2 goes with the node: 0 and 1 none, 2 sound, 3 voice, 4
// to 6 play, 7 to 9 title. The last row uses the largest 32-bit value for both draws; it ends in 5
// and gives play, while a signed reading would turn it into -1.
INSTANTIATE_TEST_SUITE_P(
    Table, RandomEffectsTest,
    ::testing::Values(
        EffectCase{1, 10, "", Probe::None}, EffectCase{2, 21, "", Probe::None},
        EffectCase{3, 2, "sound", Probe::Pulse}, EffectCase{4, 12, "sound", Probe::Wobble},
        EffectCase{5, 3, "voice", Probe::Pulse}, EffectCase{6, 33, "voice", Probe::Wobble},
        EffectCase{7, 4, "play", Probe::Bouncing}, EffectCase{8, 14, "play", Probe::Shaking},
        EffectCase{9, 5, "play", Probe::Simple}, EffectCase{10, 15, "play", Probe::Simple},
        EffectCase{11, 6, "play", Probe::Smart}, EffectCase{12, 7, "title", Probe::Bouncing},
        EffectCase{13, 8, "title", Probe::Simple}, EffectCase{14, 9, "title", Probe::Smart},
        EffectCase{0xFFFFFFFFu, 4294967295u, "play", Probe::Simple}));

}  // namespace
