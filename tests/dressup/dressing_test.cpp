// Dressing the girl: what the game state gives on entry, what each pick and removal
// writes and shows, the voices, and the completion.
#include "effects/celebration_layer.h"
#include "engine/base/random.h"
#include "engine/core/menu_item.h"
#include "menus/setting_panel.h"
#include "tests/dressup/dressup_test.h"

namespace {

using namespace wardrobe;

// --- Entry ----------------------------------------------------------------------------

struct EntryCase {
  // Used twice, in the screenshot's file name and as GoogleTest's parameter suffix, so keep it
  // unique and to letters and digits.
  const char* name;
  std::function<void()> state;
  // Expected pictures (and visibility) of the worn sprites.
  std::string dress, shoes;
  // When one of these is false, the matching picture below is not compared, so such rows leave it
  // empty.
  bool braceletShown, bagShown;
  std::string bracelet, bag;
  // Hair differs: its picture is compared even while it is hidden, so the Nothing row still names
  // Dressop_Use_Hair1.png.
  bool hairShown;
  std::string hair;
  float hairY;
  int setHair, setNecless;
};

// Built on DressupTest and not on DressingTest, whose SetUp would open the dressing before a row
// could write its state.
class EntryTest : public DressupTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, TheGameStateDressesTheGirl) {
  const EntryCase& ec = GetParam();
  // Has to come before open(): the pictures, the visibility and the worn numbers checked below are
  // settled from these values on entry.
  ec.state();
  ASSERT_NE(open(), nullptr);
  screenshot(std::string("entry-") + ec.name);
  const DressedFigure& f = view()->figure();
  EXPECT_EQ(f.dress->getPictureName(), ec.dress);
  EXPECT_EQ(f.shoes->getPictureName(), ec.shoes);
  EXPECT_EQ(f.bracelet->isVisible(), ec.braceletShown);
  EXPECT_EQ(f.bag->isVisible(), ec.bagShown);
  if (ec.braceletShown) {
    EXPECT_EQ(f.bracelet->getPictureName(), ec.bracelet);
  }
  if (ec.bagShown) {
    EXPECT_EQ(f.bag->getPictureName(), ec.bag);
  }
  EXPECT_EQ(view()->hair()->isVisible(), ec.hairShown);
  EXPECT_EQ(view()->hair()->getPictureName(), ec.hair);
  EXPECT_FLOAT_EQ(view()->hair()->getPositionY(), ec.hairY);
  EXPECT_FLOAT_EQ(view()->hair()->getRotation(), 3.0f);
  EXPECT_EQ(wornHair, ec.setHair);
  EXPECT_EQ(wornNecklace, ec.setNecless);
  // A restored item is worn: the next tap on its thumbnail takes it off.
  for (int c = 1; c <= kCategoryCount; ++c)
    EXPECT_EQ(view()->slot(c).removes, *chosenValue(c) != 0) << category(c).name;
}

INSTANTIATE_TEST_SUITE_P(
    States, EntryTest,
    ::testing::Values(EntryCase{"Nothing", [] {}, "Dressop_Use_Dressdef.png",
                                "Dressop_Use_Shoesdef.png", false, false, "", "", false,
                                "Dressop_Use_Hair1.png", 789, 0, 0},
                      EntryCase{"Everything",
                                [] {
                                  // The four clothes are set in the dress-up's own values, while
                                  // hair and necklace are given through the make-up's hairNoSet
                                  // and necklaceNoSet. Expecting 4 and 7 in wornHair and
                                  // wornNecklace shows that entry carries them over.
                                  wornDress = 5;
                                  wornShoes = 9;
                                  wornBracelet = 12;
                                  wornBag = 10;
                                  hairNoSet = 4;
                                  necklaceNoSet = 7;
                                },
                                "Dressop_Use_Dress5.png", "Dressop_Use_Shoes9.png", true, true,
                                "Dressop_Use_Breclet12.png", "Dressop_Use_Bag10.png", true,
                                "Dressop_Use_Hair4.png", 789, 4, 7},
                      EntryCase{"HairEightSitsLower", [] { hairNoSet = 8; },
                                "Dressop_Use_Dressdef.png", "Dressop_Use_Shoesdef.png", false,
                                false, "", "", true, "Dressop_Use_Hair8.png", 787.5f, 8, 0},
                      // The dress-up's necklace follows the make-up's, even back to none.
                      EntryCase{"NecklaceFollowsTheMakeUp",
                                [] {
                                  // The two values disagree on purpose: the 3 must be overwritten
                                  // by the make-up's 0, and the thumbnail's removes flag must end
                                  // up false with it.
                                  wornNecklace = 3;
                                  necklaceNoSet = 0;
                                },
                                "Dressop_Use_Dressdef.png", "Dressop_Use_Shoesdef.png", false,
                                false, "", "", false, "Dressop_Use_Hair1.png", 789, 0, 0}),
    [](const ::testing::TestParamInfo<EntryCase>& p) { return std::string(p.param.name); });

// --- Picks and removals ----------------------------------------------------------------

class DressingTest : public DressupTest {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use view()
  // without their own null check.
  void SetUp() override {
    DressupTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
};

TEST_F(DressingTest, TheWornDressComesOffAndGoesBackOn) {
  pickItem(kDress, 3);
  EXPECT_EQ(wornDress, 3);
  EXPECT_EQ(view()->figure().dress->getPictureName(), "Dressop_Use_Dress3.png");
  // pick aims at a place on the panel, so 1 reaches whichever thumbnail shows there: (3 - 1) % 2 +
  // 1 = 1 for dress 3. Tapping that place twice takes wornDress from 3 to 0 and back.
  pick(1);  // thumbnail 3 is on page 1, slot 1
  EXPECT_EQ(wornDress, 0);
  EXPECT_EQ(view()->figure().dress->getPictureName(), "Dressop_Use_Dressdef.png");
  pick(1);
  EXPECT_EQ(wornDress, 3);
  EXPECT_EQ(view()->figure().dress->getPictureName(), "Dressop_Use_Dress3.png");
  // Another dress is always put on.
  pick(2);
  EXPECT_EQ(wornDress, 4);
  EXPECT_EQ(view()->figure().dress->getPictureName(), "Dressop_Use_Dress4.png");
}

// Each category: what a pick writes and shows, and what its removal puts back.
struct PickCase {
  int category, item;
  // A function and not a pointer, because the table's rows exist before any view has been created.
  std::function<zr::Sprite*(const Dressup_View&)> sprite;
  std::string picture;
  // True for hair, necklace, bracelet and bag. Dress and shoes stay visible and go back to a
  // default picture, which removedPicture names.
  bool removalHides;
  std::string removedPicture;
};

class PickTest : public DressingTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, APickWritesAndShowsItAndASecondTapTakesItOff) {
  const PickCase& pc = GetParam();
  pickItem(pc.category, pc.item);
  EXPECT_EQ(*chosenValue(pc.category), pc.item);
  // The pointer can be null, for a category without a make-up value; where there is one, picks and
  // removals must keep both values equal.
  if (int* makeup = makeupValue(pc.category)) {
    EXPECT_EQ(*makeup, pc.item);
  }
  zr::Sprite* sprite = pc.sprite(*view());
  EXPECT_EQ(sprite->getPictureName(), pc.picture);
  EXPECT_FALSE(view()->slot(pc.category).copy->isVisible());  // the flying copy landed

  // Turns the item number into its place on the open page. Shoes 7 at five to a page give (7 - 1)
  // % 5 + 1 = 2; dress 9 at two to a page gives 1.
  pick((pc.item - 1) % category(pc.category).perPage + 1);
  EXPECT_EQ(*chosenValue(pc.category), 0);
  if (int* makeup = makeupValue(pc.category)) {
    EXPECT_EQ(*makeup, 0);
  }
  EXPECT_EQ(sprite->isVisible(), !pc.removalHides);
  if (!pc.removalHides) {
    EXPECT_EQ(sprite->getPictureName(), pc.removedPicture);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Categories, PickTest,
    ::testing::Values(PickCase{kHair, 5, [](const Dressup_View& v) { return v.hair(); },
                               "Dressop_Use_Hair5.png", true, ""},
                      PickCase{kNecklace, 12,
                               [](const Dressup_View& v) { return v.slot(kNecklace).worn; },
                               "Dressop_Use_Necles12.png", true, ""},
                      PickCase{kDress, 9, [](const Dressup_View& v) { return v.figure().dress; },
                               "Dressop_Use_Dress9.png", false, "Dressop_Use_Dressdef.png"},
                      PickCase{kBracelet, 6,
                               [](const Dressup_View& v) { return v.figure().bracelet; },
                               "Dressop_Use_Breclet6.png", true, ""},
                      PickCase{kShoes, 7, [](const Dressup_View& v) { return v.figure().shoes; },
                               "Dressop_Use_Shoes7.png", false, "Dressop_Use_Shoesdef.png"},
                      PickCase{kBag, 2, [](const Dressup_View& v) { return v.figure().bag; },
                               "Dressop_Use_Bag2.png", true, ""}),
    [](const ::testing::TestParamInfo<PickCase>& p) {
      return std::string(category(p.param.category).name);
    });

TEST_F(DressingTest, HairSitsLowerForStylesSixToEight) {
  // 6 is the first lowered style and 9 the first one past the range. Picking 9 over 6 checks that
  // the height goes back up by 1.5 and does not stay where the last style left it.
  pickItem(kHair, 6);
  EXPECT_FLOAT_EQ(view()->hair()->getPositionY(), 787.5f);
  pickItem(kHair, 9);
  EXPECT_FLOAT_EQ(view()->hair()->getPositionY(), 789.0f);
  EXPECT_TRUE(view()->hair()->isVisible());
}

// --- Voices ------------------------------------------------------------------------------

TEST_F(DressingTest, FirstPicksSpeakTheirCategoryLinesOnce) {
  pickItem(kNecklace, 1);
  pickItem(kBracelet, 1);
  pickItem(kShoes, 1);
  pickItem(kBag, 1);
  // Lets the 2 s voice guard run out, so that the second bag pick is not kept from its category
  // line by the guard alone.
  engine().advance(2.5);
  pickItem(kBag, 2);
  EXPECT_EQ(heard("LOVE THE ACCESORIES .mp3"), 1);
  EXPECT_EQ(heard("LOVE THE BRESCLETE .mp3"), 1);
  EXPECT_EQ(heard("NICE FOOT WARE .mp3"), 1);
  EXPECT_EQ(heard("NICE HAND BAG .mp3"), 1);
}

TEST_F(DressingTest, TheDressLinePlaysOncePerVisit) {
  // Hair is opened in between because a tap on the button of the open category does nothing, and
  // the dress would not be opened a second time.
  openCategory(kDress);
  openCategory(kHair);
  openCategory(kDress);
  EXPECT_EQ(heard(Dressup_View::kDressVoice), 1);
}

// The draw 11 would say "sparkling": not about shoes. The guard still holds for 2 s.
TEST_F(DressingTest, TheSparklingComplimentIsSilentForShoes) {
  openCategory(kShoes);
  // Uses up the shoes' own first-pick line, so that the next pick goes on to the random draw.
  pick(1);  // first voice
  engine().advance(2.5);
  zr::rng().feed({11});
  pick(2);
  EXPECT_EQ(heard("THAT'S SPARKLING .mp3"), 0);
  zr::rng().feed({11});
  pick(3);  // within 2 s of the draw: the guard holds, nothing is drawn
  EXPECT_EQ(heard("THAT'S SPARKLING .mp3"), 0);
  openCategory(kDress);
  engine().advance(2.5);
  zr::rng().feed({11});
  // The same draw with a dress does speak, which shows that the zeros above come from the category
  // and not from a wrong draw number.
  pick(1);
  EXPECT_EQ(heard("THAT'S SPARKLING .mp3"), 1);
}

// --- Completion --------------------------------------------------------------------------

TEST_F(DressingTest, CompletionPlaysOnceAfterAllSixCategories) {
  for (int c = 1; c <= 5; ++c) pickItem(c, 1);
  // The same wait as after the sixth pick below, so the zero is a real silence and not a voice
  // still to come.
  engine().advance(1.5);
  EXPECT_EQ(view()->categoriesPicked(), 5);
  EXPECT_EQ(heard(Dressup_View::kDoneVoice), 0);
  pickItem(kBag, 1);
  engine().advance(1.5);
  screenshot("dressed");
  EXPECT_EQ(heard(Dressup_View::kDoneVoice), 1);
  zr::MenuItemImage* next = view()->settingPanel()->button(SettingPanel::kNext);
  EXPECT_GT(next->numberOfRunningActions(), 0);  // the next button pulses
  // More picks, even of new items, never complete it again.
  pickItem(kBag, 2);
  pickItem(kHair, 2);
  engine().advance(2.0);
  EXPECT_EQ(heard(Dressup_View::kDoneVoice), 1);
}

// The final burst plays under the settings panel: the panel's buttons are drawn after
// every particle of the celebration layer.
TEST_F(DressingTest, TheFinalBurstStaysUnderTheSettingsPanel) {
  for (int c = 1; c <= kCategoryCount; ++c) pickItem(c, 1);
  engine().advance(1.5);
  ASSERT_EQ(heard(Dressup_View::kDoneVoice), 1);
  int panelAt = -1, lastBurst = -1, index = 0;
  const zr::Node* panel = view()->settingPanel();
  const zr::Node* burst = view()->celebration();
  engine().forEachNode([&](zr::Node* n) {
    for (const zr::Node* a = n; a; a = a->getParent()) {
      if (a == panel && panelAt < 0) panelAt = index;
      if (a == burst) lastBurst = index;
    }
    ++index;
  });
  ASSERT_GE(panelAt, 0);
  ASSERT_GE(lastBurst, 0);
  EXPECT_GT(panelAt, lastBurst);
}

// The last two first picks close together: their completion checks overlap, and still
// the completion plays once.
TEST_F(DressingTest, TwoQuickFirstPicksCompleteOnce) {
  for (int c = 1; c <= 4; ++c) pickItem(c, 1);
  engine().advance(1.5);
  openCategory(kShoes);
  // The two item taps lie about 1.4 s apart: 0.6 s waited in pick and 0.8 s in openCategory.
  pick(1);
  openCategory(kBag);
  pick(1);
  engine().advance(2.0);
  EXPECT_EQ(heard(Dressup_View::kDoneVoice), 1);
}

TEST_F(DressingTest, TouchEndsLogTheirPointAndTheCameraFlagIsCleared) {
  EXPECT_FALSE(isCameraOn);
  engine().tap({384, 300});
  EXPECT_TRUE(engine().logContains("ccp(POSX*384,POSY*"));
}

}  // namespace
