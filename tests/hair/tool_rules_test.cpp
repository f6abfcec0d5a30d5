// The hair salon's rules with their values written out here: every tool's panel picture
// and stage, its sound and whether it loops, its first-use voice and whether that voice
// holds the compliments off; the twelve bottle colours; the face's moods and the blink.
// Everything goes through the screen: taps on the panel's pictures, drags, the sounds
// heard, the pictures shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/sprite.h"
#include "hair/hair_salon.h"
#include "shell/game_state.h"
#include "tests/shell/game_test.h"

namespace {

// The salon's twelve compliment lines.
const std::vector<std::string> kCompliments = {
    "BEAUTIFUL .mp3", "MARVELOUS .mp3",   "SUPER COOL .mp3",      "SUPERB .mp3",
    "TERIFIC .mp3",   "THAT'S NCIE .mp3", "THAT'S SPLENDED .mp3", "THIS IS SUPERB .mp3",
    "VERY GOOD .mp3", "WOW .mp3",         "WONDERFUL .mp3"};

class SalonRules : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    whichLevel = Activity::HairSalon;
    engine().runScene(HairSalon::scene());
    engine().advanceFrames(1);
    start_ = engine().now();
    engine().advance(2.2);  // touches on at 2.1 s
  }
  void at(double seconds) { engine().advance(start_ + seconds - engine().now()); }
  zr::Sprite* shownSprite(const std::string& picture) {
    for (zr::Sprite* s : engine().findByPicture(picture))
      if (zr::Harness::isShown(s)) return s;
    return nullptr;
  }
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  int compliments() {
    int n = 0;
    for (const auto& c : kCompliments) n += heard(c);
    return n;
  }
  // The salon answers a tap when the finger lifts.
  void tapPicture(const std::string& picture) {
    zr::Sprite* s = shownSprite(picture);
    ASSERT_NE(s, nullptr) << picture;
    engine().tap(s);
    engine().advance(0.4);
  }
  void toStage(int stage) {
    for (; stage_ < stage; ++stage_) tapPicture("HS_Right_Arrow.png");
  }
  // A drag over the middle of the hair: every move of 10 layer units or more reaches the
  // active tool.
  void drag(int moves, bool lift = true) {
    zr::Vec2 p(300, 760);
    engine().touchDown(p);
    for (int i = 0; i < moves; ++i) {
      p.x += i % 2 ? -30.0f : 30.0f;
      engine().touchMove(p);
      engine().advanceFrames(1);
    }
    if (lift) {
      engine().touchUp(p);
      engine().advanceFrames(1);
    }
  }
  // The effects started since `from` in the recorded calls, with their loop flags.
  std::vector<zr::AudioEvent> startedSince(size_t from) {
    std::vector<zr::AudioEvent> out;
    const auto& calls = engine().audio().calls();
    for (size_t i = from; i < calls.size(); ++i)
      if (calls[i].kind == zr::AudioEvent::Kind::PlayEffect) out.push_back(calls[i]);
    return out;
  }
  double start_ = 0;
  int stage_ = 1;
};

// --- The tool table -----------------------------------------------------------------------

struct Tool {
  const char* name;
  int stage;
  const char* picture;  // on the panel; tapped to choose the tool (null: the stage's first)
  const char* sound;
  bool looped;
  const char* firstVoice;  // null: none
  bool voiceHoldsCompliments;
};

void PrintTo(const Tool& c, std::ostream* os) {
  *os << c.name;
}

class SalonTools : public SalonRules, public ::testing::WithParamInterface<Tool> {};

TEST_P(SalonTools, ADragPlaysTheToolsSoundAndItsFirstVoice) {
  const Tool& c = GetParam();
  toStage(c.stage);
  if (c.picture) tapPicture(c.picture);
  // A stage's first tool is already chosen; choosing another resets the first.
  size_t from = engine().audio().calls().size();
  drag(4, false);
  auto started = startedSince(from);
  auto sound = std::find_if(started.begin(), started.end(),
                            [&](const zr::AudioEvent& e) { return e.file == c.sound; });
  ASSERT_NE(sound, started.end()) << c.sound << " did not play";
  EXPECT_EQ(sound->loop, c.looped);
  // Started once per touch, whatever the number of moves.
  EXPECT_EQ(heard(c.sound), 1);
  if (c.firstVoice) {
    EXPECT_EQ(heard(c.firstVoice), 1) << c.firstVoice;
  }
  // The finger lifts: the sound stops.
  const zr::EffectId id = sound->id;
  engine().touchUp({300, 760});
  engine().advanceFrames(1);
  EXPECT_FALSE(engine().audio().isPlaying(id));

  // A second drag: the voice does not come again; a voice that holds the compliments off
  // leaves this drag without one, any other lets the compliment through.
  drag(3);
  if (c.firstVoice) {
    EXPECT_EQ(heard(c.firstVoice), 1);
    EXPECT_EQ(compliments(), c.voiceHoldsCompliments ? 0 : 1);
  }
  EXPECT_EQ(heard(c.sound), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, SalonTools,
                         ::testing::Values(Tool{.name = "Shampoo",
                                                .stage = 1,
                                                .picture = nullptr,
                                                .sound = "shampoo rub.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "Towel",
                                                .stage = 1,
                                                .picture = "HS_Towel.png",
                                                .sound = "towel.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "Shower",
                                                .stage = 1,
                                                .picture = "HS_Shower_on_Panel.png",
                                                .sound = "shower.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "HairGrower",
                                                .stage = 2,
                                                .picture = nullptr,
                                                .sound = "hair restoration.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "Comb",
                                                .stage = 2,
                                                .picture = "HS_comb.png",
                                                .sound = "comb.mp3",
                                                .looped = true,
                                                .firstVoice = "SUPERB HAIR STYLE .mp3",
                                                .voiceHoldsCompliments = true},
                                           Tool{.name = "Dryer",
                                                .stage = 2,
                                                .picture = "HS_hair_dryer.png",
                                                .sound = "blower.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "Scissors",
                                                .stage = 3,
                                                .picture = nullptr,
                                                .sound = "scissor cut.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "Trimmer",
                                                .stage = 3,
                                                .picture = "HS_trimmer.png",
                                                .sound = "hair trimmer.mp3",
                                                .looped = true,
                                                .firstVoice = "TRIM THE HAIR CAREFULLY .mp3",
                                                .voiceHoldsCompliments = true},
                                           Tool{.name = "Razor",
                                                .stage = 3,
                                                .picture = "HS_ToolRazor.png",
                                                .sound = "razer.mp3",
                                                .looped = false,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "Straightener",
                                                .stage = 4,
                                                .picture = nullptr,
                                                .sound = "hair straightener.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "Curler",
                                                .stage = 4,
                                                .picture = "HS_hair-curler.png",
                                                .sound = "hair design machine sound.mp3",
                                                .looped = true,
                                                .firstVoice = "LOVE THE CURLS .mp3",
                                                .voiceHoldsCompliments = true},
                                           Tool{.name = "SoftCurl",
                                                .stage = 4,
                                                .picture = "HS_SoftCurly.png",
                                                .sound = "hair design machine sound.mp3",
                                                .looped = true,
                                                .firstVoice = nullptr,
                                                .voiceHoldsCompliments = false},
                                           Tool{.name = "ColourSpray",
                                                .stage = 5,
                                                .picture = nullptr,
                                                .sound = "spray.mp3",
                                                .looped = true,
                                                .firstVoice = "WOW GREAT HAIR COLOR .mp3",
                                                .voiceHoldsCompliments = false}),
                         [](const ::testing::TestParamInfo<Tool>& p) {
                           return std::string(p.param.name);
                         });

// Each stage shows its own three tools (or six bottles) and hides the others'.
TEST_F(SalonRules, EachStageShowsItsOwnTools) {
  const std::vector<std::vector<const char*>> stages = {
      {"Panel_ShampooBottle.png", "HS_Towel.png", "HS_Shower_on_Panel.png"},
      {"HS_hair_grower.png", "HS_comb.png", "HS_hair_dryer.png"},
      {"HS_scissors.png", "HS_trimmer.png", "HS_ToolRazor.png"},
      {"HS_hair-statner.png", "HS_hair-curler.png", "HS_SoftCurly.png"}};
  for (int stage = 1; stage <= 4; ++stage) {
    toStage(stage);
    for (int other = 1; other <= 4; ++other)
      for (const char* tool : stages[static_cast<size_t>(other - 1)])
        EXPECT_EQ(shownSprite(tool) != nullptr, other == stage)
            << "stage " << stage << ": " << tool;
  }
  toStage(5);
  int bottles = 0;
  for (zr::Sprite* s : engine().findByPicture("HS_colour_bottle.png"))
    bottles += zr::Harness::isShown(s) ? 1 : 0;
  EXPECT_EQ(bottles, 6);
}

// --- Bottle colours -----------------------------------------------------------------------

TEST_F(SalonRules, TheTwelveBottlesHaveTheirColours) {
  const zr::Color3B colours[12] = {{26, 159, 202},  {6, 68, 185},   {65, 0, 112}, {76, 231, 41},
                                   {255, 240, 205}, {255, 0, 0},    {251, 81, 0}, {10, 10, 10},
                                   {219, 0, 168},   {204, 253, 76}, {60, 14, 8},  {250, 222, 130}};
  for (int stage : {5, 6}) {
    toStage(stage);
    std::vector<zr::Sprite*> shown;
    for (zr::Sprite* s : engine().findByPicture("HS_colour_bottle.png"))
      if (zr::Harness::isShown(s)) shown.push_back(s);
    ASSERT_EQ(shown.size(), 6u);
    std::sort(shown.begin(), shown.end(),
              [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
    const float xs[6] = {93, 208, 323, 438, 553, 668};
    for (int i = 0; i < 6; ++i) {
      const zr::Color3B want = colours[(stage - 5) * 6 + i];
      const zr::Color3B got = shown[static_cast<size_t>(i)]->getColor();
      EXPECT_EQ(got.r, want.r) << "bottle " << (stage - 5) * 6 + i + 1;
      EXPECT_EQ(got.g, want.g) << "bottle " << (stage - 5) * 6 + i + 1;
      EXPECT_EQ(got.b, want.b) << "bottle " << (stage - 5) * 6 + i + 1;
      EXPECT_NEAR(shown[static_cast<size_t>(i)]->getPositionX(), xs[i], 0.01f);
    }
  }
  // At stage 6 the right arrow goes.
  EXPECT_EQ(shownSprite("HS_Right_Arrow.png"), nullptr);
}

// --- The face's moods and blink -----------------------------------------------------------

struct Mood {
  const char* name;
  uint32_t draw;
  const char* eyebrows;  // null: a blink, the brows stay normal
  const char* lips;
};

void PrintTo(const Mood& c, std::ostream* os) {
  *os << c.name;
}

class SalonMoods : public SalonRules, public ::testing::WithParamInterface<Mood> {};

TEST_P(SalonMoods, EveryThreeSecondsADrawSetsTheFaceForOneSecond) {
  const Mood& c = GetParam();
  // The draw of the face at 6 s (the second timer call).
  at(5.5);
  zr::rng().seed(1);
  zr::rng().feed(std::vector<uint32_t>(400, c.draw));
  at(6.1);
  if (c.eyebrows) {
    EXPECT_NE(shownSprite(c.eyebrows), nullptr) << c.eyebrows;
    EXPECT_NE(shownSprite(c.lips), nullptr) << c.lips;
    EXPECT_EQ(shownSprite("HS_eyebrow_normal.png"), nullptr);
    at(6.9);
    EXPECT_NE(shownSprite(c.eyebrows), nullptr) << "back to normal too early";
    at(7.1);
  } else {
    // A blink: both eyes closed for 0.15 s, then open.
    EXPECT_NE(shownSprite("HS_eyeani_2_L.png"), nullptr);
    EXPECT_NE(shownSprite("HS_eyeani_2_R.png"), nullptr);
    at(6.35);
    EXPECT_NE(shownSprite("HS_eyeani_1_L.png"), nullptr);
    EXPECT_NE(shownSprite("HS_eyeani_1_R.png"), nullptr);
  }
  EXPECT_NE(shownSprite("HS_eyebrow_normal.png"), nullptr);
  EXPECT_NE(shownSprite("HS_Normal_Lips.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SalonMoods,
    ::testing::Values(
        Mood{.name = "Happy",
             .draw = 10,
             .eyebrows = "HS_eyebrow_happy.png",
             .lips = "HS_Happy_Lips.png"},
        Mood{.name = "Angry",
             .draw = 21,
             .eyebrows = "HS_eyebrow_engry.png",
             .lips = "HS_Angry_Lips.png"},
        Mood{
            .name = "Sad", .draw = 32, .eyebrows = "HS_eyebrow_sad.png", .lips = "HS_Sad_Lips.png"},
        Mood{.name = "BlinkOnThree", .draw = 13, .eyebrows = nullptr, .lips = nullptr},
        Mood{.name = "BlinkOnNine", .draw = 9, .eyebrows = nullptr, .lips = nullptr}),
    [](const ::testing::TestParamInfo<Mood>& p) { return std::string(p.param.name); });

// --- Compliments while working ------------------------------------------------------------

TEST_F(SalonRules, OneComplimentInFiveSecondsOfWork) {
  drag(3);
  EXPECT_EQ(compliments(), 1);
  const double first = engine().now();
  engine().advance(4.5 - (engine().now() - first));
  drag(3);
  EXPECT_EQ(compliments(), 1);
  engine().advance(0.6);
  drag(3);
  EXPECT_EQ(compliments(), 2);
}

TEST_F(SalonRules, TheComplimentDrawsModuloTwelve) {
  struct Draw {
    uint32_t value;
    const char* line;
  };
  for (const Draw& d :
       {Draw{.value = 24, .line = "BEAUTIFUL .mp3"}, Draw{.value = 29, .line = "THAT'S NCIE .mp3"},
        Draw{.value = 35, .line = "WOW .mp3"}, Draw{.value = 22, .line = "WONDERFUL .mp3"},
        Draw{.value = 19, .line = "THIS IS SUPERB .mp3"}}) {
    zr::rng().seed(1);
    zr::rng().feed(std::vector<uint32_t>(400, d.value));
    const int before = heard(d.line);
    drag(2);
    EXPECT_EQ(heard(d.line), before + 1) << d.value;
    engine().advance(5.1);
  }
}

}  // namespace
