// The tool strip's paging: the arrows, the ends of the strip, taps while it slides, and
// the reset of unfinished work.
#include "engine/core/menu_item.h"
#include "tests/spa/spa_test.h"

namespace {

class PagingTest : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  // Some foam on the first patch, the finger lifted.
  void halfSoap() {
    engine().touchDown(onStrip(spa::kSoapRest, 0));
    rubAround(onScreen(spa::kFoam[0].position) - zr::Vec2(0, 60), 10);
    lift({384, 300});
    ASSERT_EQ(face().foam[0]->getOpacity(), 50);
  }
  static const std::string& pictureOf(zr::MenuItemImage* arrow) {
    return static_cast<zr::Sprite*>(arrow->getNormalImage())->getPictureName();
  }
  float stripX() { return strip().layer->getPositionX(); }
};

TEST_F(PagingTest, TheDisabledLeftArrowOnPageZeroResetsButKeepsTheFoam) {
  halfSoap();
  ASSERT_EQ(face().mask[0]->getLocalZOrder(), -10);
  engine().clearLog();
  engine().audio().clearCalls();
  tapArrow(kLeftArrow);
  EXPECT_EQ(st().pageIndex, 0);
  EXPECT_EQ(stripX(), 0);
  EXPECT_EQ(heard("Other button.mp3"), 0);
  EXPECT_EQ(strip().leftArrow->getOpacity(), spa::kGreyed);
  // The reset ran: the masks lie under the face at -6 now...
  for (zr::Sprite* mask : face().mask) EXPECT_EQ(mask->getLocalZOrder(), -6);
  // ...but without the right arrow used, the foam and the drops are left alone.
  EXPECT_EQ(face().foam[0]->getOpacity(), 50);
}

TEST_F(PagingTest, TheRightArrowFromPageZeroClearsTheHalfSoapedFace) {
  halfSoap();
  tapArrow(kRightArrow);
  EXPECT_EQ(st().pageIndex, 1);
  EXPECT_EQ(stripX(), -768);
  EXPECT_TRUE(st().rightArrowUsed);
  EXPECT_EQ(face().foam[0]->getOpacity(), 0);
  EXPECT_EQ(pictureOf(strip().rightArrow), "SpaView_Right_Arrow_Selected.png");
  EXPECT_EQ(strip().leftArrow->getOpacity(), 255);
  // Back on page 0 the soap starts again from nothing.
  tapArrow(kLeftArrow);
  EXPECT_EQ(st().pageIndex, 0);
  EXPECT_FALSE(st().rightArrowUsed);
  EXPECT_EQ(pictureOf(strip().leftArrow), "SpaView_Left_Arrow.png");
  EXPECT_EQ(strip().leftArrow->getOpacity(), spa::kGreyed);
  engine().touchDown(onStrip(spa::kSoapRest, 0));
  engine().touchMove(onScreen(spa::kFoam[0].position) - zr::Vec2(0, 60));
  EXPECT_EQ(face().foam[0]->getOpacity(), 5);
  lift({384, 300});
}

TEST_F(PagingTest, ATapWhileTheStripSlidesOnlyUpdatesTheEnds) {
  engine().tap(kRightArrow);
  engine().advance(0.1);
  engine().tap(kRightArrow);  // the strip is still moving
  EXPECT_EQ(st().pageIndex, 1);
  EXPECT_EQ(heard("Other button.mp3"), 1);
  engine().advance(0.6);
  EXPECT_EQ(stripX(), -768);
  EXPECT_EQ(strip().leftArrow->getOpacity(), 255);
  EXPECT_EQ(strip().rightArrow->getOpacity(), 255);
}

TEST_F(PagingTest, TheLastPageGreysTheRightArrow) {
  goToPage(8);
  EXPECT_EQ(stripX(), -768 * 8);
  EXPECT_EQ(strip().rightArrow->getOpacity(), spa::kGreyed);
  EXPECT_EQ(pictureOf(strip().rightArrow), "SpaView_Right_Arrow.png");
  tapArrow(kRightArrow);
  EXPECT_EQ(st().pageIndex, 8);
  EXPECT_EQ(stripX(), -768 * 8);
  EXPECT_EQ(heard("Other button.mp3"), 8);
}

TEST_F(PagingTest, LeavingAPageUndoesAnUnwashedMaskAndPlacedPieces) {
  goToPage(1);
  brushMask(spa::kMaskPots[0], 1);
  ASSERT_EQ(st().stationState[1], 1);
  ASSERT_TRUE(st().maskApplied[0]);
  tapArrow(kRightArrow);
  EXPECT_EQ(st().stationState[1], 0);
  EXPECT_FALSE(st().maskApplied[0]);
  EXPECT_FALSE(st().celebrated[static_cast<int>(SpaEvent::Mask1Applied)]);  // re-armed
  EXPECT_EQ(face().mask[0]->getLocalZOrder(), -6);

  goToPage(5);
  placeCucumber(0);
  ASSERT_TRUE(st().leftCucumberOn);
  const float placedY = face().placedCucumber[0]->getPositionY();
  tapArrow(kRightArrow);
  engine().advance(0.5);  // the slice slides off in 1.0 s
  EXPECT_FALSE(st().leftCucumberOn);
  EXPECT_FLOAT_EQ(face().placedCucumber[0]->getPositionY(), placedY - 1200);
  for (int k = 1; k < 4; ++k) EXPECT_TRUE(strip().cucumber[k]->isVisible()) << k;
}

// Paging slides last round's slices and patches away for a second; a piece put on
// within that second stays where it is put.
TEST_F(PagingTest, APiecePutOnRightAfterPagingStaysOnTheFace) {
  goToPage(4);
  engine().tap(kRightArrow);
  engine().advance(0.55);  // the strip is in place, the old slices still sliding away
  ASSERT_GT(face().placedCucumber[0]->numberOfRunningActions(), 0);
  placeCucumber(0);
  engine().advance(1.0);
  EXPECT_EQ(face().placedCucumber[0]->getPosition(), face().eyeBall[0]->getPosition());
  EXPECT_TRUE(face().placedCucumber[0]->isVisible());

  engine().tap(kLeftArrow);
  engine().advance(0.55);
  ASSERT_EQ(st().pageIndex, 4);
  ASSERT_GT(face().placedPatch[0]->numberOfRunningActions(), 0);
  placePatch(1);
  engine().advance(1.0);
  EXPECT_EQ(face().placedPatch[0]->getPosition(), spa::kPlacedPatches[0].at);
  EXPECT_TRUE(face().placedPatch[0]->isVisible());
}

}  // namespace
