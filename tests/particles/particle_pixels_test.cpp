#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/render/pixman_renderer.h"

namespace zr {
namespace {

// One motionless 16-point particle at (32, 32) of a 64 x 64 grey target, drawn through
// the real renderer with the blend of its file.
Image drawOne(BlendFunc blend, Color4F colour) {
  ParticleConfig c;
  c.maxParticles = 1;
  c.emissionRate = 60;
  c.lifespan = {10, 0};
  c.startSize = {16, 0};
  c.startColor.base = c.finishColor.base = colour;
  c.blend = blend;
  ParticleSystem* s = ParticleSystem::createWithConfig(c);
  s->setPosition(32, 32);
  s->update(1.0f / 60);
  Image target(64, 64, packArgb(255, 128, 128, 128));
  PixmanRenderer renderer;
  auto canvas = renderer.canvasFor(target);
  s->visit(*canvas, Affine());
  AutoreleasePool::instance().drain();
  return target;
}

TEST(ParticlePixels, AdditiveBrightensUnderTheParticleOnly) {
  // Mid grey over mid grey: covering would leave about 128, adding gives far more.
  Image img = drawOne(BlendFunc::Additive, {0.5f, 0.5f, 0.5f, 1});
  uint32_t centre = img.atBottomUp(32, 32);
  EXPECT_EQ(alphaOf(centre), 255u);
  EXPECT_GT(redOf(centre), 220u);
  EXPECT_EQ(redOf(centre), blueOf(centre));
  EXPECT_EQ(img.atBottomUp(5, 5), packArgb(255, 128, 128, 128));
  EXPECT_EQ(img.atBottomUp(32, 45), packArgb(255, 128, 128, 128));  // beyond the 8-point radius
}

TEST(ParticlePixels, NormalBlendCoversWithTheParticlesColour) {
  Image img = drawOne(BlendFunc::Normal, {0, 0, 1, 1});
  uint32_t centre = img.atBottomUp(32, 32);
  EXPECT_GT(blueOf(centre), 200u);
  EXPECT_LT(redOf(centre), 40u);  // the grey under it is nearly covered
  EXPECT_EQ(img.atBottomUp(60, 60), packArgb(255, 128, 128, 128));
}

}  // namespace
}  // namespace zr
