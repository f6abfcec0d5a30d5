// Frame pacing from animation-frame timestamps: the game keeps 60 steps a second
// whatever the screen's rate, and a stall does not make it rush.
#include "hosts/web/frame_pacer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Steps over `seconds` of a screen refreshing at `hz`, its timestamps jittered by up
// to `jitterMs`.
int stepsOver(double hz, double seconds, double jitterMs, unsigned seed = 1) {
  web::FramePacer pacer;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> jitter(-jitterMs, jitterMs);
  int steps = 0;
  const int frames = static_cast<int>(hz * seconds);
  for (int i = 0; i < frames; ++i) {
    int due = pacer.due(1000.0 + i * 1000.0 / hz + (i ? jitter(rng) : 0));
    EXPECT_GE(due, 0);
    EXPECT_LE(due, web::FramePacer::kMaxCatchUp);
    steps += due;
  }
  return steps;
}

TEST(FramePacer, SixtyStepsASecondAtEveryScreenRate) {
  for (double hz : {30.0, 50.0, 60.0, 75.0, 90.0, 120.0, 144.0, 240.0}) {
    const int steps = stepsOver(hz, 10, 0);
    EXPECT_NEAR(steps, 600, 1) << hz << " Hz";
  }
}

TEST(FramePacer, JitteryTimestampsStillGiveOneStepPerFrameAt60Hz) {
  web::FramePacer pacer;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(-2, 2);
  for (int i = 0; i < 600; ++i)
    EXPECT_EQ(pacer.due(i * 1000.0 / 60 + (i ? jitter(rng) : 0)), 1) << i;
}

TEST(FramePacer, AHundredTwentyHertzScreenStepsEveryOtherFrame) {
  web::FramePacer pacer;
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> jitter(-1.5, 1.5);
  EXPECT_EQ(pacer.due(0), 1);
  for (int i = 1; i < 240; ++i)
    EXPECT_EQ(pacer.due(i * 1000.0 / 120 + jitter(rng)), i % 2 == 0 ? 1 : 0) << i;
}

TEST(FramePacer, AStallStartsTheClockAgain) {
  web::FramePacer pacer;
  for (int i = 0; i < 10; ++i) pacer.due(i * 1000.0 / 60);
  // Half a second without an animation frame: one step, not thirty.
  EXPECT_EQ(pacer.due(9 * 1000.0 / 60 + 500), 1);
  EXPECT_EQ(pacer.due(9 * 1000.0 / 60 + 500 + 1000.0 / 60), 1);
  // A short hiccup of two frames is caught up.
  EXPECT_EQ(pacer.due(9 * 1000.0 / 60 + 500 + 4 * 1000.0 / 60), 3);
}

TEST(FramePacer, RestartAndTimeGoingBackStepOnce) {
  web::FramePacer pacer;
  EXPECT_EQ(pacer.due(100), 1);
  EXPECT_EQ(pacer.due(100 + 1000.0 / 60), 1);
  pacer.restart();
  EXPECT_EQ(pacer.due(5000), 1);
  EXPECT_EQ(pacer.due(5001), 0);
  EXPECT_EQ(pacer.due(10), 1);  // a new page clock
}

}  // namespace
