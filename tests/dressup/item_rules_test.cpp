// The dress-up's rules as a player meets them, with every expected value written out here:
// per category what a pick writes to the game state and puts on the girl (and where), what
// a second tap takes off, the first voices, the sparkle's place, the pages of each
// wardrobe panel, the compliment lines, and the eyes following the finger. Everything goes
// through the screen: taps on the pictures, the pictures shown, the sounds, the game state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dressup/dressup_view.h"
#include "engine/base/random.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "shell/game_state.h"
#include "tests/shell/game_test.h"

namespace {

std::string numbered(const char* pattern, int n) {
  char name[160];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

class DressUpRules : public GameTest {
 protected:
  void open() {
    whichLevel = Activity::DressUp;
    engine().runScene(Dressup_View::scene());
    engine().advanceFrames(1);
    // Touches come on 2.1 s after set-up (the start voice at 1.0 s, then 1.1 s).
    engine().advance(2.3);
  }
  zr::Sprite* shown(const std::string& picture) {
    for (zr::Sprite* s : engine().findByPicture(picture))
      if (zr::Harness::isShown(s) && s->getScaleX() != 0) return s;
    return nullptr;
  }
  // The sprite showing `picture` that is not a parked flying copy.
  zr::Sprite* any(const std::string& picture) {
    for (zr::Sprite* s : engine().findByPicture(picture))
      if (s->getPositionX() < 5000) return s;
    return nullptr;
  }
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  void tapPicture(const std::string& picture, double wait) {
    zr::Sprite* s = any(picture);
    ASSERT_NE(s, nullptr) << picture;
    engine().tap(s);
    engine().advance(wait);
  }
  void openCategory(int category) {
    if (category != 1) tapPicture(numbered("Dressup_Leftpanel%d.png", category), 0.8);
  }
  void pageDown() { tapPicture("Dressup_OnDown.png", 2.1); }
  void pageUp() { tapPicture("Dressup_OnUP.png", 2.1); }
  std::vector<zr::Vec2> emitting() {
    std::vector<zr::Vec2> at;
    engine().forEachNode([&](zr::Node* n) {
      auto* p = dynamic_cast<zr::ParticleSystem*>(n);
      if (p && p->isActive()) at.push_back(p->getPosition());
    });
    return at;
  }
  static bool near(zr::Vec2 a, zr::Vec2 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
  }
};

// --- Picks and removals ---------------------------------------------------------------

struct Garment {
  const char* name;
  int category;
  int item;                   // on the first page
  const char* thumbnail;      // %d: the item
  std::vector<int*> globals;  // written with the item, 0 on removal
  const char* onGirl;         // %d: the item; shown half a second after the pick
  zr::Vec2 at;                // where it stands on the girl
  zr::Vec2 sparkleAt;         // where the pick's sparkle bursts
  const char* afterRemoval;   // shown after a removal, or null: nothing of it shows
  const char* firstVoice;     // null: a compliment instead
  int removalTaps;            // "Tap Button.mp3" on a removal
};

void PrintTo(const Garment& c, std::ostream* os) {
  *os << c.name;
}

class GarmentRules : public DressUpRules, public ::testing::WithParamInterface<Garment> {};

TEST_P(GarmentRules, APickDressesTheGirlAndASecondTapUndresses) {
  const Garment& c = GetParam();
  open();
  openCategory(c.category);
  const int taps = heard("Tap Button.mp3");
  const int chimes = heard("particleSound.mp3");
  tapPicture(numbered(c.thumbnail, c.item), 0.3);
  for (int* g : c.globals) EXPECT_EQ(*g, c.item);
  EXPECT_EQ(heard("Tap Button.mp3"), taps + 1);
  if (c.firstVoice) {
    EXPECT_EQ(heard(c.firstVoice), 1) << c.firstVoice;
  }
  engine().advance(0.25);
  zr::Sprite* worn = shown(numbered(c.onGirl, c.item));
  ASSERT_NE(worn, nullptr) << numbered(c.onGirl, c.item);
  EXPECT_NEAR(worn->getPositionX(), c.at.x, 0.01f);
  EXPECT_NEAR(worn->getPositionY(), c.at.y, 0.01f);
  // The sparkle bursts where the item went on, with its chime.
  EXPECT_EQ(heard("particleSound.mp3"), chimes + 1);
  const auto places = emitting();
  EXPECT_TRUE(
      std::any_of(places.begin(), places.end(), [&](zr::Vec2 p) { return near(p, c.sparkleAt); }))
      << "no sparkle at (" << c.sparkleAt.x << ", " << c.sparkleAt.y << ")";

  engine().advance(0.3);
  tapPicture(numbered(c.thumbnail, c.item), 0.6);
  for (int* g : c.globals) EXPECT_EQ(*g, 0);
  EXPECT_EQ(heard("Tap Button.mp3"), taps + 1 + c.removalTaps);
  EXPECT_EQ(shown(numbered(c.onGirl, c.item)), nullptr);
  if (c.afterRemoval) {
    EXPECT_NE(shown(c.afterRemoval), nullptr) << c.afterRemoval;
  }
  // A third tap puts it on again.
  tapPicture(numbered(c.thumbnail, c.item), 0.6);
  for (int* g : c.globals) EXPECT_EQ(*g, c.item);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, GarmentRules,
    ::testing::Values(Garment{.name = "Hair",
                              .category = 1,
                              .item = 2,
                              .thumbnail = "Dressop_Panel_Hair%d.png",
                              .globals = {&wornHair, &hairNoSet},
                              .onGirl = "Dressop_Use_Hair%d.png",
                              .at = {359, 789},
                              .sparkleAt = {359, 789},
                              .afterRemoval = "Phase2_CHAR_Hair_OnChar_HairDefault.png",
                              .firstVoice = nullptr,
                              .removalTaps = 2},
                      Garment{.name = "NecklaceWithEarrings",
                              .category = 2,
                              .item = 3,
                              .thumbnail = "Dressop_Panel_Necles%d.png",
                              .globals = {&wornNecklace, &necklaceNoSet},
                              .onGirl = "Phase2_CHAR_Necklace_OnChar_Necklace_%d.png",
                              .at = {385, 279},
                              .sparkleAt = {363, 723},
                              .afterRemoval = nullptr,
                              .firstVoice = "LOVE THE ACCESORIES .mp3",
                              .removalTaps = 1},
                      Garment{.name = "Dress",
                              .category = 3,
                              .item = 2,
                              .thumbnail = "Dressop_Panel_Dress%d.png",
                              .globals = {&wornDress},
                              .onGirl = "Dressop_Use_Dress%d.png",
                              .at = {384, 407},
                              .sparkleAt = {384, 407},
                              .afterRemoval = "Dressop_Use_Dressdef.png",
                              .firstVoice = nullptr,
                              .removalTaps = 1},
                      Garment{.name = "Bracelet",
                              .category = 4,
                              .item = 4,
                              .thumbnail = "Dressop_Panel_Braclet%d.png",
                              .globals = {&wornBracelet},
                              .onGirl = "Dressop_Use_Breclet%d.png",
                              .at = {380, 589},
                              .sparkleAt = {380, 589},
                              .afterRemoval = nullptr,
                              .firstVoice = "LOVE THE BRESCLETE .mp3",
                              .removalTaps = 1},
                      Garment{.name = "Shoes",
                              .category = 5,
                              .item = 5,
                              .thumbnail = "Dressop_Panel_Shoes%d.png",
                              .globals = {&wornShoes},
                              .onGirl = "Dressop_Use_Shoes%d.png",
                              .at = {362, 103},
                              .sparkleAt = {362, 103},
                              .afterRemoval = "Dressop_Use_Shoesdef.png",
                              .firstVoice = "NICE FOOT WARE .mp3",
                              .removalTaps = 1},
                      Garment{.name = "Bag",
                              .category = 6,
                              .item = 1,
                              .thumbnail = "Dressop_Panel_Bag%d.png",
                              .globals = {&wornBag},
                              .onGirl = "Dressop_Use_Bag%d.png",
                              .at = {375, 565},
                              .sparkleAt = {375, 565},
                              .afterRemoval = nullptr,
                              .firstVoice = "NICE HAND BAG .mp3",
                              .removalTaps = 1}),
    [](const ::testing::TestParamInfo<Garment>& p) { return std::string(p.param.name); });

// Hair pieces 6, 7 and 8 sit a half point lower.
TEST_F(DressUpRules, TheLongHairPiecesSitAHalfPointLower) {
  open();
  for (int hair : {1, 2, 3}) {
    tapPicture(numbered("Dressop_Panel_Hair%d.png", hair), 0.6);
    zr::Sprite* worn = shown(numbered("Dressop_Use_Hair%d.png", hair));
    ASSERT_NE(worn, nullptr);
    EXPECT_FLOAT_EQ(worn->getPositionY(), 789) << hair;
  }
  pageDown();
  pageDown();
  for (int hair : {7, 8, 9}) {
    tapPicture(numbered("Dressop_Panel_Hair%d.png", hair), 0.6);
    zr::Sprite* worn = shown(numbered("Dressop_Use_Hair%d.png", hair));
    ASSERT_NE(worn, nullptr);
    EXPECT_FLOAT_EQ(worn->getPositionY(), hair == 9 ? 789 : 787.5f) << hair;
  }
}

// --- Wardrobe pages -------------------------------------------------------------------

struct Wardrobe {
  const char* name;
  int category;
  const char* thumbnail;
  std::vector<std::vector<int>> pages;  // the thumbnails each page shows
};

void PrintTo(const Wardrobe& c, std::ostream* os) {
  *os << c.name;
}

class WardrobePages : public DressUpRules, public ::testing::WithParamInterface<Wardrobe> {
 protected:
  std::vector<int> showing(int count) {
    std::vector<int> on;
    for (int k = 1; k <= count; ++k) {
      zr::Sprite* t = any(numbered(GetParam().thumbnail, k));
      if (t && t->getScaleX() > 0) on.push_back(k);
    }
    return on;
  }
};

TEST_P(WardrobePages, DownAndUpTurnThePagesAndDimAtTheEnds) {
  const Wardrobe& c = GetParam();
  open();
  openCategory(c.category);
  int count = 0;
  for (const auto& page : c.pages) count += static_cast<int>(page.size());
  zr::Sprite* up = any("Dressup_OnUP.png");
  zr::Sprite* down = any("Dressup_OnDown.png");
  ASSERT_TRUE(up && down);
  EXPECT_EQ(showing(count), c.pages[0]);
  EXPECT_EQ(up->getOpacity(), 150);
  EXPECT_EQ(down->getOpacity(), 255);
  for (size_t p = 1; p < c.pages.size(); ++p) {
    pageDown();
    EXPECT_EQ(showing(count), c.pages[p]) << "page " << p;
    EXPECT_EQ(up->getOpacity(), 255);
    EXPECT_EQ(down->getOpacity(), p + 1 == c.pages.size() ? 150 : 255) << "page " << p;
  }
  // At the last page the down button does nothing.
  pageDown();
  EXPECT_EQ(showing(count), c.pages.back());
  for (size_t p = c.pages.size() - 1; p > 0; --p) {
    pageUp();
    EXPECT_EQ(showing(count), c.pages[p - 1]) << "back to page " << p - 1;
    EXPECT_EQ(down->getOpacity(), 255);
  }
  EXPECT_EQ(up->getOpacity(), 150);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, WardrobePages,
    ::testing::Values(Wardrobe{.name = "Hair",
                               .category = 1,
                               .thumbnail = "Dressop_Panel_Hair%d.png",
                               .pages = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}},
                      Wardrobe{.name = "Necklace",
                               .category = 2,
                               .thumbnail = "Dressop_Panel_Necles%d.png",
                               .pages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}},
                      Wardrobe{.name = "Dress",
                               .category = 3,
                               .thumbnail = "Dressop_Panel_Dress%d.png",
                               .pages = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9}}},
                      Wardrobe{.name = "Bracelet",
                               .category = 4,
                               .thumbnail = "Dressop_Panel_Braclet%d.png",
                               .pages = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
                      Wardrobe{.name = "Shoes",
                               .category = 5,
                               .thumbnail = "Dressop_Panel_Shoes%d.png",
                               .pages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9}}},
                      Wardrobe{.name = "Bag",
                               .category = 6,
                               .thumbnail = "Dressop_Panel_Bag%d.png",
                               .pages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}}),
    [](const ::testing::TestParamInfo<Wardrobe>& p) { return std::string(p.param.name); });

// --- Where the wardrobe stands -------------------------------------------------------

struct Slots {
  const char* name;
  int category;
  const char* thumbnail;
  int count;
  std::vector<zr::Vec2> slots;  // top to bottom; thumbnail k at slot (k - 1) mod size
};

void PrintTo(const Slots& c, std::ostream* os) {
  *os << c.name;
}

class WardrobeSlots : public DressUpRules, public ::testing::WithParamInterface<Slots> {};

TEST_P(WardrobeSlots, ButtonsPanelsAndThumbnailsStandInTheirPlaces) {
  const Slots& c = GetParam();
  open();
  const zr::Vec2 homes[6] = {{19, 823}, {19, 698}, {19, 574}, {19, 452}, {19, 327}, {19, 206}};
  auto button = [&](int k) { return any(numbered("Dressup_Leftpanel%d.png", k)); };
  auto panel = [&](int k) {
    return engine().findFirstByPicture(numbered("Dressup_Rightpanel%d.png", k));
  };
  if (c.category == 1) {
    // After the entry: button 1 stands out by 30, the others at home; panel 1 is in.
    EXPECT_EQ(button(1)->getPosition(), homes[0] + zr::Vec2(30, 0));
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(button(k)->getPosition(), homes[k - 1]) << k;
    EXPECT_EQ(panel(1)->getPosition(), zr::Vec2(691, 512));
    EXPECT_EQ(any("Dressup_OnUP.png")->getPosition(), zr::Vec2(693, 872));
    EXPECT_EQ(any("Dressup_OnDown.png")->getPosition(), zr::Vec2(693, 145));
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(panel(k)->getPosition(), zr::Vec2(1050, 512)) << k;
  } else {
    openCategory(c.category);
    // A switch: the open button stands out by 25, its panel comes in a little higher.
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(button(k)->getPosition(),
                homes[k - 1] + zr::Vec2(k == c.category ? 25.0f : 0.0f, 0))
          << k;
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(panel(k)->getPosition(), k == c.category ? zr::Vec2(691, 524) : zr::Vec2(1050, 524))
          << k;
    EXPECT_EQ(any("Dressup_OnUP.png")->getPosition(), zr::Vec2(693, 882));
    EXPECT_EQ(any("Dressup_OnDown.png")->getPosition(), zr::Vec2(693, 160));
  }
  for (int k = 1; k <= c.count; ++k) {
    zr::Sprite* t = any(numbered(c.thumbnail, k));
    ASSERT_NE(t, nullptr) << k;
    EXPECT_EQ(t->getParent(), panel(c.category)) << k;
    EXPECT_EQ(t->getPosition(), c.slots[static_cast<size_t>(k - 1) % c.slots.size()]) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Categories, WardrobeSlots,
    ::testing::Values(Slots{.name = "Hair",
                            .category = 1,
                            .thumbnail = "Dressop_Panel_Hair%d.png",
                            .count = 10,
                            .slots = {{77, 561}, {77, 348}, {77, 137}}},
                      Slots{.name = "Necklace",
                            .category = 2,
                            .thumbnail = "Dressop_Panel_Necles%d.png",
                            .count = 15,
                            .slots = {{77, 608}, {77, 485}, {77, 351}, {77, 216}, {77, 91}}},
                      Slots{.name = "Dress",
                            .category = 3,
                            .thumbnail = "Dressop_Panel_Dress%d.png",
                            .count = 9,
                            .slots = {{79, 520}, {77, 193}}},
                      Slots{.name = "Bracelet",
                            .category = 4,
                            .thumbnail = "Dressop_Panel_Braclet%d.png",
                            .count = 12,
                            .slots = {{79, 606}, {79, 436}, {79, 266}, {79, 104}}},
                      Slots{.name = "Shoes",
                            .category = 5,
                            .thumbnail = "Dressop_Panel_Shoes%d.png",
                            .count = 9,
                            .slots = {{81, 621}, {81, 494}, {81, 357}, {81, 227}, {81, 98}}},
                      Slots{.name = "Bag",
                            .category = 6,
                            .thumbnail = "Dressop_Panel_Bag%d.png",
                            .count = 10,
                            .slots = {{81, 621}, {81, 477}, {81, 350}, {81, 223}, {81, 98}}}),
    [](const ::testing::TestParamInfo<Slots>& p) { return std::string(p.param.name); });

// The controls' timeline: parked at set-up, in at 0.7 s; a switch parks them all after
// 0.2 s and brings the new panel in 0.7 s after the tap.
TEST_F(DressUpRules, TheControlsParkAndComeInOnTime) {
  whichLevel = Activity::DressUp;
  engine().runScene(Dressup_View::scene());
  engine().advanceFrames(1);
  const double start = engine().now();
  auto at = [&](double t) { engine().advance(start + t - engine().now()); };
  auto place = [&](const char* picture) {
    return engine().findFirstByPicture(picture)->getPosition();
  };
  at(0.5);
  EXPECT_EQ(place("Dressup_OnUP.png"), zr::Vec2(1050, 772));
  EXPECT_EQ(place("Dressup_OnDown.png"), zr::Vec2(1050, 145));
  EXPECT_EQ(place("Dressup_Rightpanel1.png"), zr::Vec2(1050, 512));
  EXPECT_EQ(place("Dressup_Leftpanel1.png"), zr::Vec2(49, 823));
  // Buttons 2 to 6 slide in from 100 to the left of home, button k arriving at 2 t(k).
  EXPECT_LT(place("Dressup_Leftpanel6.png").x, 19);
  at(0.8);
  EXPECT_EQ(place("Dressup_Rightpanel1.png"), zr::Vec2(691, 512));
  at(1.25);
  EXPECT_EQ(place("Dressup_Leftpanel6.png"), zr::Vec2(19, 206));
  at(2.3);
  engine().tap(any("Dressup_Leftpanel4.png"));
  const double tap = engine().now();
  engine().advance(0.3);
  EXPECT_EQ(place("Dressup_OnUP.png"), zr::Vec2(1050, 882));
  EXPECT_EQ(place("Dressup_OnDown.png"), zr::Vec2(1050, 160));
  EXPECT_EQ(place("Dressup_Rightpanel1.png"), zr::Vec2(1050, 524));
  EXPECT_EQ(place("Dressup_Rightpanel4.png"), zr::Vec2(1050, 524));
  EXPECT_EQ(place("Dressup_Leftpanel1.png"), zr::Vec2(19, 823));
  engine().advance(tap + 0.65 - engine().now());
  EXPECT_EQ(place("Dressup_Rightpanel4.png"), zr::Vec2(1050, 524));
  engine().advance(tap + 0.75 - engine().now());
  EXPECT_EQ(place("Dressup_Rightpanel4.png"), zr::Vec2(691, 524));
  EXPECT_EQ(place("Dressup_OnUP.png"), zr::Vec2(693, 882));
}

TEST_F(DressUpRules, TheDressCategorySpeaksItsLineOncePerVisit) {
  open();
  openCategory(3);
  EXPECT_EQ(heard("TIME TO SELECT A BEAUTIFUL DRESS.mp3"), 1);
  openCategory(1);
  openCategory(3);
  EXPECT_EQ(heard("TIME TO SELECT A BEAUTIFUL DRESS.mp3"), 1);
}

// --- Compliments --------------------------------------------------------------------------

struct DressCompliment {
  const char* name;
  uint32_t draw;
  int category;      // whose thumbnail is picked (hair and dress compliment on the first pick)
  const char* line;  // null: nothing plays
};

void PrintTo(const DressCompliment& c, std::ostream* os) {
  *os << c.name;
}

class DressCompliments : public DressUpRules,
                         public ::testing::WithParamInterface<DressCompliment> {};

const char* const kLines[] = {"GREAT CHOICE .mp3",
                              "LOVELY .mp3",
                              "PERFECT .mp3",
                              "SO STYLISH .mp3",
                              "SPLENDED.mp3",
                              "SUPER COOL .mp3",
                              "BEAUTIFUL .mp3",
                              "FABULOUS .mp3",
                              "FAVORITE .mp3",
                              "GREAT .mp3",
                              "THAT'S MY FAVORITE .mp3",
                              "THAT'S SPARKLING .mp3",
                              "IT'S MATCHING .mp3"};

TEST_P(DressCompliments, TheDrawModuloFourteenPicksTheLine) {
  const DressCompliment& c = GetParam();
  open();
  openCategory(c.category);
  if (c.category == 5) {
    // The shoes' first pick speaks its own line; the second one compliments.
    tapPicture("Dressop_Panel_Shoes1.png", 2.1);
  }
  size_t before = engine().audio().effectsPlayed().size();
  zr::rng().feed(std::vector<uint32_t>(2000, c.draw));
  tapPicture(numbered(c.category == 1   ? "Dressop_Panel_Hair%d.png"
                      : c.category == 3 ? "Dressop_Panel_Dress%d.png"
                                        : "Dressop_Panel_Shoes%d.png",
                      2),
             0.1);
  const auto played = engine().audio().effectsPlayed();
  std::vector<std::string> lines;
  for (size_t i = before; i < played.size(); ++i)
    for (const char* l : kLines)
      if (played[i] == l) lines.push_back(played[i]);
  if (c.line) {
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
  } else {
    EXPECT_TRUE(lines.empty()) << lines.front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, DressCompliments,
    ::testing::Values(
        DressCompliment{.name = "Draw0", .draw = 14, .category = 1, .line = "GREAT CHOICE .mp3"},
        DressCompliment{.name = "Draw1", .draw = 15, .category = 1, .line = "LOVELY .mp3"},
        DressCompliment{.name = "Draw2", .draw = 16, .category = 3, .line = "PERFECT .mp3"},
        DressCompliment{.name = "Draw3", .draw = 17, .category = 1, .line = "SO STYLISH .mp3"},
        DressCompliment{.name = "Draw4", .draw = 18, .category = 1, .line = "SPLENDED.mp3"},
        DressCompliment{.name = "Draw5", .draw = 19, .category = 3, .line = "SUPER COOL .mp3"},
        DressCompliment{.name = "Draw6", .draw = 20, .category = 1, .line = "BEAUTIFUL .mp3"},
        DressCompliment{.name = "Draw7", .draw = 21, .category = 1, .line = "FABULOUS .mp3"},
        DressCompliment{.name = "Draw8", .draw = 22, .category = 3, .line = "FAVORITE .mp3"},
        DressCompliment{.name = "Draw9", .draw = 23, .category = 1, .line = "GREAT .mp3"},
        DressCompliment{
            .name = "Draw10", .draw = 24, .category = 1, .line = "THAT'S MY FAVORITE .mp3"},
        DressCompliment{
            .name = "Draw11", .draw = 25, .category = 1, .line = "THAT'S SPARKLING .mp3"},
        DressCompliment{
            .name = "Draw11WithTheShoesOpen", .draw = 25, .category = 5, .line = nullptr},
        DressCompliment{.name = "Draw12", .draw = 26, .category = 3, .line = "IT'S MATCHING .mp3"},
        DressCompliment{.name = "Draw13", .draw = 27, .category = 1, .line = "GREAT .mp3"}),
    [](const ::testing::TestParamInfo<DressCompliment>& p) { return std::string(p.param.name); });

// A compliment holds the next one off for 2.0 s.
TEST_F(DressUpRules, AComplimentHoldsTheNextOffForTwoSeconds) {
  open();
  auto compliments = [&] {
    int n = 0;
    for (const char* l : kLines) n += heard(l);
    return n;
  };
  tapPicture("Dressop_Panel_Hair1.png", 0.6);
  ASSERT_EQ(compliments(), 1);
  engine().advance(1.2);  // 1.8 s after the first
  tapPicture("Dressop_Panel_Hair2.png", 0.6);
  EXPECT_EQ(compliments(), 1);
  tapPicture("Dressop_Panel_Hair3.png", 0.6);  // 2.4 s after
  EXPECT_EQ(compliments(), 2);
}

// --- Completion -------------------------------------------------------------------------

TEST_F(DressUpRules, AllSixCategoriesCompleteTheDressUp) {
  open();
  const char* thumbs[] = {"Dressop_Panel_Hair%d.png",  "Dressop_Panel_Necles%d.png",
                          "Dressop_Panel_Dress%d.png", "Dressop_Panel_Braclet%d.png",
                          "Dressop_Panel_Shoes%d.png", "Dressop_Panel_Bag%d.png"};
  for (int category = 1; category <= 6; ++category) {
    openCategory(category);
    tapPicture(numbered(thumbs[category - 1], 1), category == 6 ? 0.5 : 1.5);
    EXPECT_EQ(heard("I LOVE THE LOOK AND DRESS UP THANK YOU .mp3"), 0) << category;
  }
  engine().advance(0.6);  // 1 s after the sixth first pick
  EXPECT_EQ(heard("I LOVE THE LOOK AND DRESS UP THANK YOU .mp3"), 1);
  EXPECT_EQ(heard("ENDING PARTICLE.mp3"), 0);
  engine().advance(2.8);  // the big burst comes 3.0 s later
  EXPECT_EQ(heard("ENDING PARTICLE.mp3"), 0);
  engine().advance(0.2);
  EXPECT_EQ(heard("ENDING PARTICLE.mp3"), 1);
}

// --- The made-up face ---------------------------------------------------------------------

TEST_F(DressUpRules, TheEyesFollowTheFingerBySeventeenThousandths) {
  open();
  auto lenses = [&] {
    std::vector<zr::Sprite*> l;
    for (zr::Sprite* s : engine().findByPicture("Phase2_CHAR_EYE-LENCE_OnChar_1.png"))
      if (zr::Harness::isShown(s)) l.push_back(s);
    std::sort(l.begin(), l.end(),
              [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
    return l;
  };
  ASSERT_EQ(lenses().size(), 2u);
  const zr::Vec2 homes[2] = {{296, 629}, {478, 629}};
  for (int i = 0; i < 2; ++i) EXPECT_EQ(lenses()[i]->getPosition(), homes[i]);
  // The touch in the dress-up layer's space: its 0.85 vertical squeeze about the screen
  // centre undone.
  const zr::Vec2 screen(300, 300);
  const zr::Vec2 touch(300, (300 - 512) / 0.85f + 512);
  engine().touchDown({320, 300});
  engine().touchMove(screen);
  engine().advanceFrames(1);
  for (int i = 0; i < 2; ++i) {
    const zr::Vec2 want = homes[i] + (touch - homes[i]) * 0.017f;
    EXPECT_NEAR(lenses()[i]->getPositionX(), want.x, 0.02f) << i;
    EXPECT_NEAR(lenses()[i]->getPositionY(), want.y, 0.02f) << i;
  }
  engine().touchUp(screen);
  engine().advanceFrames(1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(lenses()[i]->getPosition(), homes[i]);
}

TEST_F(DressUpRules, TheGirlBlinksForAThirdOfASecondEveryThreeAndAThird) {
  open();  // 2.3 s in
  zr::Sprite* closed = any("Phase2_CHAR_Closed_Eyes.png");
  ASSERT_NE(closed, nullptr);
  EXPECT_FALSE(zr::Harness::isShown(closed));
  engine().advance(0.8);  // 3.1 s
  EXPECT_TRUE(zr::Harness::isShown(closed));
  engine().advance(0.3);  // 3.4 s
  EXPECT_FALSE(zr::Harness::isShown(closed));
  engine().advance(3.0);  // 6.4 s: the second blink, 3.3 + 3.0
  EXPECT_TRUE(zr::Harness::isShown(closed));
}

// The figure at set-up: the body and the defaults at their places, the body's own head
// parts hidden (the small made-up face stands in for them), the face layer in its place.
TEST_F(DressUpRules, TheFigureIsBuiltFromItsTable) {
  open();
  struct Part {
    const char* picture;
    zr::Vec2 at;
  };
  for (const Part& p :
       {Part{.picture = "Dressup_body1.png", .at = {372, 470}},
        Part{.picture = "Dressop_Use_Dressdef.png", .at = {384, 407}},
        Part{.picture = "Dressop_Use_Shoesdef.png", .at = {362, 103}},
        Part{.picture = "Phase2_CHAR_Hair_OnChar_HairDefault.png", .at = {389, 488}},
        Part{.picture = "Phase2_CHAR_Lips_OnCharDefaultpng.png", .at = {387, 487}},
        Part{.picture = "Phase2_CHAR_Eyebrow.png", .at = {386, 686}}}) {
    zr::Sprite* s = shown(p.picture);
    ASSERT_NE(s, nullptr) << p.picture << " does not show";
    EXPECT_EQ(s->getPosition(), p.at) << p.picture;
  }
  for (const char* hidden :
       {"Dressup_shadow.png", "Dressup_body2.png", "Dressup_Eyeless.png", "Dressup_eyeclose.png",
        "Dressup_part1.png", "Dressop_Use_Earing1.png", "Dressop_Use_Necles1.png",
        "Dressop_Use_Hair1.png", "Phase2_CHAR_Necklace_OnChar_Necklace_1.png",
        "Dressop_Use_Breclet2.png", "Dressop_Panel_Bag1.png"})
    for (zr::Sprite* s : engine().findByPicture(hidden)) {
      // Thumbnails on the wardrobe's panels are not the girl's.
      auto* panel = dynamic_cast<zr::Sprite*>(s->getParent());
      if (panel && panel->getPictureName().rfind("Dressup_Rightpanel", 0) == 0) continue;
      EXPECT_FALSE(zr::Harness::isShown(s)) << hidden << " shows";
    }
  zr::Sprite* brows = shown("Phase2_CHAR_Eyebrow.png");
  ASSERT_NE(brows, nullptr);
  // At (-26, 281), scaled about the screen's centre, the small face's centre falls on the
  // body's neck and head at about (357, 828), as in the photo shoot.
  EXPECT_EQ(brows->getParent()->getPosition(), zr::Vec2(-26, 281));
  EXPECT_FLOAT_EQ(brows->getParent()->getScaleX(), 0.265f);
  EXPECT_EQ(brows->getParent()->getLocalZOrder(), 20);
}

TEST_F(DressUpRules, AHairPieceFromTheMakeUpIsWornOnEntry) {
  hairNoSet = 4;
  necklaceNoSet = 7;
  open();
  EXPECT_EQ(wornHair, 4);
  EXPECT_EQ(wornNecklace, 7);
  zr::Sprite* hair = shown("Dressop_Use_Hair4.png");
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(hair->getPosition(), zr::Vec2(359, 789));
  EXPECT_FLOAT_EQ(hair->getRotation(), 3);
  EXPECT_EQ(shown("Phase2_CHAR_Hair_OnChar_HairDefault.png"), nullptr);
  EXPECT_EQ(shown("Phase2_CHAR_Hair_OnChar_Hair_4.png"), nullptr);
  EXPECT_NE(shown("Phase2_CHAR_Necklace_OnChar_Necklace_7.png"), nullptr);
  EXPECT_NE(shown("Phase2_CHAR_Necklace_OnChar_Earings_7.png"), nullptr);
}

}  // namespace
