// The soap's foam, the shower's timed washes with their 8-bit arithmetic, and the
// rubbing-sound guard.
#include "tests/spa/spa_test.h"

namespace {

class SoapShowerTest : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  // The finger point that holds the soap on foam patch i.
  static zr::Vec2 soapOn(int i) { return onScreen(spa::kFoam[i].position) - zr::Vec2(0, 60); }
  int foam(int i) { return face().foam[i]->getOpacity(); }
};

TEST_F(SoapShowerTest, FoamGrowsByFiveAndIsFullOnThe47thHit) {
  engine().touchDown(onStrip(spa::kSoapRest, 0));
  std::vector<int> seen;
  for (int hit = 0; hit < 48; ++hit) {
    engine().touchMove(soapOn(0) + zr::Vec2(static_cast<float>(hit % 2), 0));
    seen.push_back(foam(0));
  }
  std::vector<int> expected;
  for (int v = 5; v <= 230; v += 5) expected.push_back(v);
  expected.push_back(255);  // the 47th hit
  expected.push_back(255);  // and it stays full
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(foam(1), 0);
  EXPECT_FALSE(st().soapFinished);
}

TEST_F(SoapShowerTest, FullFoamCelebratesAndPutsTheUsedSoapOnThePanel) {
  soapFace();
  for (int i = 0; i < spa::kFoamCount; ++i) EXPECT_EQ(foam(i), 255) << i;
  EXPECT_TRUE(st().soapFinished);
  EXPECT_TRUE(st().soapApplied);
  EXPECT_FALSE(holds(SpaTool::Soap));
  EXPECT_EQ(st().stationState[0], 1);
  EXPECT_EQ(strip().soap[1]->getOpacity(), 0);
  EXPECT_EQ(strip().soap[2]->getOpacity(), 255);
  EXPECT_TRUE(st().celebrated[static_cast<int>(SpaEvent::SoapFoam)]);
  lift({384, 300});
  EXPECT_EQ(strip().soap[1]->getOpacity(), 0);  // the lift has nothing left to put back
}

TEST_F(SoapShowerTest, TheSoapShowerWashesFoamAndMaskOneInStepsOfTwo) {
  soapFace();
  lift({384, 300});
  engine().clearLog();
  engine().touchDown(onStrip(spa::kPanelShowers[0], 0));
  rubAround({384, 450}, 150);
  engine().advance(6.0);

  // Face mask 1 starts at 0: the first call wraps it to 254. The soap wash, from full
  // foam, finishes on the 125th call, when mask 1 is at 6, and blocks the shower.
  const std::vector<int> log = washLog();
  ASSERT_EQ(log.size(), 125u);
  for (size_t k = 0; k < log.size(); ++k) EXPECT_EQ(log[k], 254 - 2 * static_cast<int>(k)) << k;
  EXPECT_EQ(face().mask[0]->getOpacity(), 6);
  for (int i = 0; i < spa::kFoamCount; ++i) EXPECT_EQ(foam(i), 0) << i;
  EXPECT_TRUE(st().showerBlocked);
  EXPECT_FALSE(holds(SpaTool::Shower));
  EXPECT_EQ(st().stationState[0], 2);
  EXPECT_EQ(face().soapDirt->getOpacity(), 0);
  EXPECT_EQ(face().soapDirt->getPosition(), spa::kOffScreen);
  EXPECT_GT(face().drops[0]->numberOfRunningActions(), 0);
  EXPECT_EQ(strip().towel[0]->getOpacity(), 255);
  // The mask wash did not fire: it would have put the masks back to 255 and freed every towel.
  EXPECT_FALSE(engine().logContains("Removed"));
  EXPECT_EQ(strip().towel[1]->getOpacity(), spa::kGreyed);
  lift({384, 450});
}

TEST_F(SoapShowerTest, ASecondMoveOverTheFaceDoublesTheWashRate) {
  engine().touchDown(onStrip(spa::kPanelShowers[0], 0));
  engine().touchMove({384, 450});
  engine().advance(2.05);
  EXPECT_EQ(washLog().size(), 2u);  // one repeater: one call a second
  engine().touchMove({385, 450});
  const size_t before = washLog().size();
  engine().advance(2.5);
  EXPECT_EQ(washLog().size() - before, 4u);  // two repeaters: two calls a second
  lift({385, 450});
  const size_t atLift = washLog().size();
  engine().advance(3.0);
  EXPECT_EQ(washLog().size(), atLift);  // lifting the finger ends every repeater
}

TEST_F(SoapShowerTest, AShowerOnAFaceWithoutFoamWashesNoSoapOff) {
  engine().touchDown(onStrip(spa::kPanelShowers[0], 0));
  rubAround({384, 450}, 150);
  engine().advance(6.0);
  lift({384, 450});
  EXPECT_FALSE(st().celebrated[static_cast<int>(SpaEvent::SoapWash)]);
  EXPECT_EQ(st().stationState[0], 0);
  EXPECT_EQ(face().soapDirt->getOpacity(), 255);
}

// A face soaped full once, then soaped again unevenly after paging: as the patches rinse
// away one by one, the soap dirt only ever gets lighter.
TEST_F(SoapShowerTest, TheSoapDirtNeverComesBackWhileTheFoamRinsesUnevenly) {
  soapFace();
  lift({384, 300});
  tapArrow(kRightArrow);
  tapArrow(kLeftArrow);
  ASSERT_EQ(foam(0), 0);
  engine().touchDown(onStrip(spa::kSoapRest, 0));
  for (int i = 0; i < spa::kFoamCount; ++i) rubAround(soapOn(i), 4 + 6 * i);
  lift({384, 300});
  engine().touchDown(onStrip(spa::kPanelShowers[0], 0));
  rubAround({384, 450}, 30);
  int last = face().soapDirt->getOpacity();
  ASSERT_EQ(last, 255);
  for (int frame = 0; frame < 600 && !st().showerBlocked; ++frame) {
    engine().advanceFrames(1);
    const int now = face().soapDirt->getOpacity();
    EXPECT_LE(now, last);
    last = now;
  }
  EXPECT_TRUE(st().showerBlocked);
  EXPECT_EQ(last, 0);
}

TEST_F(SoapShowerTest, OneRubbingSoundAtATime) {
  engine().touchDown(onStrip(spa::kSoapRest, 0));
  rubAround(soapOn(0), 60);  // 1.0 s of rubbing: the 1.3 s sound is still on
  EXPECT_EQ(heard("soap rub.mp3"), 1);
  EXPECT_TRUE(st().loopSoundOn);
  rubAround(soapOn(0), 30);  // past 1.3 s: the guard let go, the next hit starts it again
  EXPECT_EQ(heard("soap rub.mp3"), 2);
  lift({384, 300});
  EXPECT_FALSE(st().loopSoundOn);
  EXPECT_FALSE(engine().audio().isPlaying(st().loopSoundId));
}

}  // namespace
