// The photo shoot's rules with their values written out here: the girl put together from the
// game state (which picture, where, turned how far), where the finger may drag her, how far
// her eyes follow it, the scenery's timings (clouds, birds, water), and the photo's
// compliment by the draw's lowest bit. Everything is read from the screen's pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/sprite.h"
#include "photo/camera_view.h"
#include "shell/game_state.h"
#include "tests/shell/game_test.h"

namespace {

class PhotoRules : public GameTest {
 protected:
  void open() {
    whichLevel = Activity::PhotoShoot;
    engine().runScene(Camera_View::scene());
    engine().advanceFrames(1);
    start_ = engine().now();
  }
  // Runs the clock to `seconds` after the scene was set up.
  void at(double seconds) { engine().advance(start_ + seconds - engine().now()); }
  zr::Sprite* shown(const std::string& picture) {
    for (zr::Sprite* s : engine().findByPicture(picture))
      if (zr::Harness::isShown(s) && s->getScaleX() != 0) return s;
    return nullptr;
  }
  std::vector<zr::Sprite*> allShown(const std::string& picture) {
    std::vector<zr::Sprite*> out;
    for (zr::Sprite* s : engine().findByPicture(picture))
      if (zr::Harness::isShown(s) && s->getScaleX() != 0) out.push_back(s);
    return out;
  }
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  double start_ = 0;
};

// --- The girl from the game state -------------------------------------------------------

struct Shown {
  const char* picture;
  zr::Vec2 at;
  float rotation = 0;
  bool placed = true;  // false: where it stands is not checked
};

struct Look {
  const char* name;
  std::function<void()> choose;
  std::vector<Shown> shown;
  std::vector<const char*> hidden;  // nothing shows these pictures
  zr::Vec2 faceLayerAt;
};

void PrintTo(const Look& c, std::ostream* os) {
  *os << c.name;
}

class Looks : public PhotoRules, public ::testing::WithParamInterface<Look> {};

TEST_P(Looks, TheGameStateDressesTheGirl) {
  const Look& c = GetParam();
  c.choose();
  open();
  for (const Shown& s : c.shown) {
    zr::Sprite* sprite = shown(s.picture);
    ASSERT_NE(sprite, nullptr) << s.picture << " does not show";
    if (!s.placed) continue;
    EXPECT_NEAR(sprite->getPositionX(), s.at.x, 0.01f) << s.picture;
    EXPECT_NEAR(sprite->getPositionY(), s.at.y, 0.01f) << s.picture;
    EXPECT_FLOAT_EQ(sprite->getRotation(), s.rotation) << s.picture;
  }
  for (const char* picture : c.hidden) EXPECT_EQ(shown(picture), nullptr) << picture << " shows";
  // The face layer is the parent of the eyebrows.
  zr::Sprite* brows = shown("Phase2_CHAR_Eyebrow.png");
  ASSERT_NE(brows, nullptr);
  EXPECT_EQ(brows->getPosition(), zr::Vec2(386, 686));
  EXPECT_EQ(brows->getParent()->getPosition(), c.faceLayerAt);
  EXPECT_FLOAT_EQ(brows->getParent()->getScaleX(), 0.265f);
}

INSTANTIATE_TEST_SUITE_P(
    States, Looks,
    ::testing::Values(
        Look{.name = "NothingChosen",
             .choose = [] {},
             .shown =
                 {{"Dressup_body1.png", {372, 470}},
                  {"Dressop_Use_Dressdef.png", {384, 407}},
                  {"Dressop_Use_Shoesdef.png", {362, 103}},
                  {"Phase2_CHAR_Hair_OnChar_HairDefault.png", {389, 488}},
                  // The face stands where the make-up's does, (384, 639), not at
                  // (386, 641): half a pixel at the small face's scale.
                  {.picture = "Phase2_CHAR_Character_Face.png", .at = {386, 641}, .placed = false},
                  {"Phase2_CHAR_Lips_OnCharDefaultpng.png", {387, 487}},
                  {"Phase2_CHAR_EYE-LASH_OnChar_1_1.png", {384, 644}},
                  {"Phase2_CHAR_LEFT_Eye_Back.png", {296, 629}},
                  {"Phase2_CHAR_RIGHT_Eye_Back.png", {482, 635}}},
             .hidden = {"Dressop_Use_Breclet1.png", "Dressop_Use_Bag1.png",
                        "Phase2_CHAR_Necklace_OnChar_Necklace_1.png",
                        "Phase2_CHAR_Necklace_OnChar_Earings_1.png",
                        "Phase2_CHAR_BINDO_OnCHAR_1.png", "Phase2_CHAR_NoseRing_OnChar_1.png",
                        "Phase2_CHAR_Closed_Eyes.png", "Phase2_CHAR_LEFT_Red_Color.png",
                        "Phase2_CHAR_RIGHT_Red_Color.png", "Dressup_Eyeless.png",
                        "Dressup_shadow.png", "Dressop_Use_Necles1.png", "Dressop_Use_Earing1.png"},
             .faceLayerAt = {-26, 281}},
        Look{.name = "Dressed",
             .choose =
                 [] {
                   wornDress = 3;
                   wornShoes = 2;
                   wornBracelet = 5;
                   wornBag = 4;
                   wornHair = 6;
                 },
             .shown = {{"Dressop_Use_Dress3.png", {384, 407}},
                       {"Dressop_Use_Shoes2.png", {362, 103}},
                       {"Dressop_Use_Breclet5.png", {380, 589}},
                       {"Dressop_Use_Bag4.png", {375, 565}},
                       {"Dressop_Use_Hair6.png", {359, 787}, 3}},
             .hidden = {"Dressop_Use_Dressdef.png", "Dressop_Use_Shoesdef.png",
                        "Phase2_CHAR_Hair_OnChar_HairDefault.png"},
             .faceLayerAt = {-26, 281}},
        Look{.name = "HairTwoTurnsLessAndLiftsTheFace",
             .choose = [] { wornHair = 2; },
             .shown = {{"Dressop_Use_Hair2.png", {359, 787}, 2}},
             .hidden = {"Phase2_CHAR_Hair_OnChar_HairDefault.png"},
             .faceLayerAt = {-26, 280}},
        Look{.name = "HairNine",
             .choose = [] { wornHair = 9; },
             .shown = {{"Dressop_Use_Hair9.png", {359, 787}, 2}},
             .hidden = {},
             .faceLayerAt = {-26, 280}},
        Look{.name = "HairTen",
             .choose = [] { wornHair = 10; },
             .shown = {{"Dressop_Use_Hair10.png", {359, 787}, 3}},
             .hidden = {"Phase2_CHAR_Hair_OnChar_HairDefault.png"},
             .faceLayerAt = {-26, 281}},
        Look{.name = "HairThreeTurnsLessButKeepsTheFace",
             .choose = [] { wornHair = 3; },
             .shown = {{"Dressop_Use_Hair3.png", {359, 787}, 2}},
             .hidden = {},
             .faceLayerAt = {-26, 281}},
        Look{.name = "Jewellery",
             .choose =
                 [] {
                   necklaceNoSet = 4;
                   bindiNoSet = 2;
                   noseEarringNoSet = 6;
                 },
             .shown = {{"Phase2_CHAR_Necklace_OnChar_Necklace_4.png", {385, 279}},
                       {"Phase2_CHAR_Necklace_OnChar_Earings_4.png", {387, 489}},
                       {"Phase2_CHAR_BINDO_OnCHAR_2.png", {386, 706}},
                       {"Phase2_CHAR_NoseRing_OnChar_6.png", {427, 549}}},
             .hidden = {},
             .faceLayerAt = {-26, 281}},
        Look{.name = "LashColourNeedsBottleAndBrush",
             .choose =
                 [] {
                   eyeLashColorBottleNoSet = 3;
                   eyeLashColorBrushNoSet = 2;
                   appliedLashBottle = 3;
                   appliedLashBrush = 2;
                 },
             .shown = {{"Phase2_CHAR_EYE-LASH_OnChar_3_2.png", {384, 644}}},
             .hidden = {"Phase2_CHAR_EYE-LASH_OnChar_1_1.png"},
             .faceLayerAt = {-26, 281}},
        Look{.name = "LashBottleWithBrushOne",
             .choose =
                 [] {
                   eyeLashColorBottleNoSet = 3;
                   eyeLashColorBrushNoSet = 1;
                 },
             .shown = {{"Phase2_CHAR_EYE-LASH_OnChar_1_1.png", {384, 644}}},
             .hidden = {"Phase2_CHAR_EYE-LASH_OnChar_3_1.png"},
             .faceLayerAt = {-26, 281}},
        // The make-up shows brush 3 with the first bottle as a lash of its own.
        Look{.name = "LashBrushWithBottleOne",
             .choose =
                 [] {
                   eyeLashColorBottleNoSet = 1;
                   eyeLashColorBrushNoSet = 3;
                   appliedLashBottle = 1;
                   appliedLashBrush = 3;
                 },
             .shown = {{"Phase2_CHAR_EYE-LASH_OnChar_1_3.png", {384, 644}}},
             .hidden = {"Phase2_CHAR_EYE-LASH_OnChar_1_1.png"},
             .faceLayerAt = {-26, 281}}),
    [](const ::testing::TestParamInfo<Look>& p) { return std::string(p.param.name); });

TEST_F(PhotoRules, TheLongHairPiecesAreDrawnAtNinetyEightHundredths) {
  for (int hair : {5, 6, 7, 8}) {
    restoreInitialGameState();
    myScreenSize = zr::Size{768, 1024};
    wornHair = hair;
    open();
    zr::Sprite* worn = shown("Dressop_Use_Hair" + std::to_string(hair) + ".png");
    ASSERT_NE(worn, nullptr);
    const float want = hair == 5 ? 1.0f : 0.98f;
    EXPECT_FLOAT_EQ(worn->getScaleX(), want) << hair;
    EXPECT_FLOAT_EQ(worn->getScaleY(), want) << hair;
  }
}

TEST_F(PhotoRules, TheLensesAreTheChosenOneTheRightMirrored) {
  eyeBallNoSet = 5;
  open();
  auto lenses = allShown("Phase2_CHAR_EYE-LENCE_OnChar_5.png");
  ASSERT_EQ(lenses.size(), 2u);
  std::sort(lenses.begin(), lenses.end(),
            [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
  EXPECT_EQ(lenses[0]->getPosition(), zr::Vec2(296, 629));
  EXPECT_EQ(lenses[1]->getPosition(), zr::Vec2(478, 629));
  EXPECT_TRUE(lenses[1]->isFlippedX() || lenses[1]->getScaleX() < 0);
  EXPECT_FALSE(lenses[0]->isFlippedX() || lenses[0]->getScaleX() < 0);
}

// --- The finger: dragging her, her eyes ---------------------------------------------------

TEST_F(PhotoRules, TheGirlFollowsTheFingerInsideHerBoxAndHerEyesByNineThousandths) {
  open();
  at(2.3);  // touches on at 2.1 s
  zr::Sprite* brows = shown("Phase2_CHAR_Eyebrow.png");
  ASSERT_NE(brows, nullptr);
  zr::Node* girl = brows->getParent()->getParent();
  EXPECT_EQ(girl->getPosition(), zr::Vec2(0, 0));
  EXPECT_FLOAT_EQ(girl->getScaleX(), 1.03f);
  EXPECT_FLOAT_EQ(girl->getScaleY(), 0.9f);
  struct Move {
    zr::Vec2 finger;
    zr::Vec2 girl;  // her layer's position after the move
  };
  const Move moves[] = {
      {.finger = {300, 500}, .girl = {-84, -12}},  // inside the box: both axes follow
      {.finger = {100, 600}, .girl = {-84, 88}},   // x outside (150, 600): only y
      {.finger = {450, 700}, .girl = {66, 88}},    // y outside (420, 650): only x
      {.finger = {150, 420}, .girl = {66, 88}},    // on the edges: neither
      {.finger = {599, 649}, .girl = {215, 137}},
  };
  engine().touchDown({300, 480});
  for (const Move& m : moves) {
    engine().touchMove(m.finger);
    engine().advanceFrames(1);
    EXPECT_EQ(girl->getPosition(), m.girl) << m.finger.x << ", " << m.finger.y;
  }
  // The lenses: rest + (finger - rest) x 0.009, the finger taken in the scene layer.
  auto lenses = allShown("Phase2_CHAR_EYE-LENCE_OnChar_1.png");
  ASSERT_EQ(lenses.size(), 2u);
  std::sort(lenses.begin(), lenses.end(),
            [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
  const zr::Vec2 homes[2] = {{296, 629}, {478, 629}};
  const zr::Vec2 finger = moves[4].finger;
  for (int i = 0; i < 2; ++i) {
    const zr::Vec2 want = homes[i] + (finger - homes[i]) * 0.009f;
    EXPECT_NEAR(lenses[i]->getPositionX(), want.x, 0.01f) << i;
    EXPECT_NEAR(lenses[i]->getPositionY(), want.y, 0.01f) << i;
  }
  engine().touchUp(finger);
  engine().advanceFrames(1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(lenses[i]->getPosition(), homes[i]);
  // She stays where she was dragged.
  EXPECT_EQ(girl->getPosition(), moves[4].girl);
}

// --- Scenery -----------------------------------------------------------------------------

// One sprite of the scenery by its first picture, starting place and z-order (the first
// made, where several match).
zr::Sprite* sceneryAt(zr::Harness& h, const std::string& picture, zr::Vec2 start, int z) {
  for (zr::Sprite* s : h.findByPicture(picture))
    if (std::abs(s->getPositionX() - start.x) < 0.5f &&
        std::abs(s->getPositionY() - start.y) < 0.5f && s->getLocalZOrder() == z)
      return s;
  return nullptr;
}

struct Flight {
  const char* name;
  const char* picture;
  zr::Vec2 from;
  int z;
  double wait;  // before the move starts
  zr::Vec2 to;
  double seconds;  // the move's length
  zr::Vec2 again;  // where it starts the next crossing
  bool mirrored;
};

void PrintTo(const Flight& c, std::ostream* os) {
  *os << c.name;
}

class Flights : public PhotoRules, public ::testing::WithParamInterface<Flight> {};

TEST_P(Flights, EachCrossesTheSkyOnItsOwnTimeAndStartsAgain) {
  const Flight& c = GetParam();
  open();
  zr::Sprite* s = sceneryAt(engine(), c.picture, c.from, c.z);
  ASSERT_NE(s, nullptr) << c.picture << " at " << c.from.x << ", " << c.from.y;
  EXPECT_EQ(s->getScaleX() < 0, c.mirrored);
  // Still waiting just before the move; halfway at half its time; at the far side at its end.
  at(c.wait - 0.1);
  EXPECT_NEAR(s->getPositionX(), c.from.x, 0.5f);
  at(c.wait + c.seconds / 2);
  EXPECT_NEAR(s->getPositionX(), (c.from.x + c.to.x) / 2, std::abs(c.to.x - c.from.x) * 0.01f);
  EXPECT_NEAR(s->getPositionY(), (c.from.y + c.to.y) / 2, 0.6f);
  at(c.wait + c.seconds - 0.05);
  EXPECT_NEAR(s->getPositionX(), c.to.x, std::abs(c.to.x - c.from.x) * 0.01f);
  // Then it starts again from its other start, after the wait again.
  at(c.wait + c.seconds + c.wait / 2);
  EXPECT_NEAR(s->getPositionX(), c.again.x, 0.5f);
  EXPECT_NEAR(s->getPositionY(), c.again.y, 0.5f);
  EXPECT_TRUE(s->isVisible());
  at(2 * c.wait + c.seconds + c.seconds / 2);
  EXPECT_NEAR(s->getPositionX(), (c.again.x + c.to.x) / 2, std::abs(c.to.x - c.again.x) * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Scenery, Flights,
                         ::testing::Values(Flight{.name = "CloudOne",
                                                  .picture = "CV_cloud_1.png",
                                                  .from = {40, 989},
                                                  .z = 3,
                                                  .wait = 1.0,
                                                  .to = {1050, 989},
                                                  .seconds = 20,
                                                  .again = {-200, 989},
                                                  .mirrored = false},
                                           Flight{.name = "CloudTwo",
                                                  .picture = "CV_cloud_2.png",
                                                  .from = {680, 926},
                                                  .z = 3,
                                                  .wait = 1.5,
                                                  .to = {-200, 926},
                                                  .seconds = 20,
                                                  .again = {1050, 926},
                                                  .mirrored = false},
                                           Flight{.name = "BirdOne",
                                                  .picture = "CV_mapBird1.png",
                                                  .from = {-100, 914},
                                                  .z = 3,
                                                  .wait = 1.0,
                                                  .to = {1050, 914},
                                                  .seconds = 4,
                                                  .again = {-100, 914},
                                                  .mirrored = false},
                                           Flight{.name = "BirdTwo",
                                                  .picture = "CV_mapBird1.png",
                                                  .from = {-100, 914},
                                                  .z = 5,
                                                  .wait = 3.0,
                                                  .to = {1050, 900},
                                                  .seconds = 5,
                                                  .again = {-100, 900},
                                                  .mirrored = false},
                                           Flight{.name = "BirdFour",
                                                  .picture = "CV_mapBird1.png",
                                                  .from = {1050, 914},
                                                  .z = 5,
                                                  .wait = 1.0,
                                                  .to = {-100, 920},
                                                  .seconds = 4,
                                                  .again = {1050, 920},
                                                  .mirrored = true},
                                           Flight{.name = "BirdFive",
                                                  .picture = "CV_mapBird1.png",
                                                  .from = {1050, 914},
                                                  .z = 3,
                                                  .wait = 2.0,
                                                  .to = {-100, 917},
                                                  .seconds = 5,
                                                  .again = {1050, 917},
                                                  .mirrored = true}),
                         [](const ::testing::TestParamInfo<Flight>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(PhotoRules, TwoBirdsFlyRightToLeftMirroredAndThreeLeftToRight) {
  open();
  int mirrored = 0, plain = 0;
  engine().forEachNode([&](zr::Node* n) {
    auto* s = dynamic_cast<zr::Sprite*>(n);
    if (!s || s->getPictureName().rfind("CV_mapBird", 0) != 0) return;
    (s->getScaleX() < 0 ? mirrored : plain)++;
    EXPECT_EQ(s->getPositionX(), s->getScaleX() < 0 ? 1050 : -100);
  });
  EXPECT_EQ(mirrored, 2);
  EXPECT_EQ(plain, 3);
}

struct Frames {
  const char* name;
  const char* pattern;
  int count;
};

void PrintTo(const Frames& c, std::ostream* os) {
  *os << c.name;
}

class Animations : public PhotoRules, public ::testing::WithParamInterface<Frames> {};

TEST_P(Animations, FramesChangeEveryTenthOfASecondInOrderForever) {
  const Frames& c = GetParam();
  open();
  // The sprite that shows the first frame now.
  char first[64];
  std::snprintf(first, sizeof first, c.pattern, 1);
  zr::Sprite* s = engine().findFirstByPicture(first);
  ASSERT_NE(s, nullptr);
  std::vector<std::string> seen;
  for (int step = 0; step < 2 * c.count; ++step) {
    at(0.05 + 0.1 * step);
    seen.push_back(s->getPictureName());
  }
  for (int step = 0; step < 2 * c.count; ++step) {
    char want[64];
    std::snprintf(want, sizeof want, c.pattern, step % c.count + 1);
    EXPECT_EQ(seen[static_cast<size_t>(step)], want) << "at " << 0.05 + 0.1 * step << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenery, Animations,
    ::testing::Values(Frames{.name = "Water", .pattern = "CV_water%d.png", .count = 10},
                      Frames{.name = "BirdWings", .pattern = "CV_mapBird%d.png", .count = 9}),
    [](const ::testing::TestParamInfo<Frames>& p) { return std::string(p.param.name); });

// --- The photo's compliment ---------------------------------------------------------------

TEST_F(PhotoRules, ThePhotosComplimentGoesByTheDrawsLowestBit) {
  open();
  at(2.3);
  zr::Sprite* camera = shown("Setting_Camera.png");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->getPosition(), zr::Vec2(712, 969));
  struct Draw {
    uint32_t value;
    const char* line;
  };
  for (const Draw& d : {Draw{.value = 6, .line = "LOVELY PHOTO GRAPH .mp3"},
                        Draw{.value = 9, .line = "WOW WONDERFUL PICTURE .mp3"}}) {
    zr::rng().seed(1);  // drops what is still fed
    zr::rng().feed(std::vector<uint32_t>(200, d.value));
    const int before = heard(d.line);
    engine().tap(camera);
    engine().advance(2.1);
    EXPECT_EQ(heard(d.line), before + 1) << d.value;
    EXPECT_EQ(heard("camera click.mp3"), d.value == 6 ? 1 : 2);
    zr::Sprite* close = shown("Setting_Close.png");
    ASSERT_NE(close, nullptr);
    engine().tap(close);
    engine().advance(1.1);
  }
}

}  // namespace
