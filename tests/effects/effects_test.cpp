#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/celebration_layer.h"
#include "effects/hint_animation.h"
#include "effects/jelly_effects.h"
#include "effects/sound_action.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "tests/shell/game_test.h"

namespace {

class EffectsTest : public GameTest {
 protected:
  // An empty running scene with one layer to hang effects on.
  zr::Layer* stage() {
    auto* scene = zr::Scene::create();
    auto* layer = zr::Layer::create();
    scene->addChild(layer);
    engine().runScene(scene);
    engine().advanceFrames(1);
    return layer;
  }
  std::vector<zr::ParticleSystem*> bursts(zr::Node* layer) {
    std::vector<zr::ParticleSystem*> found;
    for (zr::Node* child : layer->getChildren())
      if (auto* ps = dynamic_cast<zr::ParticleSystem*>(child)) found.push_back(ps);
    return found;
  }
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
};

TEST_F(EffectsTest, FinalBurstGoesToTheCentreWhateverThePoint) {
  auto* layer = stage();
  auto* particles = ParticleSetup::create();
  layer->addChild(particles);
  particles->resetParticle(true, zr::Vec2(100, 100), 1.0f, false);
  engine().advance(0.9);
  EXPECT_TRUE(bursts(particles).empty());
  engine().advance(0.15);
  auto found = bursts(particles);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->getPosition(), zr::Vec2(384, 512));
  EXPECT_EQ(found[0]->getLocalZOrder(), 9990);
  EXPECT_EQ(heard("ENDING PARTICLE.mp3"), 1);
  EXPECT_EQ(heard("particleSound.mp3"), 0);
}

TEST_F(EffectsTest, TwoRequestsGiveOneBurstAtTheSecondPointAtTheFirstTime) {
  auto* layer = stage();
  auto* particles = ParticleSetup::create();
  layer->addChild(particles);
  particles->resetParticle(false, zr::Vec2(100, 100), 0.2f, true);
  engine().advance(0.1);
  particles->resetParticle(false, zr::Vec2(500, 600), 0.2f, false);
  engine().advance(0.12);  // 0.22 s after the first request
  auto found = bursts(particles);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->getPosition(), zr::Vec2(500, 600));
  EXPECT_EQ(found[0]->getLocalZOrder(), 10000);
  EXPECT_EQ(heard("particleSound.mp3"), 0);  // the latest request was silent
  engine().advance(0.5);
  EXPECT_EQ(bursts(particles).size(), 1u);
}

TEST_F(EffectsTest, SmallBurstWithoutDelayShowsOnTheNextFrame) {
  auto* layer = stage();
  auto* particles = ParticleSetup::create();
  layer->addChild(particles);
  particles->resetParticle(false, zr::Vec2(300, 400), 0, true);
  engine().advanceFrames(2);
  ASSERT_EQ(bursts(particles).size(), 1u);
  EXPECT_EQ(heard("particleSound.mp3"), 1);
}

TEST_F(EffectsTest, SpentBurstsLeaveTheLayer) {
  auto* layer = stage();
  auto* particles = ParticleSetup::create();
  layer->addChild(particles);
  for (int i = 0; i < 3; ++i) {
    particles->resetParticle(false, zr::Vec2(100.0f * i, 300), 0, false);
    engine().advance(0.1);
  }
  EXPECT_FALSE(bursts(particles).empty());
  engine().advance(10.0);
  EXPECT_TRUE(bursts(particles).empty());
}

TEST_F(EffectsTest, SoundActionStopsItsSoundAtItsEnd) {
  auto* layer = stage();
  auto* sprite = zr::Sprite::create();
  layer->addChild(sprite);
  auto* sound = SoundAction::create("tape release.mp3", 0.5f);
  sprite->runAction(zr::Sequence::create({zr::DelayTime::create(1.0f), sound}));
  engine().advance(0.9);
  EXPECT_EQ(heard("tape release.mp3"), 0);
  engine().advance(0.2);
  ASSERT_EQ(heard("tape release.mp3"), 1);
  const zr::EffectId id = sound->getID();
  EXPECT_NE(id, 0u);
  EXPECT_EQ(sound->getFileName(), "tape release.mp3");
  EXPECT_TRUE(engine().audio().isPlaying(id));
  engine().advance(0.3);
  EXPECT_TRUE(engine().audio().isPlaying(id));
  engine().advance(0.15);  // 0.5 s after it started
  EXPECT_FALSE(engine().audio().isPlaying(id));
}

TEST_F(EffectsTest, StoppingTheSequenceStopsTheSoundAtOnce) {
  auto* layer = stage();
  auto* sprite = zr::Sprite::create();
  layer->addChild(sprite);
  auto* sound = SoundAction::create("tape release.mp3", 5.0f);
  auto* sequence = sprite->runAction(zr::Sequence::create({zr::DelayTime::create(0.1f), sound}));
  engine().advance(0.3);
  const zr::EffectId id = sound->getID();
  ASSERT_TRUE(engine().audio().isPlaying(id));
  auto* copy = sound->clone();  // before the stop lets the running action go
  sprite->stopAction(sequence);
  EXPECT_FALSE(engine().audio().isPlaying(id));
  EXPECT_EQ(copy->getFileName(), "tape release.mp3");
  EXPECT_FLOAT_EQ(copy->getDuration(), 5.0f);
  EXPECT_EQ(copy->getID(), 0u);
}

TEST_F(EffectsTest, SpaHintTimeline) {
  auto* layer = stage();
  auto* hint = HintAnimation::create();
  layer->addChild(hint);
  zr::Sprite* hand = hint->hand();
  EXPECT_EQ(hand->getOpacity(), 0);
  hint->oneWayHintAnimation(1, 165, 159, 333, 533, 2147483647, 1);
  engine().advance(0.95);
  EXPECT_EQ(hand->getOpacity(), 0);  // nothing for 1 s
  engine().advance(0.1);
  EXPECT_EQ(hand->getOpacity(), 255);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_NEAR(hand->getPositionX(), 215, 12);
  EXPECT_NEAR(hand->getPositionY(), 159, 25);
  engine().advance(0.9);  // t = 1.95: nearly at the target
  EXPECT_NEAR(hand->getPositionX(), 383, 12);
  EXPECT_NEAR(hand->getPositionY(), 533, 25);
  engine().advance(0.1);  // t = 2.05: gone and put back
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(hand->getPosition(), zr::Vec2(215, 159));
  engine().advance(0.2);  // t = 2.25: shows again at the start
  EXPECT_TRUE(hand->isVisible());
  engine().advance(3.0);  // and keeps cycling
  EXPECT_GT(hand->numberOfRunningActions(), 0);

  hint->hideHint();
  EXPECT_EQ(hand->numberOfRunningActions(), 0);
  EXPECT_EQ(hand->getOpacity(), 0);
  EXPECT_EQ(hand->getPosition(), zr::Vec2(10000, 100000));
  engine().advance(2.0);
  EXPECT_EQ(hand->getOpacity(), 0);
}

// The jelly effects are checked with a step length t and a second value d far apart, so
// that a swapped, ignored or misused value moves the checkpoints. A checkpoint's time is
// tSteps * t + dSteps * d; it gives the scale there and the height above the start.
constexpr float kT = 0.3f;  // 18 frames
constexpr float kD = 0.7f;  // 42 frames

struct JellyCheckpoint {
  float tSteps, dSteps;
  float scaleX, scaleY, rise;
};

struct JellyCase {
  const char* name;
  void (*effect)(zr::Node*, float, float);
  float tSteps, dSteps;  // its whole length
  std::vector<JellyCheckpoint> checkpoints;
};

void PrintTo(const JellyCase& c, std::ostream* os) {
  *os << c.name;
}

// Back ease-out at linear progress p: u^2 (2.70158 u + 1.70158) + 1 with u = p - 1.
float backOut(float p) {
  const float u = p - 1;
  return u * u * (2.70158f * u + 1.70158f) + 1;
}

// A hop of height h at progress p stands 4 h p (1 - p) above its start.
float hop(float p) {
  return 4 * 25.0f * p * (1 - p);
}

const JellyCase kJellies[] = {
    // Waits d; then (1.2, 0.9), (0.85, 1) in t each, a hop of 2t, back to (1, 1) in t.
    {"Bouncing",
     &MyEffect::bouncingJelly,
     5,
     1,
     {{0, 0.5f, 1, 1, 0},
      {0.5f, 1, 1.1f, 0.95f, 0},
      {1, 1, 1.2f, 0.9f, 0},
      {2, 1, 0.85f, 1, 0},
      {2.5f, 1, 0.85f, 1, hop(0.25f)},
      {3, 1, 0.85f, 1, hop(0.5f)},
      {4.5f, 1, 0.925f, 1, 0}}},
    // Flattens to 40 % height in d, then springs back past full height in t.
    {"Smart",
     &MyEffect::smartJelly,
     1,
     1,
     {{0, 0.5f, 1, 0.7f, 0},
      {0, 1, 1, 0.4f, 0},
      {0.5f, 1, 1, 0.4f + 0.6f * backOut(0.5f), 0},
      {0.75f, 1, 1, 0.4f + 0.6f * backOut(0.75f), 0}}},
    // Five steps of t; d plays no part.
    {"Simple",
     &MyEffect::simpleJelly,
     5,
     0,
     {{0.5f, 0, 1.1f, 1, 0},
      {1, 0, 1.2f, 1, 0},
      {2, 0, 1, 1.2f, 0},
      {3, 0, 1.2f, 1, 0},
      {4, 0, 1, 1.2f, 0},
      {4.5f, 0, 1, 1.1f, 0}}},
    {"Shaking",
     &MyEffect::shakingJelly,
     5,
     0,
     {{0.5f, 0, 1.1f, 1.1f, 0},
      {1, 0, 1.2f, 1.2f, 0},
      {2, 0, 1, 1.2f, 0},
      {3, 0, 1.2f, 1, 0},
      {4, 0, 1, 1.2f, 0},
      {4.5f, 0, 1, 1.1f, 0}}},
};

class JellyTest : public EffectsTest, public ::testing::WithParamInterface<JellyCase> {
 protected:
  static int frameAt(float tSteps, float dSteps) {
    return static_cast<int>(std::lround((tSteps * kT + dSteps * kD) * 60));
  }
};

TEST_P(JellyTest, FollowsItsStepsAndEndsAtRestAfterItsLength) {
  const JellyCase& c = GetParam();
  auto* layer = stage();
  auto* sprite = zr::Sprite::create();
  sprite->setPosition(200, 300);
  layer->addChild(sprite);
  c.effect(sprite, kT, kD);
  // Checkpoints in time order; within one frame of the formula (a frame moves a scale
  // by at most 0.02 where they are taken, and the hop by 1.4 points).
  std::vector<JellyCheckpoint> points = c.checkpoints;
  std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
    return frameAt(a.tSteps, a.dSteps) < frameAt(b.tSteps, b.dSteps);
  });
  int frame = 0;
  for (const JellyCheckpoint& p : points) {
    const int at = frameAt(p.tSteps, p.dSteps);
    engine().advanceFrames(at - frame);
    frame = at;
    SCOPED_TRACE("at " + std::to_string(p.tSteps) + " t + " + std::to_string(p.dSteps) + " d");
    EXPECT_NEAR(sprite->getScaleX(), p.scaleX, 0.03f);
    EXPECT_NEAR(sprite->getScaleY(), p.scaleY, 0.03f);
    EXPECT_NEAR(sprite->getPositionY() - 300, p.rise, 2.0f);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 200);
  }
  const int end = frameAt(c.tSteps, c.dSteps);
  engine().advanceFrames(end - 3 - frame);
  EXPECT_GT(sprite->numberOfRunningActions(), 0) << "ended early";
  engine().advanceFrames(5);
  EXPECT_EQ(sprite->numberOfRunningActions(), 0) << "still running after its length";
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
  EXPECT_EQ(sprite->getPosition(), zr::Vec2(200, 300));
}

INSTANTIATE_TEST_SUITE_P(Effects, JellyTest, ::testing::ValuesIn(kJellies),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(EffectsTest, OverlappingJelliesStillEndAtRest) {
  auto* layer = stage();
  auto* sprite = zr::Sprite::create();
  layer->addChild(sprite);
  MyEffect::bouncingJelly(sprite, 0.5f, 0.5f);
  engine().advance(2.0);
  MyEffect::simpleJelly(sprite, 0.5f, 0.5f);
  engine().advance(3.0);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
}

}  // namespace
