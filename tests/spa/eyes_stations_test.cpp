// Eye patches, cucumbers, tweezers, cotton bud and powder: the timed eye-patch clean-up,
// and the tools that only move their station on in the right state.
#include "effects/celebration_layer.h"
#include "engine/particles/particle_system.h"
#include "tests/spa/spa_test.h"

namespace {

class EyesStationsTest : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }

 public:
  // The steps of stations 3 and 4, for the table below.
  void marks() { pickOff(spa::kBudBottles, 3, 250); }
  void pimples() { pickOff(spa::kPanelPimpleRemover, 3, 270); }
  void brows() { pluckBrows(); }
  void patches() {
    placePatch(1);
    placePatch(2);
  }

 protected:
  int smallBursts() {
    int n = 0;
    for (zr::Node* child : spa()->celebration()->getChildren())
      if (dynamic_cast<zr::ParticleSystem*>(child) &&
          child->getLocalZOrder() == ParticleSetup::kSmallZ)
        ++n;
    return n;
  }
};

struct CucumberCase {
  const char* name;
  int first;  // the eye that gets a slice first: 0 left, 1 right
};

class CucumberTest : public EyesStationsTest, public ::testing::WithParamInterface<CucumberCase> {};

TEST_P(CucumberTest, WithOneSliceOnTheNextPickShowsOnlyTheFreeEyesTarget) {
  const int first = GetParam().first, free = 1 - first;
  goToPage(5);
  placeCucumber(first);
  ASSERT_TRUE(first == 0 ? st().leftCucumberOn : st().rightCucumberOn);
  engine().touchDown(onStrip(spa::kPanelCucumbers[2], 5));
  ASSERT_TRUE(holds(SpaTool::Cucumber));
  EXPECT_TRUE(hand().cucumberTarget[free]->isVisible());
  EXPECT_FALSE(hand().cucumberTarget[first]->isVisible());
  EXPECT_FALSE(strip().cucumber[1]->isVisible());
  EXPECT_FALSE(strip().cucumber[2]->isVisible());
  EXPECT_FALSE(strip().cucumber[3]->isVisible());
  // The slice taken back to the panel: the slice and the half cucumber show again.
  lift({100, 300});
  EXPECT_TRUE(strip().cucumber[1]->isVisible());
  EXPECT_TRUE(strip().cucumber[2]->isVisible());
  EXPECT_FALSE(strip().cucumber[3]->isVisible());
  EXPECT_FALSE(hand().cucumberTarget[free]->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sides, CucumberTest,
                         ::testing::Values(CucumberCase{"LeftFirst", 0},
                                           CucumberCase{"RightFirst", 1}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(EyesStationsTest, BothSlicesCloseTheEyesAndClearTheRedness) {
  goToPage(5);
  placeCucumber(0);
  placeCucumber(1);
  EXPECT_TRUE(st().bothCucumbersOn);
  EXPECT_EQ(st().stationState[5], 1);
  EXPECT_EQ(face().closedEyes->getOpacity(), 255);
  EXPECT_EQ(face().eyelash->getOpacity(), 0);
  engine().advance(3.5);  // ~3.8 s after the second slice
  EXPECT_TRUE(face().redEye[0]->isVisible());
  EXPECT_LT(face().redEye[0]->getOpacity(), 255);
  engine().advance(0.3);
  EXPECT_FALSE(face().redEye[0]->isVisible());
  EXPECT_FALSE(face().redEye[1]->isVisible());
}

TEST_F(EyesStationsTest, TheSecondEyePatchStartsTheTimedCleanUp) {
  goToPage(4);
  placePatch(1);
  EXPECT_EQ(st().patchCount, 1);
  EXPECT_EQ(heard("GREAT JOB.mp3"), 0);
  const zr::Vec2 restLeft = face().placedPatch[0]->getPosition();
  EXPECT_EQ(restLeft, spa::kPlacedPatches[0].at);

  engine().touchDown(onStrip(spa::kEyePatchTray, 4));
  const zr::Vec2 target = spa::kPatchTargets[1];
  engine().touchMove(onScreen({target.x, target.y - 40}) - zr::Vec2(0, 40));
  // At once: both on, the voice, the station; the patches stay on the eyes.
  EXPECT_EQ(heard("GREAT JOB.mp3"), 1);
  EXPECT_EQ(st().stationState[4], 1);
  EXPECT_EQ(st().patchCount, 0);
  EXPECT_TRUE(face().placedPatch[1]->isVisible());
  const int burstsAtPlacing = smallBursts();
  engine().touchUp({target.x, 400});

  engine().advance(0.9);  // t ~ 0.93 s
  EXPECT_EQ(face().belowEyes->getOpacity(), 255);
  engine().advance(0.5);  // t ~ 1.43 s: the dark circles fade, the patches still sit
  EXPECT_GT(face().belowEyes->getOpacity(), 0);
  EXPECT_LT(face().belowEyes->getOpacity(), 255);
  EXPECT_EQ(face().placedPatch[0]->getPosition(), restLeft);
  EXPECT_EQ(heard("tape release.mp3"), 0);
  engine().advance(0.5);  // t ~ 1.93 s: the patches slide down
  EXPECT_EQ(heard("tape release.mp3"), 1);
  EXPECT_LT(face().placedPatch[0]->getPositionY(), restLeft.y - 100);
  EXPECT_GT(face().placedPatch[0]->getPositionY(), restLeft.y - 850);
  EXPECT_EQ(smallBursts(), burstsAtPlacing);  // the burst waits 2.0 s
  engine().advance(0.15);                     // t ~ 2.08 s
  EXPECT_EQ(face().belowEyes->getOpacity(), 0);
  EXPECT_EQ(smallBursts(), burstsAtPlacing + 1);
  engine().advance(0.5);  // t ~ 2.58 s
  EXPECT_FLOAT_EQ(face().placedPatch[0]->getPositionY(), restLeft.y - 850);
  EXPECT_FALSE(face().placedPatch[0]->isVisible());
  EXPECT_FALSE(face().placedPatch[1]->isVisible());
  EXPECT_TRUE(strip().eyePatch[2]->isVisible());
  EXPECT_TRUE(strip().eyePatch[3]->isVisible());
  EXPECT_GT(face().belowEyes->getScale(), 0);
  engine().advance(0.5);  // t ~ 3.08 s: gone
  EXPECT_EQ(face().belowEyes->getPosition(), spa::kOffScreen);
  EXPECT_EQ(face().belowEyes->getScale(), 0);
}

// The blink restarts its timer by stopping every action of the scene layer; the patches'
// release sound must not be one of them.
TEST_F(EyesStationsTest, ABlinkDoesNotSilenceThePatchRelease) {
  goToPage(4);
  placePatch(1);
  placePatch(2);
  spa()->setEyeBlink();
  engine().advance(1.5);
  EXPECT_EQ(heard("tape release.mp3"), 1);
}

struct OrderCase {
  const char* name;
  int page, station;
  void (EyesStationsTest::*second)();  // the step that should come second
  void (EyesStationsTest::*first)();
};

class StationOrderTest : public EyesStationsTest,
                         public ::testing::WithParamInterface<OrderCase> {};

// Done out of order, the second step's work is done but the station waits; the tool,
// taken again once the first step is done, moves it on with one move.
TEST_P(StationOrderTest, TheSecondToolMovesItsStationOnOnlyAfterTheFirst) {
  const OrderCase c = GetParam();
  goToPage(c.page);
  (this->*c.second)();
  EXPECT_EQ(st().stationState[c.station], 0);
  EXPECT_FALSE(st().stationDone[c.station]);
  (this->*c.first)();
  EXPECT_EQ(st().stationState[c.station], 1);
  (this->*c.second)();
  EXPECT_EQ(st().stationState[c.station], 2);
  EXPECT_TRUE(st().stationDone[c.station]);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationOrderTest,
                         ::testing::Values(OrderCase{"CottonBud", 3, 3, &EyesStationsTest::marks,
                                                     &EyesStationsTest::pimples},
                                           OrderCase{"Tweezers", 4, 4, &EyesStationsTest::brows,
                                                     &EyesStationsTest::patches}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(EyesStationsTest, PowderBeforeTheStripCelebratesOnceAndWaits) {
  goToPage(8);
  powderFace();
  EXPECT_TRUE(st().celebrated[static_cast<int>(SpaEvent::Powder)]);
  EXPECT_EQ(st().stationState[8], 0);
  EXPECT_EQ(strip().powderBottle[2]->getOpacity(), 255);
  engine().advance(1.2);
  EXPECT_EQ(heard("particleSound.mp3"), 1);

  layNoseStrip();
  engine().advance(3.0);
  ASSERT_EQ(st().stationState[8], 1);
  const int chimes = heard("particleSound.mp3");
  EXPECT_EQ(chimes, 2);  // the nose strip's
  powderFace();
  EXPECT_EQ(st().stationState[8], 2);
  EXPECT_TRUE(st().stationDone[8]);
  engine().advance(1.5);
  EXPECT_EQ(heard("particleSound.mp3"), chimes);  // no second powder celebration
}

}  // namespace
