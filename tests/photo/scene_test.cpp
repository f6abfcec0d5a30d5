// The photo scene: the girl put together from the game state, dragging her within her
// box, and her eyes.
#include <functional>

#include "dressup/wardrobe.h"
#include "tests/photo/photo_test.h"

namespace {

// One row of the table: a state to set up and what the scene must then show. The state is a
// function so that the game's globals are written when the test runs, not when the table is built.
struct GirlCase {
  const char* name;
  std::function<void()> state;
  std::string dress, shoes;
  bool braceletShown, bagShown;
  bool hairShown;
  // Compared only when hairShown is true, so rows without hair leave it empty.
  std::string hair;
  // Rotation of the hair, its vertical scale and the height of the face layer; these are checked
  // even when the hair is hidden.
  float hairTurn, hairScale, faceY;
};

class GirlTest : public PhotoTest, public ::testing::WithParamInterface<GirlCase> {};

TEST_P(GirlTest, TheGameStateDressesTheGirl) {
  const GirlCase& gc = GetParam();
  // Must come before open(), so that the scene is built from these values.
  gc.state();
  ASSERT_NE(open(), nullptr);
  const DressedFigure& f = view()->figure();
  EXPECT_EQ(f.dress->getPictureName(), gc.dress);
  EXPECT_EQ(f.shoes->getPictureName(), gc.shoes);
  EXPECT_EQ(f.bracelet->isVisible(), gc.braceletShown);
  EXPECT_EQ(f.bag->isVisible(), gc.bagShown);
  EXPECT_EQ(view()->hair()->isVisible(), gc.hairShown);
  if (gc.hairShown) {
    EXPECT_EQ(view()->hair()->getPictureName(), gc.hair);
  }
  EXPECT_FLOAT_EQ(view()->hair()->getRotation(), gc.hairTurn);
  EXPECT_FLOAT_EQ(view()->hair()->getScaleY(), gc.hairScale);
  EXPECT_FLOAT_EQ(view()->face().layer->getPositionY(), gc.faceY);
  // The face and body scales are the same for every row, whatever she wears.
  EXPECT_FLOAT_EQ(view()->face().layer->getScale(), 0.265f);
  EXPECT_FLOAT_EQ(view()->character()->getScaleX(), 1.03f);
  EXPECT_FLOAT_EQ(view()->character()->getScaleY(), 0.9f);
}

// Without hair the values are turn 3, scale 1 and face height 281. Hair 7 changes only the scale,
// to 0.98; hair 2 changes the turn to 2 and the face height to 280. The row names become part of
// the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    States, GirlTest,
    ::testing::Values(GirlCase{"Nothing", [] {}, "Dressop_Use_Dressdef.png",
                               "Dressop_Use_Shoesdef.png", false, false, false, "", 3, 1, 281},
                      GirlCase{"Everything",
                               [] {
                                 // Different numbers for each item, so a dress, shoe or hair
                                 // number used in the wrong place shows up in a picture name.
                                 // Bracelet and bag are checked for visibility only.
                                 wornDress = 2;
                                 wornShoes = 3;
                                 wornBracelet = 4;
                                 wornBag = 5;
                                 wornHair = 7;
                               },
                               "Dressop_Use_Dress2.png", "Dressop_Use_Shoes3.png", true, true, true,
                               "Dressop_Use_Hair7.png", 3, 0.98f, 281},
                      GirlCase{"HairTwoTurnsLessAndLiftsTheFace", [] { wornHair = 2; },
                               "Dressop_Use_Dressdef.png", "Dressop_Use_Shoesdef.png", false, false,
                               true, "Dressop_Use_Hair2.png", 2, 1, 280},
                      // The make-up hair alone does not put a dress-up hair on.
                      GirlCase{"MakeupHairAloneShowsNone", [] { hairNoSet = 4; },
                               "Dressop_Use_Dressdef.png", "Dressop_Use_Shoesdef.png", false, false,
                               false, "", 3, 1, 281}),
    [](const ::testing::TestParamInfo<GirlCase>& p) { return std::string(p.param.name); });

class DragTest : public PhotoTest {
 protected:
  // open() also waits until touches are on; a failed assertion here keeps the test body from
  // running.
  void SetUp() override {
    PhotoTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
};

// The girl's centre follows the finger inside x 150..600 and y 420..650, each axis alone.
TEST_F(DragTest, TheGirlFollowsTheFingerInsideHerBox) {
  // layerAt is the layer's offset, not her centre: finger minus (384, 512), so a finger at (500,
  // 600) gives (116, 88).
  struct Move {
    zr::Vec2 to;
    zr::Vec2 layerAt;
  };
  // The rows build on each other, as an axis outside the box keeps its last value: at (100, 500) x
  // stays 116 from the row before while y becomes 500 - 512 = -12. Reordering them changes the
  // expected positions.
  const Move moves[] = {
      {{500, 600}, {116, 88}},   // inside: both follow
      {{100, 500}, {116, -12}},  // x outside: only y follows
      {{300, 700}, {-84, -12}},  // y outside: only x follows
      {{700, 300}, {-84, -12}},  // both outside: she stays
      {{150, 420}, {-84, -12}},  // the edges are outside
  };
  engine().touchDown({384, 512});
  for (const Move& m : moves) {
    engine().touchMove(m.to);
    EXPECT_EQ(view()->character()->getPosition(), m.layerAt) << m.to.x << ", " << m.to.y;
  }
  // Lifting the finger must leave her where the last accepted move put her.
  engine().touchUp({150, 420});
  EXPECT_EQ(view()->character()->getPosition(), zr::Vec2(-84, -12));
  // Matches the logged text literally, and only after the whole drag, so it does not tell which
  // step wrote it.
  EXPECT_TRUE(engine().logContains("ccp(POSX*150,POSY*420)"));
}

// One finger drags her: a second finger neither moves her nor takes the first one's place,
// and a cancelled touch brings the eyes home as a lift does.
TEST_F(DragTest, ASecondFingerDoesNotDragAndACancelBringsTheEyesHome) {
  const GirlEyes& eyes = view()->face().eyes;
  engine().touchDown({384, 512}, 0);
  engine().touchMove({500, 600}, 0);
  const zr::Vec2 dragged = view()->character()->getPosition();
  const zr::Vec2 looking = eyes.lens[0]->getPosition();
  ASSERT_NE(looking, eyes.home[0]);

  engine().touchDown({200, 450}, 1);
  engine().touchMove({300, 500}, 1);
  EXPECT_EQ(view()->character()->getPosition(), dragged);
  EXPECT_EQ(eyes.lens[0]->getPosition(), looking);
  engine().touchUp({300, 500}, 1);
  EXPECT_EQ(eyes.lens[0]->getPosition(), looking);  // not the followed finger's lift

  engine().touchCancel({500, 600}, 0);
  EXPECT_EQ(eyes.lens[0]->getPosition(), eyes.home[0]);
  EXPECT_EQ(eyes.lens[1]->getPosition(), eyes.home[1]);
  // The hand is empty again: the next finger drags her.
  engine().touchDown({384, 512}, 1);
  engine().touchMove({400, 550}, 1);
  EXPECT_EQ(view()->character()->getPosition(), zr::Vec2(16, 38));
}

TEST_F(DragTest, SetUpLogsTheHairAndStartsTheSceneryMoving) {
  EXPECT_TRUE(engine().logContains(" SetHair : 0"));
  EXPECT_EQ(heard(Camera_View::kStartVoice), 1);
  // The scene has already run for 2.2 s, so the cloud is compared with its place now, not with a
  // fixed starting point.
  const zr::Vec2 cloud = view()->scenery().clouds[0]->getPosition();
  engine().advance(1.0);
  EXPECT_GT(view()->scenery().clouds[0]->getPositionX(), cloud.x);
  EXPECT_GT(view()->scenery().water->numberOfRunningActions(), 0);
}

}  // namespace
