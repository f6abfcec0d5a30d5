// The wardrobe's controls: entry, category switches, paging with its guards, and which
// taps count.
#include "engine/core/action_interval.h"
#include "tests/dressup/dressup_test.h"

namespace {

using namespace wardrobe;

class WardrobeTest : public DressupTest {
 protected:
  // open() waits 2.3 s, which puts touches on and the hair panel in place before a test taps.
  void SetUp() override {
    DressupTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  uint8_t upOpacity() { return view()->controls().up()->getOpacity(); }
  uint8_t downOpacity() { return view()->controls().down()->getOpacity(); }
};

TEST_F(WardrobeTest, EntryBringsTheButtonsAndTheHairPanelIn) {
  // Starts at 2 because hair is already open and its button stands 30 points out from home, as
  // checked next.
  for (int c = 2; c <= kCategoryCount; ++c)
    EXPECT_EQ(view()->controls().button(c)->getPosition(), kButtonHomes[c - 1]) << c;
  EXPECT_EQ(view()->controls().button(1)->getPosition(), kButtonHomes[0] + zr::Vec2(30, 0));
  EXPECT_EQ(view()->controls().panel(1)->getPosition(), kPanelAtEntry);
  // Panels not yet opened wait at kParked; one that was shown and left goes to kPanelParked, as
  // the switch test checks.
  for (int c = 2; c <= kCategoryCount; ++c)
    EXPECT_EQ(view()->controls().panel(c)->getPosition(), kParked) << c;
  EXPECT_EQ(shownThumbs(kHair), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(upOpacity(), kDisabled);
  EXPECT_EQ(downOpacity(), kEnabled);
}

// Each category's pages, turned down to the last and back up: the thumbnails shown on
// each page, and the arrows enabled exactly where there is a page to go to.
struct PagingCase {
  int category;
  // Indexed by page from 0. Hair's ten thumbnails at three to a page end in a last page with just
  // 10.
  std::vector<std::vector<int>> pages;
};

class WardrobePagingTest : public WardrobeTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(WardrobePagingTest, DownToTheLastPageAndBackUp) {
  const PagingCase& pc = GetParam();
  // Hair is open from entry, and a tap on its button would do nothing.
  if (pc.category != kHair) openCategory(pc.category);
  const int last = static_cast<int>(pc.pages.size()) - 1;
  EXPECT_EQ(shownThumbs(pc.category), pc.pages[0]);
  for (int p = 1; p <= last; ++p) {
    // pageDown waits 2.1 s, past the two-second arrow guard; with a shorter wait the next turn
    // would be ignored.
    pageDown();
    EXPECT_EQ(view()->controls().page(), p);
    EXPECT_EQ(shownThumbs(pc.category), pc.pages[static_cast<size_t>(p)]) << "page " << p;
    EXPECT_EQ(upOpacity(), kEnabled);
    EXPECT_EQ(downOpacity(), p == last ? kDisabled : kEnabled) << "page " << p;
  }
  // The disabled down button does nothing on the last page.
  pageDown();
  EXPECT_EQ(view()->controls().page(), last);
  for (int p = last - 1; p >= 0; --p) {
    pageUp();
    EXPECT_EQ(shownThumbs(pc.category), pc.pages[static_cast<size_t>(p)]) << "page " << p;
    EXPECT_EQ(upOpacity(), p == 0 ? kDisabled : kEnabled) << "page " << p;
    EXPECT_EQ(downOpacity(), kEnabled);
  }
  pageUp();
  EXPECT_EQ(view()->controls().page(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, WardrobePagingTest,
    ::testing::Values(PagingCase{kHair, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}},
                      PagingCase{kShoes, {{1, 2, 3, 4, 5}, {6, 7, 8, 9}}},
                      PagingCase{kBag, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}},
                      PagingCase{kDress, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9}}}),
    [](const ::testing::TestParamInfo<PagingCase>& p) {
      return std::string(category(p.param.category).name);
    });

TEST_F(WardrobeTest, ASecondArrowTapWithinTwoSecondsDoesNothing) {
  engine().tap(downOnScreen());
  engine().advance(1.5);
  // 1.5 s after the first tap, so it is ignored. It must not restart the guard either: the tap at
  // 2.2 s counts, although it comes 0.7 s after this one.
  engine().tap(downOnScreen());
  engine().advance(0.2);
  EXPECT_EQ(view()->controls().page(), 1);
  EXPECT_EQ(shownThumbs(kHair), (std::vector<int>{4, 5, 6}));
  engine().advance(0.5);
  engine().tap(downOnScreen());
  engine().advance(0.1);
  // Read 0.1 s after the tap: the page number changes at once, well before the arrows take another
  // tap.
  EXPECT_EQ(view()->controls().page(), 2);
}

TEST_F(WardrobeTest, ASwitchShowsThePanelOnItsFirstPageAndTheOpenButtonDoesNothing) {
  // Leaves hair on page 1, so that its return to thumbnails 1 to 3 after the switch can be seen.
  pageDown();
  openCategory(kShoes);
  EXPECT_EQ(view()->controls().current(), kShoes);
  EXPECT_EQ(view()->controls().page(), 0);
  EXPECT_EQ(view()->controls().panel(kShoes)->getPosition(), kPanelShown);
  EXPECT_EQ(view()->controls().panel(kHair)->getPosition(), kPanelParked);
  EXPECT_EQ(view()->controls().button(kShoes)->getPosition(), kButtonHomes[4] + zr::Vec2(25, 0));
  EXPECT_EQ(shownThumbs(kHair), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(upOpacity(), kDisabled);
  // Counted first, because taps made earlier in the test may have sounded too.
  const int taps = heard("Tap Button.mp3");
  engine().tap(buttonOnScreen(kShoes));
  engine().advance(0.3);
  EXPECT_EQ(heard("Tap Button.mp3"), taps);
  EXPECT_EQ(view()->controls().panel(kShoes)->numberOfRunningActions(), 0);
}

// A thumbnail of a hidden page sits in the same slot as one that shows: only the shown
// one is picked.
TEST_F(WardrobeTest, AThumbnailOfAHiddenPageIsNeverPicked) {
  pick(1);
  EXPECT_EQ(wornHair, 1);
  pageDown();
  pick(1);  // the slot of thumbnail 1 now shows thumbnail 4
  // Thumbnail 1 is worn at this point, so a tap that reached it through the hidden page would take
  // it off and give 0, not 4.
  EXPECT_EQ(wornHair, 4);
  EXPECT_EQ(hairNoSet, 4);
}

TEST_F(DressupTest, NothingIsPickedBeforeTouchesComeOn) {
  // enter() does not wait, so the first tap comes at 1.5 s, before touches are on at 2.1 s; the
  // second comes at 2.2 s.
  Dressup_View* view = enter();
  ASSERT_NE(view, nullptr);
  engine().advance(1.5);
  EXPECT_FALSE(view->isTouchEnabled());
  engine().tap(thumbOnScreen(kHair, 1));
  engine().advance(0.5);
  EXPECT_EQ(wornHair, 0);
  engine().advance(0.2);
  engine().tap(thumbOnScreen(kHair, 1));
  engine().advance(0.6);
  EXPECT_EQ(wornHair, 1);
}

TEST_F(WardrobeTest, EveryThumbnailMeetsItsHeightBoundAndFitsItsSlot) {
  for (int c = 1; c <= kCategoryCount; ++c) {
    const CategoryInfo& info = category(c);
    for (int k = 1; k <= info.count; ++k) {
      EXPECT_TRUE(view()->controls().meetsHeightBound(c, k)) << info.name << " " << k;
      // Thumbnails of one page do not meet.
      if (k % info.perPage == 0 || k == info.count) continue;
      // Built from the content size without the scale, because thumbnails of hidden pages have no
      // horizontal scale above 0; so all pages can be checked without turning to them.
      auto box = [&](int n) {
        zr::Sprite* t = view()->controls().thumb(c, n);
        const zr::Size s = t->getContentSize();
        return zr::Rect(t->getPositionX() - s.width / 2, t->getPositionY() - s.height / 2, s.width,
                        s.height);
      };
      const zr::Rect a = box(k), b = box(k + 1);
      EXPECT_FALSE(a.intersectsRect(b)) << info.name << " " << k;
    }
  }
}

}  // namespace
