// Entering the make-up puts the stored look back on the face: the choices in the game
// state and the three pictures an earlier visit saved. A saved picture that is missing
// shows the plain region and says so in the log.
#include <functional>

#include "engine/core/layer.h"
#include "tests/makeup/makeup_test.h"

namespace {

constexpr uint32_t kSavedGreen = zr::packArgb(255, 0, 200, 0);

struct EntryCase {
  const char* name;
  std::function<void()> look;            // the game state at entry
  std::vector<const char*> savedFiles;   // saved pictures present (all green)
  std::string lens, lash, hair, lips;    // pictures shown
  int lashBottle, lashBrush;             // the applied pair
  bool necklace, bindi, noseRing;        // shown or hidden
  bool greenFace, greenLids, greenLips;  // a saved picture in the cover or on the face
  int missingLines;                      // log lines for missing saved pictures
};

const char* kLashDefault = "Phase2_CHAR_EYE-LASH_OnChar_1_1.png";
const char* kHairDefault = "Phase2_CHAR_Hair_OnChar_HairDefault.png";
const char* kLipsDefault = "Phase2_CHAR_Lips_OnCharDefaultpng.png";
const char* kLens1 = "Phase2_CHAR_EYE-LENCE_OnChar_1.png";

std::vector<EntryCase> cases() {
  return {
      {"FirstEntry",
       [] {},
       {},
       kLens1,
       kLashDefault,
       kHairDefault,
       kLipsDefault,
       1,
       1,
       false,
       false,
       false,
       false,
       false,
       false,
       0},
      {"BottleOneKeepsTheDefaultLash",
       [] {
         eyeLashColorBottleNoSet = 1;
         eyeLashColorBrushNoSet = 3;
       },
       {},
       kLens1,
       kLashDefault,
       kHairDefault,
       kLipsDefault,
       1,
       1,
       false,
       false,
       false,
       false,
       false,
       false,
       0},
      {"ChosenLashLensHairNoseBindi",
       [] {
         eyeLashColorBottleNoSet = 3;
         eyeLashColorBrushNoSet = 2;
         appliedLashBottle = 3;
         appliedLashBrush = 2;
         eyeBallNoSet = 6;
         hairNoSet = 4;
         noseEarringNoSet = 5;
         bindiNoSet = 8;
       },
       {},
       "Phase2_CHAR_EYE-LENCE_OnChar_6.png",
       "Phase2_CHAR_EYE-LASH_OnChar_3_2.png",
       "Phase2_CHAR_Hair_OnChar_Hair_4.png",
       kLipsDefault,
       3,
       2,
       false,
       true,
       true,
       false,
       false,
       false,
       0},
      {"NecklaceSevenBringsItsEarrings",
       [] { necklaceNoSet = 7; },
       {},
       kLens1,
       kLashDefault,
       kHairDefault,
       kLipsDefault,
       1,
       1,
       true,
       false,
       false,
       false,
       false,
       false,
       0},
      {"SecondBlushBoxAloneUsesTheSavedFace",
       [] { blushSet2No = 2; },
       {"imageBlushSet1.png"},
       kLens1,
       kLashDefault,
       kHairDefault,
       kLipsDefault,
       1,
       1,
       false,
       false,
       false,
       true,
       false,
       false,
       0},
      {"SavedLidsAndLips",
       [] {
         eyeShadowNoSet = 3;
         lipstickNoSet = 2;
       },
       {"imageMackUpEyeShadow.png", "imageMackUpLipstic.png"},
       kLens1,
       kLashDefault,
       kHairDefault,
       "imageMackUpLipstic.png",
       1,
       1,
       false,
       false,
       false,
       false,
       true,
       true,
       0},
      {"MissingSavedPicturesShowThePlainRegions",
       [] {
         blushSet1No = 1;
         eyeShadowNoSet = 3;
         lipstickNoSet = 2;
       },
       {},
       kLens1,
       kLashDefault,
       kHairDefault,
       kLipsDefault,
       1,
       1,
       false,
       false,
       false,
       false,
       false,
       false,
       3},
  };
}

class EntryRestores : public MakeUpTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryRestores, TheStoredLook) {
  const EntryCase& c = GetParam();
  c.look();
  for (const char* file : c.savedFiles) {
    const bool lips = std::string(file) == "imageMackUpLipstic.png";
    const bool lids = std::string(file) == "imageMackUpEyeShadow.png";
    writeSavedPicture(file,
                      lips   ? 130
                      : lids ? 399
                             : 393,
                      lips   ? 45
                      : lids ? 124
                             : 492,
                      kSavedGreen);
  }
  ASSERT_NE(open(), nullptr);

  for (zr::Sprite* lens : face().lens) EXPECT_EQ(lens->getPictureName(), c.lens);
  EXPECT_TRUE(face().lens[1]->isFlippedX());
  EXPECT_EQ(face().eyelash->getPictureName(), c.lash);
  EXPECT_EQ(face().eyelash->getLocalZOrder(), makeup::z::kLash);
  EXPECT_EQ(st().lashBottle, c.lashBottle);
  EXPECT_EQ(st().lashBrush, c.lashBrush);
  EXPECT_EQ(face().hair->getPictureName(), c.hair);
  EXPECT_EQ(face().lips->getPictureName(), c.lips);
  EXPECT_EQ(face().necklace->isVisible(), c.necklace);
  EXPECT_EQ(face().earrings->isVisible(), c.necklace);
  if (c.necklace) {
    EXPECT_EQ(face().necklace->getPictureName(), "Phase2_CHAR_Necklace_OnChar_Necklace_7.png");
    EXPECT_EQ(face().earrings->getPictureName(), "Phase2_CHAR_Necklace_OnChar_Earings_7.png");
  }
  EXPECT_EQ(face().bindi->isVisible(), c.bindi);
  EXPECT_EQ(face().noseRing->isVisible(), c.noseRing);
  // The sources are hidden once drawn into their covers; the face takes its own picture
  // back.
  EXPECT_FALSE(face().face->isVisible());
  EXPECT_FALSE(face().faceEye->isVisible());
  EXPECT_EQ(face().face->getPictureName(), "Phase2_CHAR_Character_Face.png");

  // What each cover holds at the middle of its region.
  auto green = [](uint32_t p) { return zr::greenOf(p) == 200 && zr::redOf(p) == 0; };
  EXPECT_EQ(green(coverAt(paint().blushCover, {385, 639})), c.greenFace);
  EXPECT_EQ(green(coverAt(paint().shadowCover, {389, 700})), c.greenLids);
  EXPECT_EQ(green(coverAt(paint().lipsCover, {387, 488})), c.greenLips);
  // A cover is never empty where its region is: the plain face shows when nothing was saved.
  EXPECT_EQ(zr::alphaOf(coverAt(paint().blushCover, {385, 560})), 255u);
  EXPECT_EQ(zr::alphaOf(coverAt(paint().lipsCover, {387, 488})), 255u);
  EXPECT_EQ(engine().logCount("is missing; showing the plain region"), c.missingLines);
}

INSTANTIATE_TEST_SUITE_P(Looks, EntryRestores, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<EntryCase>& p) {
                           return std::string(p.param.name);
                         });

class MakeUpEntry : public MakeUpTest {};

TEST_F(MakeUpEntry, FrameTimingAndLayers) {
  engine().runScene(Phase2_MakeUpView::scene());
  engine().advanceFrames(1);
  auto* v = screen<Phase2_MakeUpView>();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->isTouchEnabled());
  // A touch in the first second does nothing.
  engine().advance(0.5);
  engine().tap(engine().centreOf(v->panelNodes().items[0][0]));
  EXPECT_EQ(eyeBallNoSet, 1);
  EXPECT_EQ(heard(Phase2_MakeUpView::kStartVoice), 1);
  engine().advance(0.6);
  EXPECT_TRUE(v->isTouchEnabled());
  EXPECT_FALSE(v->isKeypadEnabled());
  engine().advance(1.0);
  EXPECT_TRUE(v->isKeypadEnabled());
  EXPECT_FLOAT_EQ(v->getScaleY(), 0.8f);
  EXPECT_EQ(v->paintNodes().character->getLocalZOrder(), 2);
  EXPECT_EQ(v->panelNodes().layer->getLocalZOrder(), 3);
  EXPECT_EQ(v->state().toolNo, 1);
  EXPECT_EQ(v->state().page, 0);
  EXPECT_EQ(v->panelNodes().leftArrow->getOpacity(), makeup::kDimmed);
  EXPECT_FALSE(isCameraOn);
  screenshot("setup");
}

// The dress-up and the photo shoot show the same face from the builder: the saved
// pictures lie where the covers would be, the painting twins are hidden.
TEST_F(MakeUpEntry, AShownFaceCarriesTheSavedPictures) {
  lipstickNoSet = 3;
  blushSet1No = 2;
  writeSavedPicture("imageMackUpLipstic.png", 130, 45, kSavedGreen);
  writeSavedPicture("imageBlushSet1.png", 393, 492, kSavedGreen);
  necklaceNoSet = 2;
  zr::Layer* holder = zr::Layer::create();
  engine().runScene(zr::Scene::create());
  engine().runningScene()->addChild(holder);
  MadeUpFaceNodes n;
  zr::Node* face = placeMadeUpFace(0.5f, {300, 400}, &n);
  holder->addChild(face);
  engine().advanceFrames(1);
  EXPECT_EQ(n.face->getPictureName(), "imageBlushSet1.png");
  EXPECT_TRUE(n.face->isVisible());
  EXPECT_EQ(n.face->getLocalZOrder(), makeup::z::kBlushCover);
  EXPECT_EQ(n.lips->getPictureName(), "imageMackUpLipstic.png");
  EXPECT_EQ(n.faceEye->getPictureName(), "Phase2_CHAR_Character_FaceEye.png");
  EXPECT_FALSE(n.blush->isVisible());
  EXPECT_FALSE(n.shadow->isVisible());
  EXPECT_FALSE(n.lipsBase->isVisible());
  EXPECT_TRUE(n.necklace->isVisible());
  // The face's centre lands where it was asked for, squeezed as the pictures expect.
  const zr::Vec2 centre = face->convertToWorldSpace(makeup::kSavedFace);
  EXPECT_NEAR(centre.x, 300, 1e-3);
  EXPECT_NEAR(centre.y, 400, 1e-3);
  EXPECT_FLOAT_EQ(face->getScaleY(), 0.4f);
  // A cheek (layer point (300, 520)) shows the saved blush picture.
  const zr::Vec2 cheek = face->convertToWorldSpace({300, 520});
  const uint32_t p = engine().pixelAt(static_cast<int>(cheek.x), static_cast<int>(cheek.y));
  EXPECT_EQ(zr::greenOf(p), 200u);
  EXPECT_EQ(zr::redOf(p), 0u);
}

}  // namespace

namespace {

// The lenses follow a finger above the panel (layer y over 180) and snap back when it
// lifts; over the panel they stay where they are.
TEST_F(MakeUpEntry, LensesFollowTheFingerAboveThePanelOnly) {
  ASSERT_NE(open(), nullptr);
  const zr::Vec2 rest = face().lensRest[0];
  engine().touchDown(onScreen({600, 120}));
  engine().touchMove(onScreen({600, 170}));
  EXPECT_EQ(face().lens[0]->getPosition(), rest);
  engine().touchMove(onScreen({700, 900}));
  const zr::Vec2 moved = face().lens[0]->getPosition();
  EXPECT_NEAR(moved.x, rest.x + (700 - rest.x) * 0.009f, 1e-3);
  EXPECT_NEAR(moved.y, rest.y + (900 - rest.y) * 0.009f, 1e-3);
  engine().touchUp(onScreen({700, 900}));
  EXPECT_EQ(face().lens[0]->getPosition(), rest);
  EXPECT_EQ(face().lens[1]->getPosition(), face().lensRest[1]);
}

}  // namespace
