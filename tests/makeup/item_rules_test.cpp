// The make-up's rules as a player meets them, with every expected value written out here:
// which picture a pick puts on the face and where, what it writes to the game state, what a
// second tap takes off, which sparkle follows and where, the first-pick voices and how long
// each holds compliments off, the compliment lines of each category, and the busy flag.
// Everything goes through the screen: taps on the panel's pictures, the pictures the face
// shows, the sounds heard, the game state, the particle systems running.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "makeup/phase2_makeup_view.h"
#include "shell/game_state.h"
#include "tests/shell/game_test.h"

namespace {

std::string numbered(const char* pattern, int n) {
  char name[160];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

class MakeUpRules : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    whichLevel = Activity::MakeUp;
    engine().runScene(Phase2_MakeUpView::scene());
    engine().advanceFrames(1);
    // The start line holds compliments off until 2.5 s; the first lens voice would wait.
    engine().advance(2.6);
  }

  // A sprite showing `picture` that is on screen, or null.
  zr::Sprite* shown(const std::string& picture) {
    for (zr::Sprite* s : engine().findByPicture(picture))
      if (zr::Harness::isShown(s) && s->getScaleX() != 0) return s;
    return nullptr;
  }
  zr::Sprite* any(const std::string& picture) { return engine().findFirstByPicture(picture); }
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  int heardAny(const std::vector<std::string>& files) {
    int n = 0;
    for (const auto& f : files) n += heard(f);
    return n;
  }

  // The panel shows one page at a time; the arrows move one page (the bounce and the
  // touch pause last 0.8 s).
  void nextPage() {
    zr::Sprite* arrow = any("Phase2_Panel_Arrow_Right_Arrow.png");
    if (!arrow) arrow = any("Phase2_Panel_Arrow_Right_Arrow_Selected.png");
    ASSERT_NE(arrow, nullptr);
    engine().tap(arrow);
    engine().advance(0.85);
  }
  void toPage(int page) {
    for (; page_ < page; ++page_) nextPage();
  }
  // Taps a panel item by its picture (its category must be in view).
  void tapPanel(const std::string& picture, double wait = 0.6) {
    zr::Sprite* item = any(picture);
    ASSERT_NE(item, nullptr) << picture;
    engine().tap(item);
    engine().advance(wait);
  }

  // Where the particle systems that are emitting now stand, in their parents' space.
  std::vector<zr::Vec2> emitting() {
    std::vector<zr::Vec2> at;
    engine().forEachNode([&](zr::Node* n) {
      auto* p = dynamic_cast<zr::ParticleSystem*>(n);
      if (p && p->isActive()) at.push_back(p->getPosition());
    });
    return at;
  }
  static bool contains(const std::vector<zr::Vec2>& places, zr::Vec2 p) {
    return std::any_of(places.begin(), places.end(), [&](zr::Vec2 q) {
      return std::abs(q.x - p.x) < 0.01f && std::abs(q.y - p.y) < 0.01f;
    });
  }

  int page_ = 0;
};

// --- Items put on at once -------------------------------------------------------------

struct WornItem {
  const char* name;
  int page;                  // the category's first page
  const char* panelPicture;  // %d: the item's number
  int item;                  // the number the item stands for
  int* global;
  int removed;                      // the global after a second tap
  std::vector<const char*> onFace;  // %d: the number; shown half a second after the pick
  zr::Vec2 at;                      // where the first face picture stands
  const char* afterRemoval;         // the face picture after a removal, or null: hidden
  std::vector<zr::Vec2> sparkles;   // particle systems started by the pick's sparkle
  bool sparkleChime;                // "particleSound.mp3" with the sparkle
};

void PrintTo(const WornItem& c, std::ostream* os) {
  *os << c.name;
}

class WornItemRules : public MakeUpRules, public ::testing::WithParamInterface<WornItem> {};

TEST_P(WornItemRules, APickPutsItOnWithItsSparkleAndASecondTapTakesItOff) {
  const WornItem& c = GetParam();
  toPage(c.page);
  const int tapsBefore = heard("Tap Button.mp3");
  tapPanel(numbered(c.panelPicture, c.item), 0.4);
  EXPECT_EQ(*c.global, c.item);
  EXPECT_EQ(heard("Tap Button.mp3"), tapsBefore + 1);
  // The pictures arrive half a second after the pick, with the sparkle.
  engine().advance(0.15);
  for (const char* pattern : c.onFace)
    EXPECT_NE(shown(numbered(pattern, c.item)), nullptr) << numbered(pattern, c.item);
  zr::Sprite* worn = any(numbered(c.onFace[0], c.item));
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->getPosition(), c.at);
  EXPECT_EQ(heard("make up sparkle.mp3"), 1);
  EXPECT_EQ(heard("particleSound.mp3"), c.sparkleChime ? 1 : 0);
  const auto places = emitting();
  for (zr::Vec2 p : c.sparkles)
    EXPECT_TRUE(contains(places, p)) << "no sparkle at (" << p.x << ", " << p.y << ")";

  // The same item again takes it off at once, with the tap sound only.
  engine().advance(0.5);
  const size_t soundsBefore = engine().audio().effectsPlayed().size();
  tapPanel(numbered(c.panelPicture, c.item), 0.05);
  EXPECT_EQ(*c.global, c.removed);
  const auto after = engine().audio().effectsPlayed();
  EXPECT_EQ(std::vector<std::string>(after.begin() + soundsBefore, after.end()),
            std::vector<std::string>{"Tap Button.mp3"});
  for (const char* pattern : c.onFace) EXPECT_EQ(shown(numbered(pattern, c.item)), nullptr);
  if (c.afterRemoval) {
    EXPECT_NE(shown(c.afterRemoval), nullptr) << c.afterRemoval;
  }
  // No sparkle follows a removal.
  engine().advance(1.0);
  EXPECT_EQ(heard("make up sparkle.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, WornItemRules,
    ::testing::Values(WornItem{.name = "Lens",
                               .page = 0,
                               .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                               .item = 4,
                               .global = &eyeBallNoSet,
                               .removed = 1,
                               .onFace = {"Phase2_CHAR_EYE-LENCE_OnChar_%d.png"},
                               .at = {296, 629},
                               .afterRemoval = "Phase2_CHAR_EYE-LENCE_OnChar_1.png",
                               .sparkles = {{296, 624}, {481, 625}},
                               .sparkleChime = true},
                      WornItem{.name = "NoseRing",
                               .page = 9,
                               .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                               .item = 3,
                               .global = &noseEarringNoSet,
                               .removed = 0,
                               .onFace = {"Phase2_CHAR_NoseRing_OnChar_%d.png"},
                               .at = {427, 549},
                               .afterRemoval = nullptr,
                               .sparkles = {{406, 560}},
                               .sparkleChime = false},
                      WornItem{.name = "HairPiece",
                               .page = 11,
                               .panelPicture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
                               .item = 2,
                               .global = &hairNoSet,
                               .removed = 0,
                               .onFace = {"Phase2_CHAR_Hair_OnChar_Hair_%d.png"},
                               .at = {389, 488},
                               .afterRemoval = "Phase2_CHAR_Hair_OnChar_HairDefault.png",
                               .sparkles = {{393, 825}},
                               .sparkleChime = false},
                      WornItem{.name = "NecklaceWithEarrings",
                               .page = 13,
                               .panelPicture = "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png",
                               .item = 5,
                               .global = &necklaceNoSet,
                               .removed = 0,
                               .onFace = {"Phase2_CHAR_Necklace_OnChar_Necklace_%d.png",
                                          "Phase2_CHAR_Necklace_OnChar_Earings_%d.png"},
                               .at = {385, 279},
                               .afterRemoval = nullptr,
                               .sparkles = {{235, 505}, {549, 506}, {387, 267}},
                               .sparkleChime = false},
                      WornItem{.name = "Bindi",
                               .page = 16,
                               .panelPicture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
                               .item = 1,
                               .global = &bindiNoSet,
                               .removed = 0,
                               .onFace = {"Phase2_CHAR_BINDO_OnCHAR_%d.png"},
                               .at = {386, 706},
                               .afterRemoval = nullptr,
                               .sparkles = {{387, 701}},
                               .sparkleChime = false}),
    [](const ::testing::TestParamInfo<WornItem>& p) { return std::string(p.param.name); });

TEST_F(MakeUpRules, TheEarringsStandWhereTheyBelongAndGoWithTheirNecklace) {
  toPage(13);
  tapPanel("Phase2_CHAR_Necklace_OnPanel_Necklace_2.png");
  zr::Sprite* earrings = shown("Phase2_CHAR_Necklace_OnChar_Earings_2.png");
  ASSERT_NE(earrings, nullptr);
  EXPECT_EQ(earrings->getPosition(), zr::Vec2(387, 489));
  tapPanel("Phase2_CHAR_Necklace_OnPanel_Necklace_2.png");
  EXPECT_EQ(shown("Phase2_CHAR_Necklace_OnChar_Earings_2.png"), nullptr);
  EXPECT_EQ(shown("Phase2_CHAR_Necklace_OnChar_Necklace_2.png"), nullptr);
}

TEST_F(MakeUpRules, TheRightLensIsTheLeftOneMirroredAtItsOwnPlace) {
  tapPanel("Phase2_CHAR_EYE-LENCE_OnPanel_6.png");
  std::vector<zr::Sprite*> lenses;
  for (zr::Sprite* s : engine().findByPicture("Phase2_CHAR_EYE-LENCE_OnChar_6.png"))
    if (zr::Harness::isShown(s) && s->getScaleX() != 0) lenses.push_back(s);
  ASSERT_EQ(lenses.size(), 2u);
  std::sort(lenses.begin(), lenses.end(),
            [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
  EXPECT_EQ(lenses[0]->getPosition(), zr::Vec2(296, 629));
  EXPECT_EQ(lenses[1]->getPosition(), zr::Vec2(478, 629));
  EXPECT_FALSE(lenses[0]->isFlippedX() || lenses[0]->getScaleX() < 0);
  EXPECT_TRUE(lenses[1]->isFlippedX() || lenses[1]->getScaleX() < 0);
}

// Taken off, the hair piece is off for the dress-up and the photo too.
TEST_F(MakeUpRules, RemovingTheHairPieceTakesItOffEverywhere) {
  toPage(11);
  tapPanel("Phase2_CHAR_Hair_OnPanel_Hair_7.png");
  EXPECT_EQ(hairNoSet, 7);
  EXPECT_EQ(wornHair, 7);
  tapPanel("Phase2_CHAR_Hair_OnPanel_Hair_7.png");
  EXPECT_EQ(hairNoSet, 0);
  EXPECT_EQ(wornHair, 0);
}

// --- The busy flag ----------------------------------------------------------------------

struct BusyCase {
  const char* name;
  int page;
  const char* panelPicture;
  int first, second;
  int* global;
  bool busy;  // a pick holds the category's next pick off for half a second
};

void PrintTo(const BusyCase& c, std::ostream* os) {
  *os << c.name;
}

class BusyFlagRules : public MakeUpRules, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyFlagRules, APickHoldsTheNextOffForHalfASecondOnlyForWornItems) {
  const BusyCase& c = GetParam();
  toPage(c.page);
  // A painting tool is picked by the touch going down and put back when it lifts, which
  // turns touches off for 0.3 s; the second tap comes after that, inside the half second.
  tapPanel(numbered(c.panelPicture, c.first), 0.35);
  ASSERT_EQ(*c.global, c.first);
  const int taps = heard("Tap Button.mp3");
  tapPanel(numbered(c.panelPicture, c.second), 0.05);
  EXPECT_EQ(*c.global, c.busy ? c.first : c.second);
  // Ignored without a sound.
  EXPECT_EQ(heard("Tap Button.mp3"), taps + (c.busy ? 0 : 1));
  if (!c.busy) return;
  engine().advance(0.4);
  tapPanel(numbered(c.panelPicture, c.second), 0.05);
  EXPECT_EQ(*c.global, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, BusyFlagRules,
    ::testing::Values(BusyCase{.name = "Lens",
                               .page = 0,
                               .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                               .first = 2,
                               .second = 3,
                               .global = &eyeBallNoSet,
                               .busy = true},
                      BusyCase{.name = "EyeShadow",
                               .page = 3,
                               .panelPicture = "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &eyeShadowNoSet,
                               .busy = false},
                      BusyCase{.name = "Lipstick",
                               .page = 5,
                               .panelPicture = "Phase2_CHAR_Lips_OnPanel_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &lipstickNoSet,
                               .busy = false},
                      BusyCase{.name = "FirstBlushBox",
                               .page = 7,
                               .panelPicture = "Phase2_CHAR_BLUSH_SET1_OnPanel_Box_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &blushSet1No,
                               .busy = false},
                      BusyCase{.name = "SecondBlushBox",
                               .page = 8,
                               .panelPicture = "Phase2_CHAR_BLUSH_SET2_OnPanel_Box_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &blushSet2No,
                               .busy = false},
                      BusyCase{.name = "NoseRing",
                               .page = 9,
                               .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &noseEarringNoSet,
                               .busy = true},
                      BusyCase{.name = "HairPiece",
                               .page = 11,
                               .panelPicture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &hairNoSet,
                               .busy = true},
                      BusyCase{.name = "Necklace",
                               .page = 13,
                               .panelPicture = "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &necklaceNoSet,
                               .busy = true},
                      BusyCase{.name = "Bindi",
                               .page = 16,
                               .panelPicture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
                               .first = 1,
                               .second = 2,
                               .global = &bindiNoSet,
                               .busy = true}),
    [](const ::testing::TestParamInfo<BusyCase>& p) { return std::string(p.param.name); });

TEST_F(MakeUpRules, TheLashBrushIsBusyButItsBottlesAreNot) {
  toPage(2);
  tapPanel("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_1_2.png", 0.1);
  ASSERT_EQ(eyeLashColorBrushNoSet, 2);
  tapPanel("Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_3.png", 0.05);
  EXPECT_EQ(eyeLashColorBottleNoSet, 3);
  tapPanel("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_3_4.png", 0.05);
  EXPECT_EQ(eyeLashColorBrushNoSet, 2);
  engine().advance(0.4);
  tapPanel("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_3_4.png");
  EXPECT_EQ(eyeLashColorBrushNoSet, 4);
  zr::Sprite* lash = shown("Phase2_CHAR_EYE-LASH_OnChar_3_4.png");
  ASSERT_NE(lash, nullptr);
  EXPECT_EQ(lash->getPosition(), zr::Vec2(384, 644));
  // The lash sparkle: both particle systems beside the eyes, with the chime.
  engine().advance(0.1);
  EXPECT_TRUE(contains(emitting(), {296, 630}));
  EXPECT_TRUE(contains(emitting(), {481, 630}));
}

// The chosen lash bottle pulses (to 0.9 and back in 0.3 s each way) until another is
// chosen; every bottle, the fourth too, stops and stands still again.
TEST_F(MakeUpRules, OnlyTheChosenLashBottlePulses) {
  toPage(2);
  auto bottle = [&](int k) {
    return any(numbered("Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png", k));
  };
  auto range = [&](int k) {
    float lo = 10, hi = 0;
    for (int frame = 0; frame < 40; ++frame) {
      engine().advanceFrames(1);
      lo = std::min(lo, bottle(k)->getScaleX());
      hi = std::max(hi, bottle(k)->getScaleX());
    }
    return std::pair<float, float>(lo, hi);
  };
  for (auto [from, to] : {std::pair<int, int>{4, 2}, {2, 3}, {3, 1}}) {
    tapPanel(numbered("Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png", from), 0.1);
    auto pulse = range(from);
    EXPECT_NEAR(pulse.first, 0.9f, 0.01f) << "bottle " << from;
    EXPECT_NEAR(pulse.second, 1.0f, 0.01f) << "bottle " << from;
    tapPanel(numbered("Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png", to), 0.1);
    EXPECT_EQ(eyeLashColorBottleNoSet, to);
    auto still = range(from);
    EXPECT_FLOAT_EQ(still.first, 1.0f) << "bottle " << from << " still pulses";
    EXPECT_FLOAT_EQ(still.second, 1.0f) << "bottle " << from;
  }
}

// A lens removal sets no busy flag (the other worn items' removals do).
TEST_F(MakeUpRules, ALensRemovalLeavesTheNextLensFree) {
  tapPanel("Phase2_CHAR_EYE-LENCE_OnPanel_2.png");
  tapPanel("Phase2_CHAR_EYE-LENCE_OnPanel_2.png", 0.05);
  ASSERT_EQ(eyeBallNoSet, 1);
  tapPanel("Phase2_CHAR_EYE-LENCE_OnPanel_3.png", 0.05);
  EXPECT_EQ(eyeBallNoSet, 3);

  toPage(9);
  tapPanel("Phase2_CHAR_NoseRing_OnPanel_2.png");
  tapPanel("Phase2_CHAR_NoseRing_OnPanel_2.png", 0.05);
  ASSERT_EQ(noseEarringNoSet, 0);
  tapPanel("Phase2_CHAR_NoseRing_OnPanel_3.png", 0.05);
  EXPECT_EQ(noseEarringNoSet, 0);
}

// --- Painting tools: what a pick writes and prepares -----------------------------------

struct PaintPick {
  const char* name;
  int page;
  const char* panelPicture;
  int item;
  int* global;
  std::vector<const char*> reveal;  // %d: the shade; waiting under the cover
  const char* underFinger;          // %d: the shade; the tool that follows the finger
  const char* indication;
  zr::Vec2 indicationAt;
};

void PrintTo(const PaintPick& c, std::ostream* os) {
  *os << c.name;
}

class PaintPickRules : public MakeUpRules, public ::testing::WithParamInterface<PaintPick> {};

TEST_P(PaintPickRules, APickWritesTheShadeAndShowsWhereToPaint) {
  const PaintPick& c = GetParam();
  toPage(c.page);
  zr::Sprite* item = any(numbered(c.panelPicture, c.item));
  ASSERT_NE(item, nullptr);
  engine().touchDown(engine().centreOf(item));
  engine().advance(0.2);
  EXPECT_EQ(*c.global, c.item);
  for (const char* pattern : c.reveal)
    EXPECT_NE(any(numbered(pattern, c.item)), nullptr) << numbered(pattern, c.item);
  if (c.underFinger) {
    EXPECT_NE(shown(numbered(c.underFinger, c.item)), nullptr) << numbered(c.underFinger, c.item);
  }
  zr::Sprite* hint = shown(c.indication);
  ASSERT_NE(hint, nullptr) << c.indication;
  EXPECT_EQ(hint->getPosition(), c.indicationAt);
  // Picking alone is not using: the tool counts only once a stroke reaches the region.
  engine().touchUp(engine().centreOf(item));
  engine().advance(0.4);
  EXPECT_FALSE(engine().logContains("TOOL COMPLETE : 1\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, PaintPickRules,
    ::testing::Values(PaintPick{.name = "EyeShadow",
                                .page = 3,
                                .panelPicture = "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png",
                                .item = 4,
                                .global = &eyeShadowNoSet,
                                .reveal = {"Phase2_CHAR_EYE-SHADOW_OnChar_%d.png"},
                                .underFinger = nullptr,
                                .indication = "MackpUp_EyeShadow_Indication.png",
                                .indicationAt = {390, 650}},
                      PaintPick{.name = "Lipstick",
                                .page = 5,
                                .panelPicture = "Phase2_CHAR_Lips_OnPanel_%d.png",
                                .item = 3,
                                .global = &lipstickNoSet,
                                .reveal = {},
                                .underFinger = "Phase2_CHAR_Lips_OnPanel_%d.png",
                                .indication = "MackpUp_Lips_Indication.png",
                                .indicationAt = {385, 485}},
                      PaintPick{.name = "FirstBlushBox",
                                .page = 7,
                                .panelPicture = "Phase2_CHAR_BLUSH_SET1_OnPanel_Box_%d.png",
                                .item = 2,
                                .global = &blushSet1No,
                                .reveal = {"Phase2_CHAR_BLUSH_SET1_OnChar_%d.png"},
                                .underFinger = "Phase2_CHAR_BLUSH_SET1_OnUse_Brush_%d.png",
                                .indication = "MackpUp_Blush_Indication.png",
                                .indicationAt = {385, 538}},
                      PaintPick{.name = "SecondBlushBox",
                                .page = 8,
                                .panelPicture = "Phase2_CHAR_BLUSH_SET2_OnPanel_Box_%d.png",
                                .item = 5,
                                .global = &blushSet2No,
                                .reveal = {"Phase2_CHAR_BLUSH_SET2_OnChar_%d.png"},
                                .underFinger = "Phase2_CHAR_BLUSH_SET2_OnUse_Brush_%d.png",
                                .indication = "MackpUp_Blush_Indication.png",
                                .indicationAt = {385, 538}}),
    [](const ::testing::TestParamInfo<PaintPick>& p) { return std::string(p.param.name); });

// --- First-pick voices and how long they hold compliments off ---------------------------

struct FirstVoice {
  const char* name;
  int page;
  const char* panelPicture;  // %d: first, first + 1, first + 2: one item per pick
  int first;
  const char* voice;
  double guard;                          // seconds the voice holds compliments off
  std::vector<std::string> compliments;  // what a later pick may say once the guard is off
};

void PrintTo(const FirstVoice& c, std::ostream* os) {
  *os << c.name;
}

class FirstVoiceRules : public MakeUpRules, public ::testing::WithParamInterface<FirstVoice> {
 protected:
  // Puts item n on by a tap (a painting tool: down and up at once).
  void pick(int n) { tapPanel(numbered(GetParam().panelPicture, GetParam().first + n - 1), 0.0); }
};

TEST_P(FirstVoiceRules, TheFirstPickSpeaksAndHoldsComplimentsOffForItsTime) {
  const FirstVoice& c = GetParam();
  toPage(c.page);
  pick(1);
  engine().advanceFrames(2);
  EXPECT_EQ(heard(c.voice), 1) << c.voice;
  // A pick while the guard holds plays nothing, then or half a second later.
  engine().advance(c.guard - 0.65);
  pick(2);
  engine().advance(0.6);
  EXPECT_EQ(heardAny(c.compliments), 0);
  // After the guard a later pick compliments (those that do), and the first voice does
  // not come again.
  engine().advance(0.1);
  pick(3);
  engine().advance(0.6);
  EXPECT_EQ(heardAny(c.compliments), c.compliments.empty() ? 0 : 1);
  EXPECT_EQ(heard(c.voice), 1);
}

const std::vector<std::string> kLensLines = {"SO GOOD .mp3", "THAT'S TERRIFIC .mp3",
                                             "SPLENDED.mp3", "AWESOME .mp3",
                                             "ROCKING .mp3", "LOOKS GOOD ON ME.mp3"};
const std::vector<std::string> kBindiLines = {"SO SWEET .mp3", "NICE DESIGN .mp3",
                                              "VERY STYLISH .mp3"};

INSTANTIATE_TEST_SUITE_P(
    Categories, FirstVoiceRules,
    ::testing::Values(FirstVoice{.name = "Lens",
                                 .page = 0,
                                 .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                                 .first = 2,
                                 .voice = "WOW I LOVE THE LENCES .mp3",
                                 .guard = 4.0,
                                 .compliments = kLensLines},
                      FirstVoice{.name = "LashBrush",
                                 .page = 2,
                                 .panelPicture = "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_1_%d.png",
                                 .first = 2,
                                 .voice = "I LOVE THE EYE LINER .mp3",
                                 .guard = 4.0,
                                 .compliments = {"NICE .mp3", "FABULOUS .mp3"}},
                      FirstVoice{.name = "EyeShadow",
                                 .page = 3,
                                 .panelPicture = "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png",
                                 .first = 1,
                                 .voice = "LOVELY SHADE .mp3",
                                 .guard = 2.0,
                                 .compliments = {}},
                      FirstVoice{.name = "FirstBlushBox",
                                 .page = 7,
                                 .panelPicture = "Phase2_CHAR_BLUSH_SET1_OnPanel_Box_%d.png",
                                 .first = 1,
                                 .voice = "I LOVE THE MAKE UP .mp3",
                                 .guard = 2.0,
                                 .compliments = {}},
                      FirstVoice{.name = "SecondBlushBox",
                                 .page = 8,
                                 .panelPicture = "Phase2_CHAR_BLUSH_SET2_OnPanel_Box_%d.png",
                                 .first = 1,
                                 .voice = "I LOVE THE MAKE UP .mp3",
                                 .guard = 2.0,
                                 .compliments = {}},
                      FirstVoice{.name = "Necklace",
                                 .page = 13,
                                 .panelPicture = "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png",
                                 .first = 1,
                                 .voice = "LOVELY NECKLESS AND EAR RINGS .mp3",
                                 .guard = 2.0,
                                 .compliments = {}},
                      FirstVoice{.name = "Bindi",
                                 .page = 16,
                                 .panelPicture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
                                 .first = 1,
                                 .voice = "THAT'S A CUTE BINDI.mp3",
                                 .guard = 2.0,
                                 .compliments = kBindiLines}),
    [](const ::testing::TestParamInfo<FirstVoice>& p) { return std::string(p.param.name); });

// --- Compliment lines by category -------------------------------------------------------

struct Compliment {
  const char* name;
  int page;
  const char* panelPicture;  // %d: `first`, then the next
  int first;
  bool firstVoice;  // the first pick speaks its own line (then 4 s or 2 s guard)
  double firstGuard;
  uint32_t draw;  // the random value the compliment draws
  const char* line;
};

void PrintTo(const Compliment& c, std::ostream* os) {
  *os << c.name;
}

class ComplimentRules : public MakeUpRules, public ::testing::WithParamInterface<Compliment> {};

TEST_P(ComplimentRules, TheDrawPicksTheCategorysLine) {
  const Compliment& c = GetParam();
  toPage(c.page);
  if (c.firstVoice) tapPanel(numbered(c.panelPicture, c.first), c.firstGuard + 0.1);
  // Every draw from now on gives the same value, whoever draws it.
  zr::rng().feed(std::vector<uint32_t>(2000, c.draw));
  const int before = heard(c.line);
  tapPanel(numbered(c.panelPicture, c.first + (c.firstVoice ? 1 : 0)), 0.6);
  EXPECT_EQ(heard(c.line), before + 1) << c.line;
}

// Written out: the random value each row feeds and the line it must give.
INSTANTIATE_TEST_SUITE_P(
    Lines, ComplimentRules,
    ::testing::Values(
        // Lenses: the value modulo 6.
        Compliment{.name = "Lens0",
                   .page = 0,
                   .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 600,
                   .line = "SO GOOD .mp3"},
        Compliment{.name = "Lens1",
                   .page = 0,
                   .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 601,
                   .line = "THAT'S TERRIFIC .mp3"},
        Compliment{.name = "Lens2",
                   .page = 0,
                   .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 602,
                   .line = "SPLENDED.mp3"},
        Compliment{.name = "Lens3",
                   .page = 0,
                   .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 603,
                   .line = "AWESOME .mp3"},
        Compliment{.name = "Lens4",
                   .page = 0,
                   .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 604,
                   .line = "ROCKING .mp3"},
        Compliment{.name = "Lens5",
                   .page = 0,
                   .panelPicture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 605,
                   .line = "LOOKS GOOD ON ME.mp3"},
        // Lashes: the lowest bit.
        Compliment{.name = "LashOdd",
                   .page = 2,
                   .panelPicture = "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_1_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 7,
                   .line = "NICE .mp3"},
        Compliment{.name = "LashEven",
                   .page = 2,
                   .panelPicture = "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_1_%d.png",
                   .first = 2,
                   .firstVoice = true,
                   .firstGuard = 4.0,
                   .draw = 6,
                   .line = "FABULOUS .mp3"},
        // Lipstick: the value modulo 3, at once on every pick.
        Compliment{.name = "Lipstick0",
                   .page = 5,
                   .panelPicture = "Phase2_CHAR_Lips_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 300,
                   .line = "GREAT COLOR .mp3"},
        Compliment{.name = "Lipstick1",
                   .page = 5,
                   .panelPicture = "Phase2_CHAR_Lips_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 301,
                   .line = "WONDERFUL .mp3"},
        Compliment{.name = "Lipstick2",
                   .page = 5,
                   .panelPicture = "Phase2_CHAR_Lips_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 302,
                   .line = "AMAZING .mp3"},
        // Nose rings: modulo 6, every pick.
        Compliment{.name = "NoseRing0",
                   .page = 9,
                   .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 60,
                   .line = "NICE SHADE .mp3"},
        Compliment{.name = "NoseRing1",
                   .page = 9,
                   .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 61,
                   .line = "TERRIFIC .mp3"},
        Compliment{.name = "NoseRing2",
                   .page = 9,
                   .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 62,
                   .line = "VERY CUTE .mp3"},
        Compliment{.name = "NoseRing3",
                   .page = 9,
                   .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 63,
                   .line = "STYLISH .mp3"},
        Compliment{.name = "NoseRing4",
                   .page = 9,
                   .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 64,
                   .line = "FUNKY .mp3"},
        Compliment{.name = "NoseRing5",
                   .page = 9,
                   .panelPicture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 65,
                   .line = "SUPER COOL .mp3"},
        // Hair pieces: the value AND 3.
        Compliment{.name = "Hair0",
                   .page = 11,
                   .panelPicture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 12,
                   .line = "SMART HAIR STYLE .mp3"},
        Compliment{.name = "Hair1",
                   .page = 11,
                   .panelPicture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 13,
                   .line = "GORGEOUS .mp3"},
        Compliment{.name = "Hair2",
                   .page = 11,
                   .panelPicture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 14,
                   .line = "SO STYLISH .mp3"},
        Compliment{.name = "Hair3",
                   .page = 11,
                   .panelPicture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
                   .first = 1,
                   .firstVoice = false,
                   .firstGuard = 0,
                   .draw = 15,
                   .line = "FANTASTIC .mp3"},
        // Bindis: modulo 3, from the second pick.
        Compliment{.name = "Bindi0",
                   .page = 16,
                   .panelPicture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = true,
                   .firstGuard = 2.0,
                   .draw = 30,
                   .line = "SO SWEET .mp3"},
        Compliment{.name = "Bindi1",
                   .page = 16,
                   .panelPicture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = true,
                   .firstGuard = 2.0,
                   .draw = 31,
                   .line = "NICE DESIGN .mp3"},
        Compliment{.name = "Bindi2",
                   .page = 16,
                   .panelPicture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
                   .first = 1,
                   .firstVoice = true,
                   .firstGuard = 2.0,
                   .draw = 32,
                   .line = "VERY STYLISH .mp3"}),
    [](const ::testing::TestParamInfo<Compliment>& p) { return std::string(p.param.name); });

// --- The face at set-up ----------------------------------------------------------------

struct FacePart {
  const char* picture;
  int z;
  zr::Vec2 at;
  bool shown;
};

// First entry, nothing chosen: every part of the character layer with its picture, z-order,
// place and whether it shows.
TEST_F(MakeUpRules, TheFaceIsBuiltFromItsTable) {
  const FacePart parts[] = {
      {.picture = "Phase2_CHAR_Character_Face.png", .z = 0, .at = {384, 639}, .shown = false},
      {.picture = "Phase2_CHAR_Character_FaceEye.png", .z = 0, .at = {389, 644}, .shown = false},
      {.picture = "Phase2_CHAR_BLUSH_SET1_OnChar_1.png", .z = 0, .at = {385, 533}, .shown = false},
      {.picture = "Phase2_CHAR_EYE-SHADOW_OnChar_1.png", .z = 0, .at = {383, 652}, .shown = false},
      {.picture = "Phase2_CHAR_LEFT_Eye_Back.png", .z = 1, .at = {296, 629}, .shown = true},
      {.picture = "Phase2_CHAR_RIGHT_Eye_Back.png", .z = 1, .at = {482, 635}, .shown = true},
      {.picture = "Phase2_CHAR_EYE-LENCE_OnChar_1.png", .z = 3, .at = {296, 629}, .shown = true},
      {.picture = "Phase2_CHAR_EYE-LENCE_OnChar_1.png", .z = 3, .at = {478, 629}, .shown = true},
      {.picture = "Phase2_CHAR_Character_Back.png", .z = 4, .at = {383, 443}, .shown = true},
      {.picture = "Phase2_CHAR_BLUSH_SET1_OnChar_1.png", .z = 5, .at = {385, 533}, .shown = true},
      {.picture = "Phase2_CHAR_EYE-SHADOW_OnChar_1.png", .z = 7, .at = {383, 652}, .shown = true},
      {.picture = "Phase2_CHAR_Closed_Eyes.png", .z = 9, .at = {385, 640}, .shown = false},
      {.picture = "Phase2_CHAR_EYE-LASH_OnChar_1_1.png", .z = 11, .at = {384, 644}, .shown = true},
      {.picture = "Phase2_CHAR_Eyebrow.png", .z = 12, .at = {386, 686}, .shown = true},
      {.picture = "Phase2_CHAR_Necklace_OnChar_Necklace_1.png",
       .z = 13,
       .at = {385, 279},
       .shown = false},
      {.picture = "Phase2_CHAR_BINDO_OnCHAR_1.png", .z = 14, .at = {386, 706}, .shown = false},
      {.picture = "Phase2_CHAR_Hair_OnChar_HairDefault.png",
       .z = 15,
       .at = {389, 488},
       .shown = true},
      {.picture = "Phase2_CHAR_NoseRing_OnChar_1.png", .z = 16, .at = {427, 549}, .shown = false},
      {.picture = "Phase2_CHAR_Necklace_OnChar_Earings_1.png",
       .z = 17,
       .at = {387, 489},
       .shown = false},
      {.picture = "Phase2_CHAR_Lips_OnCharDefaultpng.png",
       .z = 18,
       .at = {387, 487},
       .shown = true},
  };
  zr::Sprite* brows = any("Phase2_CHAR_Eyebrow.png");
  ASSERT_NE(brows, nullptr);
  zr::Node* character = brows->getParent();
  for (const FacePart& part : parts) {
    SCOPED_TRACE(std::string(part.picture) + " z " + std::to_string(part.z));
    zr::Sprite* found = nullptr;
    for (zr::Sprite* s : engine().findByPicture(part.picture))
      if (s->getParent() == character && s->getLocalZOrder() == part.z &&
          s->getPosition() == part.at)
        found = s;
    ASSERT_NE(found, nullptr) << "no such part at (" << part.at.x << ", " << part.at.y << ")";
    EXPECT_EQ(found->isVisible() && found->getScaleX() != 0, part.shown);
  }
  EXPECT_EQ(character->getLocalZOrder(), 2);
}

// --- Painting a region to its end ---------------------------------------------------------

struct Region {
  const char* name;
  int page;
  const char* panelPicture;        // item 1 is picked
  zr::Vec2 stampOffset;            // from the finger, in the layer's space
  float left, right, bottom, top;  // the stamp sweeps this rectangle
  std::vector<zr::Vec2> sparkles;  // where the particles burst when it is done
  const char* voice;               // null: none
  const char* cutOff;  // the voice the region's voice stops (one voice at a time), or null
};

void PrintTo(const Region& c, std::ostream* os) {
  *os << c.name;
}

class PaintedRegions : public MakeUpRules, public ::testing::WithParamInterface<Region> {
 protected:
  // The screen point of a point of the make-up layer (squeezed to 0.8 about the centre).
  static zr::Vec2 onScreen(zr::Vec2 p) { return {p.x, 0.8f * (p.y - 512) + 512}; }
};

TEST_P(PaintedRegions, ARegionPaintedOverBurstsItsParticles) {
  const Region& c = GetParam();
  toPage(c.page);
  zr::Sprite* item = any(numbered(c.panelPicture, 1));
  ASSERT_NE(item, nullptr);
  const int chimes = heard("particleSound.mp3");
  engine().touchDown(engine().centreOf(item));
  engine().advanceFrames(1);
  std::vector<std::vector<zr::Vec2>> seen;
  bool forward = true;
  for (float y = c.bottom; y <= c.top; y += 6) {
    for (float x = forward ? c.left : c.right; forward ? x <= c.right : x >= c.left;
         x += forward ? 5.0f : -5.0f) {
      engine().touchMove(onScreen(zr::Vec2(x, y) - c.stampOffset));
      engine().advanceFrames(1);
      const auto now = emitting();
      if (!now.empty()) seen.push_back(now);
    }
    forward = !forward;
  }
  engine().touchUp(onScreen(zr::Vec2(c.right, c.top) - c.stampOffset));
  engine().advance(0.5);
  EXPECT_EQ(heard("particleSound.mp3"), chimes + static_cast<int>(c.sparkles.size()));
  for (zr::Vec2 p : c.sparkles) {
    bool burst = false;
    for (const auto& places : seen) burst = burst || contains(places, p);
    EXPECT_TRUE(burst) << "no burst at (" << p.x << ", " << p.y << ")";
  }
  if (c.voice) {
    EXPECT_EQ(heard(c.voice), 1) << c.voice;
  }
  if (c.cutOff) {
    const auto stopped = engine().audio().effectsStopped();
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), c.cutOff), stopped.end()) << c.cutOff;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, PaintedRegions,
    ::testing::Values(Region{.name = "Lipstick",
                             .page = 5,
                             .panelPicture = "Phase2_CHAR_Lips_OnPanel_%d.png",
                             .stampOffset = {0, 165},
                             .left = 322,
                             .right = 452,
                             .bottom = 465,
                             .top = 510,
                             .sparkles = {{391, 483}},
                             .voice = nullptr},
                      Region{.name = "FirstBlushBox",
                             .page = 7,
                             .panelPicture = "Phase2_CHAR_BLUSH_SET1_OnPanel_Box_%d.png",
                             .stampOffset = {-65, 100},
                             .left = 200,
                             .right = 575,
                             .bottom = 440,
                             .top = 620,
                             .sparkles = {{295, 531}, {482, 531}},
                             .voice = "LOVELY BLUSHER .mp3"},
                      Region{.name = "EyeShadow",
                             .page = 3,
                             .panelPicture = "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png",
                             .stampOffset = {-40, 155},
                             .left = 200,
                             .right = 580,
                             .bottom = 590,
                             .top = 710,
                             .sparkles = {{293, 628}, {478, 628}},
                             .voice = nullptr}),
    [](const ::testing::TestParamInfo<Region>& p) { return std::string(p.param.name); });

// --- The panel's layout ------------------------------------------------------------------

struct PanelRow {
  const char* name;
  const char* picture;  // %d: the item's number
  int firstNumber, count;
  zr::Vec2 first;
  float step;
  float breakGap;  // item 6 (and 11) follow the one before by this instead of the step
};

TEST_F(MakeUpRules, EachCategoryLaysItsItemsOutInOneRow) {
  const PanelRow rows[] = {
      {.name = "lenses",
       .picture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
       .firstNumber = 2,
       .count = 9,
       .first = {116, 85},
       .step = 130,
       .breakGap = 245},
      {.name = "lash bottles",
       .picture = "Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png",
       .firstNumber = 1,
       .count = 4,
       .first = {85, 108},
       .step = 75,
       .breakGap = 0},
      {.name = "lash brushes",
       .picture = "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_1_%d.png",
       .firstNumber = 1,
       .count = 4,
       .first = {430, 108},
       .step = 70,
       .breakGap = 0},
      {.name = "eye shadow",
       .picture = "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png",
       .firstNumber = 1,
       .count = 10,
       .first = {130, 95},
       .step = 130,
       .breakGap = 195},
      {.name = "lipstick",
       .picture = "Phase2_CHAR_Lips_OnPanel_%d.png",
       .firstNumber = 1,
       .count = 10,
       .first = {125, 150},
       .step = 130,
       .breakGap = 180},
      {.name = "first blush box",
       .picture = "Phase2_CHAR_BLUSH_SET1_OnPanel_Box_%d.png",
       .firstNumber = 1,
       .count = 5,
       .first = {120, 95},
       .step = 128,
       .breakGap = 0},
      {.name = "second blush box",
       .picture = "Phase2_CHAR_BLUSH_SET2_OnPanel_Box_%d.png",
       .firstNumber = 1,
       .count = 5,
       .first = {120, 95},
       .step = 128,
       .breakGap = 0},
      {.name = "nose rings",
       .picture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
       .firstNumber = 1,
       .count = 10,
       .first = {115, 85},
       .step = 130,
       .breakGap = 180},
      {.name = "hair pieces",
       .picture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
       .firstNumber = 1,
       .count = 10,
       .first = {115, 130},
       .step = 130,
       .breakGap = 220},
      {.name = "necklaces",
       .picture = "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png",
       .firstNumber = 1,
       .count = 15,
       .first = {120, 105},
       .step = 130,
       .breakGap = 220},
      {.name = "bindis",
       .picture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
       .firstNumber = 1,
       .count = 10,
       .first = {115, 80},
       .step = 130,
       .breakGap = 220},
  };
  for (const PanelRow& r : rows) {
    SCOPED_TRACE(r.name);
    float x = r.first.x;
    for (int i = 1; i <= r.count; ++i) {
      if (i > 1) x += (i == 6 || i == 11) && r.breakGap ? r.breakGap : r.step;
      zr::Sprite* item = any(numbered(r.picture, r.firstNumber + i - 1));
      ASSERT_NE(item, nullptr) << i;
      EXPECT_EQ(item->getPosition(), zr::Vec2(x, r.first.y)) << "item " << i;
    }
  }
  zr::Sprite* strip = any("panel_new.png");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->getPosition(), zr::Vec2(384, -30));
  EXPECT_FLOAT_EQ(strip->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(strip->getScaleY(), 1.6f);
  zr::Sprite* right = any("Phase2_Panel_Arrow_Right_Arrow.png");
  zr::Sprite* left = any("Phase2_Panel_Arrow_Left_Arrow.png");
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->getPosition(), zr::Vec2(735, 100));
  EXPECT_EQ(left->getPosition(), zr::Vec2(37, 100));
  EXPECT_EQ(right->getLocalZOrder(), 10);
  EXPECT_EQ(left->getOpacity(), 150);
  EXPECT_EQ(strip->getParent()->getLocalZOrder(), 3);
}

// The necklace's first line holds compliments off for 2.0 s: hair pieces, on the page
// before, compliment after every pick once nothing holds them off.
TEST_F(MakeUpRules, TheNecklaceLineHoldsComplimentsOffForTwoSeconds) {
  const std::vector<std::string> hairLines = {"SMART HAIR STYLE .mp3", "GORGEOUS .mp3",
                                              "SO STYLISH .mp3", "FANTASTIC .mp3"};
  toPage(13);
  tapPanel("Phase2_CHAR_Necklace_OnPanel_Necklace_1.png", 0.0);
  const double start = engine().now();
  ASSERT_EQ(heard("LOVELY NECKLESS AND EAR RINGS .mp3"), 1);
  zr::Sprite* left = any("Phase2_Panel_Arrow_Left_Arrow.png");
  ASSERT_NE(left, nullptr);
  engine().tap(left);
  engine().advance(start + 0.9 - engine().now());        // on the hair pieces' last page
  tapPanel("Phase2_CHAR_Hair_OnPanel_Hair_6.png", 0.6);  // compliments at 1.4 s: held off
  EXPECT_EQ(heardAny(hairLines), 0);
  engine().advance(start + 2.0 - engine().now());
  tapPanel("Phase2_CHAR_Hair_OnPanel_Hair_7.png", 0.6);  // at 2.5 s
  EXPECT_EQ(heardAny(hairLines), 1);
}

// --- The idle bounce ------------------------------------------------------------------------

// Every second one item of the page in view bounces: the draw picks it among the page's
// candidates (modulo 5, or the value AND 3 where the page has four), and it shrinks to its
// factor and back. The draw 7 gives 2 modulo 5 but 3 with the mask.
struct Bounce {
  int page;
  const char* picture;  // %d: the item's number
  const char* child;    // the bouncing child of the item, or null: the item itself
  std::vector<int> candidates;
  int chosen;
  float factor;
};

TEST_F(MakeUpRules, EveryPageBouncesTheDrawnItem) {
  const Bounce rows[] = {
      {.page = 0,
       .picture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {2, 3, 4, 5, 6},
       .chosen = 4,
       .factor = 0.8f},
      {.page = 1,
       .picture = "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {7, 8, 9, 10},
       .chosen = 10,
       .factor = 0.8f},
      {.page = 2,
       .picture = "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_1_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4},
       .chosen = 4,
       .factor = 0.9f},
      {.page = 3,
       .picture = "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png",
       .child = "Phase2_CHAR_EYE-SHADOW_OnPanel_Brush.png",
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.8f},
      {.page = 4,
       .picture = "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png",
       .child = "Phase2_CHAR_EYE-SHADOW_OnPanel_Brush.png",
       .candidates = {6, 7, 8, 9, 10},
       .chosen = 8,
       .factor = 0.8f},
      {.page = 5,
       .picture = "Phase2_CHAR_Lips_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.9f},
      {.page = 6,
       .picture = "Phase2_CHAR_Lips_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {6, 7, 8, 9, 10},
       .chosen = 8,
       .factor = 0.9f},
      {.page = 7,
       .picture = "Phase2_CHAR_BLUSH_SET1_OnPanel_Brush_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.8f},
      {.page = 8,
       .picture = "Phase2_CHAR_BLUSH_SET2_OnPanel_Brush_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.8f},
      {.page = 9,
       .picture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.8f},
      {.page = 10,
       .picture = "Phase2_CHAR_NoseRing_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {6, 7, 8, 9, 10},
       .chosen = 8,
       .factor = 0.8f},
      {.page = 11,
       .picture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.9f},
      {.page = 12,
       .picture = "Phase2_CHAR_Hair_OnPanel_Hair_%d.png",
       .child = nullptr,
       .candidates = {6, 7, 8, 9, 10},
       .chosen = 8,
       .factor = 0.9f},
      {.page = 13,
       .picture = "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.8f},
      {.page = 14,
       .picture = "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png",
       .child = nullptr,
       .candidates = {6, 7, 8, 9, 10},
       .chosen = 8,
       .factor = 0.8f},
      {.page = 15,
       .picture = "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png",
       .child = nullptr,
       .candidates = {11, 12, 13, 14, 15},
       .chosen = 13,
       .factor = 0.8f},
      {.page = 16,
       .picture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {1, 2, 3, 4, 5},
       .chosen = 3,
       .factor = 0.8f},
      {.page = 17,
       .picture = "Phase2_CHAR_BINDO_OnPanel_%d.png",
       .child = nullptr,
       .candidates = {6, 7, 8, 9, 10},
       .chosen = 8,
       .factor = 0.8f},
  };
  auto bouncer = [&](const Bounce& b, int n) -> zr::Node* {
    zr::Sprite* item = any(numbered(b.picture, n));
    if (!item || !b.child) return item;
    for (zr::Node* c : item->getChildren())
      if (auto* s = dynamic_cast<zr::Sprite*>(c); s && s->getPictureName() == b.child) return s;
    return nullptr;
  };
  for (const Bounce& b : rows) {
    SCOPED_TRACE("page " + std::to_string(b.page));
    if (b.page > 0) {
      nextPage();  // 0.85 s; the next bounce comes 1 s after the arrow tap
      ++page_;
    }
    zr::rng().seed(1);
    zr::rng().feed(std::vector<uint32_t>(500, 7));
    std::vector<float> lowest(b.candidates.size(), 10.0f);
    for (int frame = 0; frame < 70; ++frame) {
      engine().advanceFrames(1);
      for (size_t i = 0; i < b.candidates.size(); ++i) {
        zr::Node* n = bouncer(b, b.candidates[i]);
        ASSERT_NE(n, nullptr) << b.candidates[i];
        lowest[i] = std::min(lowest[i], n->getScaleX());
      }
    }
    for (size_t i = 0; i < b.candidates.size(); ++i) {
      if (b.candidates[i] == b.chosen) {
        EXPECT_NEAR(lowest[i], b.factor, 0.02f) << "item " << b.candidates[i];
      } else {
        EXPECT_GT(lowest[i], 0.99f) << "item " << b.candidates[i] << " bounced";
      }
    }
  }
}

// A compliment holds the next one off for 4.0 s: nose rings compliment half a second
// after every pick, when nothing holds them off.
TEST_F(MakeUpRules, AComplimentHoldsTheNextOffForFourSeconds) {
  const std::vector<std::string> lines = {"NICE SHADE .mp3", "TERRIFIC .mp3", "VERY CUTE .mp3",
                                          "STYLISH .mp3",    "FUNKY .mp3",    "SUPER COOL .mp3"};
  toPage(9);
  const double start = engine().now();
  auto pickAt = [&](double at, int ring) {
    engine().advance(start + at - engine().now());
    tapPanel(numbered("Phase2_CHAR_NoseRing_OnPanel_%d.png", ring), 0.0);
  };
  pickAt(0.0, 1);  // compliments at 0.5 s, holding them off until 4.5 s
  engine().advance(0.6);
  ASSERT_EQ(heardAny(lines), 1);
  pickAt(3.3, 2);  // its compliment would come at 3.8 s
  engine().advance(0.6);
  EXPECT_EQ(heardAny(lines), 1);
  pickAt(4.2, 3);  // at 4.7 s
  engine().advance(0.6);
  EXPECT_EQ(heardAny(lines), 2);
}

// --- The eyes follow the finger ---------------------------------------------------------

TEST_F(MakeUpRules, TheLensesFollowTheFingerAboveThePanelByANinthOfAHundredth) {
  auto lenses = [&] {
    std::vector<zr::Sprite*> l;
    for (zr::Sprite* s : engine().findByPicture("Phase2_CHAR_EYE-LENCE_OnChar_1.png"))
      if (zr::Harness::isShown(s)) l.push_back(s);
    std::sort(l.begin(), l.end(),
              [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
    return l;
  };
  ASSERT_EQ(lenses().size(), 2u);
  // A drag over the face: the touch in the layer's space is the screen point with the
  // layer's vertical 0.8 scale about the screen centre undone.
  const zr::Vec2 screen(600, 700);
  const zr::Vec2 touch(600, (700 - 512) / 0.8f + 512);
  engine().touchDown({560, 700});
  engine().touchMove(screen);
  engine().advanceFrames(1);
  const zr::Vec2 homes[2] = {{296, 629}, {478, 629}};
  for (int i = 0; i < 2; ++i) {
    const zr::Vec2 want = homes[i] + (touch - homes[i]) * 0.009f;
    EXPECT_NEAR(lenses()[i]->getPositionX(), want.x, 0.01f) << i;
    EXPECT_NEAR(lenses()[i]->getPositionY(), want.y, 0.01f) << i;
  }
  engine().touchUp(screen);
  engine().advanceFrames(1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(lenses()[i]->getPosition(), homes[i]);
  // At the panel's height (design y 180 and below) they stay at rest; just above it
  // they follow.
  struct Height {
    float layerY;
    bool follows;
  };
  for (const Height h :
       {Height{.layerY = 175, .follows = false}, Height{.layerY = 179.5f, .follows = false},
        Height{.layerY = 185, .follows = true}, Height{.layerY = 60, .follows = false}}) {
    const zr::Vec2 at(620, 0.8f * (h.layerY - 512) + 512);
    engine().touchDown({600, at.y});
    engine().touchMove(at);
    engine().advanceFrames(1);
    EXPECT_EQ(lenses()[0]->getPosition() != homes[0], h.follows) << "at layer y " << h.layerY;
    engine().touchUp(at);
    engine().advanceFrames(1);
  }
}

}  // namespace
