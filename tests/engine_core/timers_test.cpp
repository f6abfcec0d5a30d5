// Timers: one-shots, repeats with a count, per-frame updates, re-scheduling a pending
// call-back, unscheduling, and timers that die with their node.
#include <string>
#include <vector>

#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

// A layer with member call-backs that record when they ran (in frames).
class TimedLayer : public Layer {
 public:
  static TimedLayer* create() { return autoreleased(new TimedLayer()); }
  // Sets the caller's flag, if there is one, so a test can tell that the node was freed without
  // touching the dead object.
  ~TimedLayer() override {
    if (destroyed) *destroyed = true;
  }

  void Once() { onceFrames.push_back(frame()); }
  void Tick(float dt) {
    tickFrames.push_back(frame());
    lastDt = dt;
  }
  void Again() {
    againFrames.push_back(frame());
    // Asks for itself again from inside its own run, which works only if the one-shot is no longer
    // pending by then. It stops after the third run.
    if (againFrames.size() < 3) scheduleOnce(&TimedLayer::Again, 0.1f);
  }
  void update(float) override { order.push_back("update"); }

  std::vector<uint64_t> onceFrames, tickFrames, againFrames;
  std::vector<std::string> order;
  float lastDt = 0;
  bool* destroyed = nullptr;

 private:
  // The director's frame number, which is the count the harness reports too, so recorded values
  // can be compared with frameCount().
  static uint64_t frame() { return Director::getInstance()->getFrameIndex(); }
};

class TimerTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    timed = TimedLayer::create();
    layer->addChild(timed);
  }
  uint64_t frame() { return engine().frameCount(); }
  TimedLayer* timed = nullptr;
};

TEST_F(TimerTest, AOneShotFiresInTheFrameItsDelayIsReached) {
  timed->scheduleOnce(&TimedLayer::Once, 0.5f);
  EXPECT_TRUE(timed->isScheduled(&TimedLayer::Once));
  // 0.5 s is 30 frames, so after 29 the timer must still be waiting, and the next frame fires it.
  engine().advanceFrames(29);
  EXPECT_TRUE(timed->onceFrames.empty());
  engine().advanceFrames(1);
  EXPECT_EQ(timed->onceFrames, std::vector<uint64_t>{30});
  EXPECT_FALSE(timed->isScheduled(&TimedLayer::Once));
  engine().advance(2);
  EXPECT_EQ(timed->onceFrames.size(), 1u);
}

TEST_F(TimerTest, ADelayOfZeroMeansTheNextFrame) {
  engine().advanceFrames(5);
  timed->scheduleOnce(&TimedLayer::Once, 0);
  engine().advanceFrames(1);
  EXPECT_EQ(timed->onceFrames, std::vector<uint64_t>{6});
}

TEST_F(TimerTest, AOneShotScheduledDuringAFrameCountsFromThatFrame) {
  engine().advanceFrames(2);
  // Frame 3 runs the call-back, which asks for a one-shot with no delay and one of 0.1 s.
  timed->runAction(CallFunc::create([this] {
    timed->scheduleOnce(&TimedLayer::Once, 0);
    // Interval 0 and count 0 with a delay make a single run, like a one-shot, but through a
    // call-back that takes a time.
    timed->schedule(&TimedLayer::Tick, 0, 0, 0.1f);
  }));
  // Frame 3: actions run before timers, so the new timers exist when this frame's timers are
  // handled and still must wait. With no delay the run comes in frame 4; 0.1 s is 6 frames, which
  // gives frame 9.
  engine().advanceFrames(1);
  EXPECT_TRUE(timed->onceFrames.empty()) << "not in the frame it was asked for";
  engine().advance(0.2);
  EXPECT_EQ(timed->onceFrames, std::vector<uint64_t>{4});
  EXPECT_EQ(timed->tickFrames, std::vector<uint64_t>{9});
}

TEST_F(TimerTest, AOneShotRequestedTwiceFiresOnceAtTheFirstRequestsTime) {
  timed->scheduleOnce(&TimedLayer::Once, 1.0f);
  engine().advance(0.5);
  // A request for a call-back that is still pending does not restart its delay. Restarting would
  // move the run from frame 60 to frame 90.
  timed->scheduleOnce(&TimedLayer::Once, 1.0f);
  engine().advance(0.5);
  EXPECT_EQ(timed->onceFrames, std::vector<uint64_t>{60});
  engine().advance(2);
  EXPECT_EQ(timed->onceFrames.size(), 1u);
}

TEST_F(TimerTest, ARepeatingTimerWithACountRunsOneMoreTimeThanTheCount) {
  // First after 0.5 s, then every 0.25 s: 30, 45, 60, 75.
  timed->schedule(&TimedLayer::Tick, 0.25f, 3, 0.5f);
  engine().advance(3);
  EXPECT_EQ(timed->tickFrames, (std::vector<uint64_t>{30, 45, 60, 75}));
  // The time passed to the call-back is what went by since its previous run, here the 15 frames
  // from 60 to 75, and not the length of one frame.
  EXPECT_NEAR(timed->lastDt, 0.25, 1e-6);
  EXPECT_FALSE(timed->isScheduled(&TimedLayer::Tick));
}

TEST_F(TimerTest, WithoutADelayTheFirstRunComesAfterOneInterval) {
  // With neither a delay nor a count the timer repeats without end, every 30 frames, for as long
  // as this test runs.
  timed->schedule(&TimedLayer::Tick, 0.5f);
  engine().advance(2);
  EXPECT_EQ(timed->tickFrames, (std::vector<uint64_t>{30, 60, 90, 120}));
}

TEST_F(TimerTest, AForeverTimerRunsUntilUnscheduled) {
  timed->schedule(&TimedLayer::Tick, 0.1f, kRepeatForever, 0);
  engine().advance(10);
  // 10 s are 600 frames and 0.1 s is 6 of them, so 100 runs; rounding in the summed float times
  // must not lose one.
  EXPECT_EQ(timed->tickFrames.size(), 100u);
  timed->unschedule(&TimedLayer::Tick);
  engine().advance(1);
  EXPECT_EQ(timed->tickFrames.size(), 100u);
}

TEST_F(TimerTest, ReschedulingARepeatingTimerKeepsItsTimeAndTakesTheNewInterval) {
  timed->schedule(&TimedLayer::Tick, 1.0f);
  engine().advance(0.5);
  // Half of the first second has passed and is kept, so the run at frame 60 stands. The new
  // interval of 15 frames applies from there: 75 and 90.
  timed->schedule(&TimedLayer::Tick, 0.25f);  // the first run still comes at 1.0 s
  engine().advance(1.0);
  EXPECT_EQ(timed->tickFrames, (std::vector<uint64_t>{60, 75, 90}));
}

TEST_F(TimerTest, ACallBackCanScheduleItselfAgain) {
  timed->scheduleOnce(&TimedLayer::Again, 0.1f);
  engine().advance(1);
  // Each run asks for the next 0.1 s later, so the runs lie 6 frames apart, with no frame lost in
  // between.
  EXPECT_EQ(timed->againFrames, (std::vector<uint64_t>{6, 12, 18}));
}

TEST_F(TimerTest, PlainCallBacksAreNamedByAKey) {
  int runs = 0;
  timed->scheduleOnce([&](float) { ++runs; }, 0.5f, "burst");
  engine().advance(0.25);
  // Adds 100 so that a replaced call-back would show at once: the total must be 1 and not 100.
  timed->scheduleOnce([&](float) { runs += 100; }, 0.5f, "burst");  // pending: kept as it is
  engine().advance(1);
  EXPECT_EQ(runs, 1);
  // In the next second this runs at 0.5 s and 1 s, taking the total from 1 to 3. The second after
  // that adds nothing, as the key has been unscheduled.
  timed->schedule([&](float) { ++runs; }, 0.5f, "tick");
  engine().advance(1);
  timed->unschedule("tick");
  engine().advance(1);
  EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, UnscheduleAllDropsTimersAndTheUpdate) {
  timed->scheduleOnce(&TimedLayer::Once, 0.5f);
  timed->schedule(&TimedLayer::Tick, 0.1f);
  timed->scheduleUpdate();
  // Three frames give three updates but are too few for the 6-frame tick or the 30-frame one-shot,
  // so both are still pending when everything is dropped.
  engine().advanceFrames(3);
  EXPECT_EQ(timed->order.size(), 3u);
  timed->unscheduleAllCallbacks();
  EXPECT_FALSE(timed->isUpdateScheduled());
  engine().advance(1);
  EXPECT_TRUE(timed->onceFrames.empty());
  EXPECT_TRUE(timed->tickFrames.empty());
  EXPECT_EQ(timed->order.size(), 3u);
}

TEST_F(TimerTest, EachFrameRunsActionsThenUpdatesThenTimers) {
  timed->scheduleUpdate();
  // An interval of 0 runs the call-back once per frame. The update, the timer and the action are
  // set up in a different order from the one expected, so the order must come from the frame's
  // phases.
  timed->schedule([this](float) { timed->order.push_back("timer"); }, 0, "each frame");
  timed->runAction(
      RepeatForever::create(CallFunc::create([this] { timed->order.push_back("action"); })));
  engine().advanceFrames(2);
  EXPECT_EQ(timed->order,
            (std::vector<std::string>{"action", "update", "timer", "action", "update", "timer"}));
}

TEST_F(TimerTest, TimersCountOnlyWhileTheNodeIsInTheRunningScene) {
  TimedLayer* outside = TimedLayer::create();
  // Outside the tree nothing else owns the node, and it would be freed at the end of the first
  // frame. The reference is given back once the layer holds it.
  outside->retain();
  outside->scheduleOnce(&TimedLayer::Once, 0.5f);
  engine().advance(1);
  EXPECT_TRUE(outside->onceFrames.empty());
  uint64_t entered = frame();
  layer->addChild(outside);
  outside->release();
  engine().advance(1);
  // The second spent outside the scene does not count, so the full delay of 30 frames starts when
  // the node enters.
  EXPECT_EQ(outside->onceFrames, std::vector<uint64_t>{entered + 30});
}

TEST_F(TimerTest, ARemovedNodesTimersAndActionsNeverFireAndItIsFreed) {
  bool destroyed = false;
  timed->destroyed = &destroyed;
  int actionCalls = 0;
  timed->scheduleOnce(&TimedLayer::Once, 0.5f);
  timed->schedule(&TimedLayer::Tick, 0.1f);
  timed->runAction(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++actionCalls; }), nullptr));
  Sprite* child = Sprite::create("Box_40x40.png");
  timed->addChild(child);
  // The child has an action of its own, so the test also shows that removing a parent stops what
  // runs on the nodes below it.
  child->runAction(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++actionCalls; }), nullptr));
  engine().advance(0.25);
  std::size_t ticks = timed->tickFrames.size();
  EXPECT_GT(ticks, 0u);
  // At 0.25 s the tick has already run, which proves the timers were live, while the one-shot and
  // both sequences are not due until 0.5 s.
  timed->removeFromParent();
  engine().advance(1);
  EXPECT_EQ(actionCalls, 0);
  EXPECT_TRUE(destroyed) << "a removed node is freed by the end of the frame";
  // The fixture's pointer now refers to a freed node, so it is cleared. For the same reason the
  // frame lists are not read after the removal.
  timed = nullptr;
}

TEST_F(TimerTest, ReplacingTheSceneStopsItsTimers) {
  int runs = 0;
  timed->schedule([&](float) { ++runs; }, 0.1f, "tick");
  engine().advance(0.5);
  // The count is held outside the node and so can still be read once the old scene has been
  // replaced.
  int before = runs;
  EXPECT_GT(before, 0);
  engine().runScene(Scene::create());
  engine().advance(1);
  EXPECT_EQ(runs, before);
}

}  // namespace
}  // namespace zr::coretest
