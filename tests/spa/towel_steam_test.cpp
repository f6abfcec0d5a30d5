// Towels that only work after a wash or the steam, and the steamer's count.
#include "tests/spa/spa_test.h"

namespace {

class TowelSteamTest : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  // Touches a panel towel; true when it was picked.
  bool tryTowel(int t, int page) {
    engine().touchDown(onStrip(spa::kPanelTowels[t], page));
    const bool picked = holds(SpaTool::Towel);
    lift(onStrip(spa::kPanelTowels[t], page));
    return picked;
  }
};

struct TowelPlace {
  int towel, page;
};

TEST_F(TowelSteamTest, GreyedTowelsCannotBePicked) {
  const TowelPlace towels[] = {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 6}, {5, 7}};
  for (const TowelPlace& t : towels) {
    SCOPED_TRACE(t.towel);
    goToPage(t.page);
    EXPECT_EQ(strip().towel[t.towel]->getOpacity(), spa::kGreyed);
    engine().audio().clearCalls();
    EXPECT_FALSE(tryTowel(t.towel, t.page));
    EXPECT_EQ(heard("Tap Button.mp3"), 0);
    EXPECT_EQ(st().toolId, SpaToolId::None);
  }
}

TEST_F(TowelSteamTest, AWashMakesTheTowelUsableAndItsWipeAdvancesTheStation) {
  soapFace();
  lift({384, 300});
  EXPECT_FALSE(tryTowel(0, 0));
  shower(spa::kPanelShowers[0], 0);
  ASSERT_EQ(st().stationState[0], 2);
  EXPECT_EQ(strip().towel[0]->getOpacity(), 255);
  // A towel lifted before every drop is wiped moves nothing on (and frees all towels).
  engine().touchDown(onStrip(spa::kPanelTowels[0], 0));
  ASSERT_TRUE(holds(SpaTool::Towel));
  rubAround(spa::kDrops[0] - zr::Vec2(0, 160), 2);
  EXPECT_FALSE(face().drops[0]->isVisible());
  lift({384, 300});
  EXPECT_EQ(st().stationState[0], 2);
  for (zr::Sprite* towel : strip().towel) EXPECT_EQ(towel->getOpacity(), 255);
  towelDrops(spa::kPanelTowels[0], 0);
  EXPECT_EQ(st().stationState[0], 3);
  EXPECT_TRUE(st().stationDone[0]);
  EXPECT_FALSE(st().showerBlocked);
  for (zr::Sprite* towel : strip().towel) EXPECT_EQ(towel->getOpacity(), spa::kGreyed);
}

TEST_F(TowelSteamTest, TheSteamerCompletesOnThe101stCountedMoveOfOneDrag) {
  goToPage(7);
  steam(100);
  EXPECT_EQ(st().steamCount, 100);
  lift({384, 400});
  EXPECT_EQ(st().steamCount, 0);  // lifting loses the count
  EXPECT_EQ(st().stationState[7], 0);
  EXPECT_EQ(strip().towel[5]->getOpacity(), spa::kGreyed);

  steam(100);
  EXPECT_FALSE(st().steamDone);
  engine().touchMove({384, 400});  // the 101st
  EXPECT_TRUE(st().steamDone);
  EXPECT_TRUE(engine().logContains("_steamCNT : 0"));
  engine().advanceFrames(1);  // steamComplete comes on the next frame
  EXPECT_EQ(st().stationState[7], 1);
  EXPECT_FALSE(holds(SpaTool::Steamer));
  EXPECT_FALSE(st().steamDone);
  EXPECT_EQ(heard("FEELING GOOD .mp3"), 1);
  EXPECT_EQ(strip().towel[5]->getOpacity(), 255);
  lift({384, 400});
}

TEST_F(TowelSteamTest, TowelSixMovesTheSteamOnOnlyAfterTheSteam) {
  goToPage(7);
  EXPECT_FALSE(tryTowel(5, 7));
  steam(101);
  lift({384, 400});
  ASSERT_EQ(st().stationState[7], 1);
  towelDrops(spa::kPanelTowels[5], 7);
  EXPECT_EQ(st().stationState[7], 2);
  EXPECT_TRUE(st().stationDone[7]);
  // A second steam redoes the drops and the towel, but moves nothing on.
  steam(101);
  lift({384, 400});
  EXPECT_EQ(st().stationState[7], 2);
  EXPECT_EQ(heard("FEELING GOOD .mp3"), 1);
}

}  // namespace
