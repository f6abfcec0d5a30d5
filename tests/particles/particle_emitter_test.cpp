/*
 * Steps ParticleEmitter through frames of 1/60 s and checks how many particles it holds, how they
 * move and look, and how the seed governs them. Tests mostly start from steady, change the fields
 * they are about, build an emitter with a seed and advance it with run. Time comes only from the
 * argument of update, so counts and positions can be worked out by hand. A newborn particle is not
 * moved in the update that creates it, which is why the motion tests make one update before they
 * count frames.
 */
#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zr {
namespace {

constexpr float kFrame = 1.0f / 60;

// Long-lived, motionless particles: counts show births only.
ParticleConfig steady(int maxParticles, float rate, float duration = -1) {
  // A lifespan of 100 s outlasts each run made with it unchanged, the longest being 600 frames or
  // 10 s. A duration of -1 means emission without end.
  ParticleConfig c;
  c.maxParticles = maxParticles;
  c.emissionRate = rate;
  c.duration = duration;
  c.lifespan = {100, 0};
  c.startColor.base = {1, 1, 1, 1};
  c.finishColor.base = {1, 1, 1, 1};
  c.startSize = {10, 0};
  return c;
}

// The origin is handed over anew each frame and places only the particles born in that frame.
void run(ParticleEmitter& e, int frames, Vec2 origin = {}) {
  for (int i = 0; i < frames; ++i) e.update(kFrame, origin);
}

TEST(ParticleEmitter, EmitsAtItsRateOverVirtualTime) {
  struct Case {
    float rate;
    int frames;
    size_t expected;
  };
  // Fractions of a particle carry over: 7 per second is about 0.12 a frame, yet 60 frames give 7.
  // A part not yet whole gives no birth: 1000 / 60 = 16.7 yields 16.
  const Case cases[] = {{30, 60, 30}, {30, 120, 60}, {100, 6, 10}, {7, 60, 7}, {1000, 1, 16}};
  for (const auto& c : cases) {
    ParticleEmitter e(steady(10000, c.rate), 1);
    run(e, c.frames);
    EXPECT_EQ(e.particles().size(), c.expected) << c.rate << "/s for " << c.frames << " frames";
  }
}

TEST(ParticleEmitter, NeverHoldsMoreThanMaxParticles) {
  // About 16 births a frame fill the 20 places in the second frame. Being full does not make the
  // emitter inactive.
  ParticleEmitter e(steady(20, 1000), 1);
  for (int i = 0; i < 120; ++i) {
    e.update(kFrame, {});
    EXPECT_LE(e.particles().size(), 20u);
  }
  EXPECT_EQ(e.particles().size(), 20u);
  EXPECT_TRUE(e.isActive());
}

TEST(ParticleEmitter, ADurationStopsEmissionByItself) {
  ParticleEmitter e(steady(1000, 60, 0.5f), 1);
  // 29 frames are 0.483 s, just short of the duration; the next frame reaches 0.5 s and ends
  // emission.
  run(e, 29);
  EXPECT_TRUE(e.isActive());
  run(e, 1);
  EXPECT_FALSE(e.isActive());
  EXPECT_EQ(e.particles().size(), 30u);  // 0.5 s at 60 per second, no more
  run(e, 60);
  EXPECT_EQ(e.particles().size(), 30u);

  ParticleEmitter forever(steady(1000, 60, -1), 1);
  run(forever, 600);
  EXPECT_TRUE(forever.isActive());
}

TEST(ParticleEmitter, StopLetsLiveParticlesFinishAndResetStartsAfresh) {
  ParticleConfig c = steady(1000, 60);
  c.lifespan = {0.5f, 0};
  ParticleEmitter e(c, 1);
  run(e, 60);
  const size_t live = e.particles().size();
  EXPECT_NEAR(static_cast<double>(live), 30, 1);  // steady state: rate * lifespan
  e.stop();
  EXPECT_FALSE(e.isActive());
  size_t last = live;
  // 40 frames are 0.67 s, longer than the 0.5 s lifespan, so the last particle born before stop is
  // gone by the end.
  for (int i = 0; i < 40; ++i) {
    e.update(kFrame, {});
    EXPECT_LE(e.particles().size(), last) << "born after stop";
    last = e.particles().size();
  }
  EXPECT_TRUE(e.particles().empty());

  e.reset();
  EXPECT_TRUE(e.isActive());
  run(e, 30);
  // Exactly 30 again: reset starts the count of time and births from nothing.
  EXPECT_EQ(e.particles().size(), 30u);
}

TEST(ParticleEmitter, ParticlesStayWhereTheyWereBornWhenTheSystemMoves) {
  // 60 per second is one birth per frame, so particle 0 belongs to the first origin and particle 1
  // to the second.
  ParticleConfig c = steady(100, 60);
  c.angle = {0, 0};
  c.speed = {60, 0};
  ParticleEmitter e(c, 1);
  e.update(kFrame, {100, 200});
  ASSERT_EQ(e.particles().size(), 1u);
  run(e, 1, {500, 600});  // the system moved
  ASSERT_EQ(e.particles().size(), 2u);
  EXPECT_EQ(e.particles()[0].origin, Vec2(100, 200));
  EXPECT_EQ(e.particles()[1].origin, Vec2(500, 600));
  EXPECT_FLOAT_EQ(e.particles()[0].pos.x, 1);  // one frame at 60 points per second, along +x
  EXPECT_EQ(e.particles()[1].pos, Vec2());     // newborn: at its origin
}

TEST(ParticleEmitter, MotionFollowsAngleSpeedGravityAndRadialAcceleration) {
  // With one place and a high rate, a single particle is born in the first update and keeps its
  // place for the whole run.
  ParticleConfig c = steady(1, 1000);
  c.angle = {90, 0};
  c.speed = {100, 0};
  ParticleEmitter up(c, 1);
  up.update(kFrame, {});
  // 30 frames are 0.5 s, so at 100 points per second and an angle of 90 the particle rises 50
  // along +y.
  run(up, 30);
  EXPECT_NEAR(up.particles()[0].pos.x, 0, 1e-3);
  EXPECT_NEAR(up.particles()[0].pos.y, 50, 1e-3);

  c.speed = {0, 0};
  c.gravity = {0, -120};
  ParticleEmitter falling(c, 1);
  falling.update(kFrame, {});
  // Stepping frame by frame gives -120 / 3600 * 1830 = -61, not the -60 of the continuous formula.
  run(falling, 60);
  // Velocity first, then position, each frame: y = g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(falling.particles()[0].pos.y, -120.0 / 3600 * 60 * 61 / 2, 1e-2);

  c.gravity = {};
  // Radial acceleration needs a distance from the origin to have a direction, so the births are
  // spread along x.
  c.sourcePositionVariance = {10, 0};
  c.radialAccel = {100, 0};
  c.maxParticles = 50;
  ParticleEmitter outward(c, 1);
  outward.update(kFrame, {});
  std::vector<float> startX;
  for (const auto& p : outward.particles()) startX.push_back(p.pos.x);
  run(outward, 30);
  // No particle dies in this half second, so index i still means the same one.
  for (size_t i = 0; i < startX.size(); ++i) {
    // Starts very near the centre are left out, as their direction outward hangs on a tiny offset.
    if (std::fabs(startX[i]) < 0.5f) continue;
    EXPECT_GT(std::fabs(outward.particles()[i].pos.x), std::fabs(startX[i]));
    EXPECT_EQ(std::signbit(outward.particles()[i].pos.x), std::signbit(startX[i]));
  }
}

TEST(ParticleEmitter, VariancesStayInTheirRangesAndColoursInZeroOne) {
  // 200000 / 60 is about 3333 births, more than the 2000 places, so one update fills the system
  // and the values read below are those at birth, before motion or fading.
  ParticleConfig c = steady(2000, 200000);
  c.lifespan = {2, 1};
  c.startSize = {20, 5};
  c.speed = {50, 50};
  // Red may reach 0.9 + 0.3 = 1.2 and blue may fall to 0.1 - 0.3 = -0.2, so the colours stay in
  // range only if they are clamped.
  c.startColor = {{0.9f, 0.5f, 0.1f, 1}, {0.3f, 0.5f, 0.3f, 0}};
  c.finishColor = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  c.rotationStart = {45, 45};
  c.sourcePositionVariance = {30, 40};
  ParticleEmitter e(c, 7);
  e.update(kFrame, {});
  ASSERT_EQ(e.particles().size(), 2000u);
  float minSize = 1e9, maxSize = -1;
  for (const auto& p : e.particles()) {
    EXPECT_GT(p.timeToLive, 0);
    EXPECT_LE(p.timeToLive, 3);
    EXPECT_GE(p.size, 15);
    EXPECT_LE(p.size, 25);
    EXPECT_LE(std::fabs(p.pos.x), 30);
    EXPECT_LE(std::fabs(p.pos.y), 40);
    EXPECT_GE(p.rotation, 0);
    EXPECT_LE(p.rotation, 90);
    for (float ch : {p.color.r, p.color.g, p.color.b, p.color.a}) {
      EXPECT_GE(ch, 0);
      EXPECT_LE(ch, 1);
    }
    minSize = std::min(minSize, p.size);
    maxSize = std::max(maxSize, p.size);
  }
  // The variance is really used, across most of its range.
  EXPECT_LT(minSize, 16);
  EXPECT_GT(maxSize, 24);
}

TEST(ParticleEmitter, SizeColourAndSpinReachTheirEndValuesOverTheLife) {
  ParticleConfig c = steady(1, 1000);
  c.lifespan = {1, 0};
  c.startSize = {40, 0};
  c.finishSize = {10, 0};
  c.startColor.base = {1, 0, 0, 1};
  c.finishColor.base = {0, 0, 1, 0.5f};
  c.rotationStart = {0, 0};
  c.rotationEnd = {90, 0};
  // Set by hand, because this config does not come from the parser, which would set it on finding
  // the key.
  c.hasRotationEnd = true;
  ParticleEmitter e(c, 1);
  e.update(kFrame, {});
  run(e, 30);  // half the life
  const Particle& p = e.particles().at(0);
  // Halfway through, each value is midway between its ends: size (40 + 10) / 2 = 25, alpha (1 +
  // 0.5) / 2 = 0.75.
  EXPECT_NEAR(p.size, 25, 0.01);
  EXPECT_NEAR(p.color.r, 0.5, 1e-3);
  EXPECT_NEAR(p.color.b, 0.5, 1e-3);
  EXPECT_NEAR(p.color.a, 0.75, 1e-3);
  EXPECT_NEAR(p.rotation, 45, 0.01);
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
  ParticleConfig c = steady(500, 200);
  // A variance of 180 lets directions cover the full circle, so the positions depend strongly on
  // the draws.
  c.angle = {0, 180};
  c.speed = {50, 40};
  c.lifespan = {1, 0.5f};
  ParticleEmitter a(c, 42), b(c, 42), other(c, 43);
  run(a, 90);
  run(b, 90);
  run(other, 90);
  // Equal sizes are required first, since the loop indexes both lists with one counter.
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (size_t i = 0; i < a.particles().size(); ++i)
    EXPECT_EQ(a.particles()[i].pos, b.particles()[i].pos);
  EXPECT_NE(a.particles()[0].pos, other.particles()[0].pos);
}

TEST(ParticleEmitter, BirthsThatDieAtOnceStillCountAgainstTheFrame) {
  // A lifespan below zero with a huge rate must not loop for millions of births.
  ParticleConfig c = steady(100, 1e8f);
  // Such particles never fill the 100 places, so the limit on live ones cannot end the births of a
  // frame; the births themselves have to be counted.
  c.lifespan = {-1, 0};
  ParticleEmitter e(c, 1);
  run(e, 60);
  EXPECT_TRUE(e.particles().empty());
}

TEST(ParticleEmitter, AnEmptySystemEmitsNothingAndIsNotActive) {
  ParticleEmitter empty;
  run(empty, 60);
  EXPECT_TRUE(empty.particles().empty());
  EXPECT_FALSE(empty.isActive());
  // Unlike the reset after a stop, this one has nothing to emit, so the emitter stays inactive.
  empty.reset();
  EXPECT_FALSE(empty.isActive());
}

}  // namespace
}  // namespace zr
