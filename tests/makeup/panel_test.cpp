// The panel: 18 pages over ten categories, the arrows with their dimming and bounce
// guard, and the idle bounce of a random item of the page in view.
#include "engine/base/random.h"
#include "engine/core/layer.h"
#include "tests/makeup/makeup_test.h"

namespace {

class Panel : public MakeUpTest {
 protected:
  void SetUp() override {
    MakeUpTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
};

// Every page from the first to the last and back: the category in view and the x of
// its layer follow the paging table.
TEST_F(Panel, PagesThroughEveryCategoryAndBack) {
  const int tools[makeup::kPageCount] = {1, 1, 2, 3, 3, 4, 4, 5, 6, 7, 7, 8, 8, 9, 9, 9, 10, 10};
  for (int page = 1; page < makeup::kPageCount; ++page) {
    tapArrow(rightArrow());
    ASSERT_EQ(st().page, page);
    EXPECT_EQ(st().toolNo, tools[page]) << "page " << page;
  }
  EXPECT_EQ(panel().category[9]->getPositionX(), -745);
  for (int page = makeup::kPageCount - 2; page >= 0; --page) {
    tapArrow(leftArrow());
    ASSERT_EQ(st().page, page);
    EXPECT_EQ(st().toolNo, tools[page]) << "page " << page;
  }
  EXPECT_EQ(panel().category[0]->getPositionX(), 0);
  EXPECT_EQ(panel().category[1]->getPositionX(), 768);
  EXPECT_EQ(panel().leftArrow->getOpacity(), makeup::kDimmed);
  EXPECT_EQ(heard("Other button.mp3"), 2 * (makeup::kPageCount - 1));
}

TEST_F(Panel, TheEndsDimTheirArrowAndIgnoreIt) {
  // Page 0: the dimmed left arrow does nothing.
  tapArrow(leftArrow());
  EXPECT_EQ(st().page, 0);
  EXPECT_EQ(heard("Other button.mp3"), 0);
  goToPage(16);
  tapArrow(rightArrow());
  EXPECT_EQ(st().page, 17);
  EXPECT_EQ(panel().rightArrow->getOpacity(), makeup::kDimmed);
  EXPECT_EQ(panel().rightArrow->getPictureName(), makeup::kRightArrow);
  tapArrow(rightArrow());
  EXPECT_EQ(st().page, 17);
  // Back one page: the right arrow answers again.
  tapArrow(leftArrow());
  EXPECT_EQ(st().page, 16);
  EXPECT_EQ(panel().rightArrow->getOpacity(), 255);
}

TEST_F(Panel, AnArrowStillBouncingIgnoresATap) {
  engine().tap(rightArrow());
  engine().advance(0.75);  // touches are on again, the bounce runs until 0.8 s
  ASSERT_TRUE(view()->isTouchEnabled());
  engine().tap(rightArrow());
  engine().advanceFrames(2);
  EXPECT_EQ(st().page, 1);
  engine().advance(0.2);
  engine().tap(rightArrow());
  engine().advanceFrames(2);
  EXPECT_EQ(st().page, 2);
}

TEST_F(Panel, AnArrowTapResetsTheCheekCountsButNotTheirMarkers) {
  goToTool(5);
  const auto stroke = cheekStroke(true);
  paintWith(item(5, 0), {stroke.begin(), stroke.begin() + 20});
  const int counted = st().leftBlushCount;
  ASSERT_GT(counted, 0);
  int away = 0;
  for (int k = 0; k < makeup::kCheekMarkers; ++k)
    if (paint().markers[k]->getPosition() == makeup::kMarkerAway) ++away;
  tapArrow(rightArrow());
  EXPECT_EQ(st().leftBlushCount, 0);
  int stillAway = 0;
  for (int k = 0; k < makeup::kCheekMarkers; ++k)
    if (paint().markers[k]->getPosition() == makeup::kMarkerAway) ++stillAway;
  EXPECT_EQ(stillAway, away);
}

struct BounceCase {
  int page;
  uint32_t draw;
  int tool;
  int item;  // the item that bounces (index in its category; lash brushes by number)
};

class IdleBounce : public Panel, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(IdleBounce, PicksItsItemFromTheDraw) {
  const BounceCase c = GetParam();
  goToPage(c.page);
  engine().advance(2.5);  // the bounce after the paging has started and ended
  zr::rng().feed({c.draw});
  zr::Sprite* target = c.tool == 2 ? panel().lashBrushes[c.item] : item(c.tool, c.item);
  for (int frame = 0; frame < 70 && target->numberOfRunningActions() == 0; ++frame)
    engine().advanceFrames(1);
  EXPECT_GT(target->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, IdleBounce,
                         ::testing::Values(BounceCase{0, 7, 1, 2},     // mod 5
                                           BounceCase{1, 6, 1, 7},     // AND 3, lenses 6 to 9
                                           BounceCase{2, 5, 2, 1},     // brushes, AND 3
                                           BounceCase{6, 13, 4, 8},    // second lipstick page
                                           BounceCase{15, 4, 9, 14}),  // third necklace page
                         [](const ::testing::TestParamInfo<BounceCase>& p) {
                           return "Page" + std::to_string(p.param.page);
                         });

}  // namespace
