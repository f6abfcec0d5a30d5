// A hair salon's frames, built as nodes and drawn by the director: a full-screen
// room, the face, a layer squeezed to 0.8 in y holding 182 tinted 40 x 300 hair
// strands hanging from the scalp, 300 small soap bubbles over them and the dryer's
// puffs (additive particles) on top.
//
// Run:
//   cmake --preset dev && cmake --build --preset dev --target bench_salon
//   taskset -c 2 build/dev/bench/bench_salon --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// Goals (one core): BM_SalonFrame/dryer median <= 3 ms, /comb <= 2 ms, /idle <= 0.5 ms.
// "pixman:1" is the baseline: the same frames with every item drawn by plain pixman
// calls, and every frame drawn whole.
//
//   dryer: a dryer drag turns every strand each frame; its puffs fly.
//   comb:  a comb (towel, spray, scissors) turns 20 neighbouring strands a frame.
//   idle:  nothing moves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench_pictures.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/particles/particle_system.h"
#include "engine/testing/harness.h"

namespace zr {
namespace {

constexpr int kStrands = 182, kBubbles = 300;

Texture2D* textureOf(Image img) {
  return Texture2D::createWithImage(std::make_shared<Image>(std::move(img)));
}

struct Salon {
  Scene* scene = nullptr;
  std::vector<Sprite*> strands;
  std::vector<float> baseTurn;
  ParticleSystem* puffs = nullptr;
};

Salon buildSalon(bool dryer) {
  Salon s;
  s.scene = Scene::create();
  Sprite* room = Sprite::createWithTexture(textureOf(bench::detailedPicture(768, 1024, 1)));
  room->setPosition(384, 512);
  s.scene->addChild(room);
  Sprite* face = Sprite::createWithTexture(textureOf(bench::detailedPicture(360, 440, 2, true)));
  face->setPosition(384, 470);
  s.scene->addChild(face);

  Layer* hair = Layer::create();
  hair->setScaleY(0.8f);
  s.scene->addChild(hair);
  Texture2D* strand = textureOf(bench::strandPicture(40, 300));
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(0, 1);
  for (int i = 0; i < kStrands; ++i) {
    // Roots along the scalp's arc, the strands hanging from them (anchor at the top).
    const float a = 3.14159f * (0.1f + 0.8f * i / (kStrands - 1));
    Sprite* sp = Sprite::createWithTexture(strand);
    sp->setAnchorPoint({0.5f, 1.0f});
    sp->setPosition(384 - 190 * std::cos(a), 760 + 120 * std::sin(a) + 20 * u(rng));
    const float turn = (std::cos(a) * 35) + (u(rng) - 0.5f) * 10;
    sp->setRotation(turn);
    sp->setColor({static_cast<unsigned char>(170 + rng() % 60),
                  static_cast<unsigned char>(90 + rng() % 50),
                  static_cast<unsigned char>(40 + rng() % 40)});
    hair->addChild(sp);
    s.strands.push_back(sp);
    s.baseTurn.push_back(turn);
  }

  Texture2D* bubble = textureOf(bench::softCircle(24, 8));
  for (int i = 0; i < kBubbles; ++i) {
    Sprite* b = Sprite::createWithTexture(bubble);
    b->setPosition(200 + 368 * u(rng), 380 + 520 * u(rng));
    b->setScale(0.6f + 0.8f * u(rng));
    b->setOpacity(static_cast<unsigned char>(120 + rng() % 100));
    s.scene->addChild(b);
  }

  ParticleConfig config;
  config.maxParticles = 80;
  config.emissionRate = dryer ? 80 : 0;
  config.lifespan = {1, 0.2f};
  config.speed = {120, 40};
  config.angle = {250, 20};
  config.startSize = {48, 16};
  config.finishSize = {90, 20};
  config.startColor = {{1, 1, 1, 0.5f}, {0, 0, 0, 0.2f}};
  config.finishColor = {{1, 1, 1, 0}, {0, 0, 0, 0}};
  config.sourcePositionVariance = {30, 30};
  config.blend = BlendFunc::Additive;
  s.puffs = ParticleSystem::createWithConfig(config);
  s.puffs->setTexture(textureOf(bench::softCircle(64, 8)));
  s.puffs->setPosition(520, 900);
  s.scene->addChild(s.puffs);
  return s;
}

enum Kind { kDryer, kComb, kIdle };

void BM_SalonFrame(benchmark::State& state) {
  const Kind kind = static_cast<Kind>(state.range(0));
  const bool pixmanOnly = state.range(1) != 0;
  // Read when the harness makes its renderer; unset, the best SIMD level.
  if (pixmanOnly) ::setenv("ZARIMO_SIMD", "pixman", 1);
  HarnessOptions options;
  options.assetDir = "/nonexistent";  // everything here is made in code
  Harness h(options);
  ::unsetenv("ZARIMO_SIMD");
  Salon s = buildSalon(kind == kDryer);
  h.runScene(s.scene);
  h.advance(1.0);  // puffs born
  h.director().drawFrame();
  int frame = 0, first = 0;
  for (auto _ : state) {
    ++frame;
    if (kind == kDryer) {
      for (int i = 0; i < kStrands; ++i) {
        s.strands[i]->setRotation(s.baseTurn[i] + 6 * std::sin(frame * 0.3f + i * 0.05f));
      }
      s.puffs->update(1 / 60.0f);
    } else if (kind == kComb) {
      // The comb sweeps across the head, 20 strands under it at a time.
      for (int k = 0; k < 20; ++k) {
        const int i = (first + k) % kStrands;
        s.strands[i]->setRotation(s.baseTurn[i] + ((frame & 1) ? 4.0f : -4.0f));
      }
      first = (first + 3) % kStrands;
    }
    h.director().drawFrame();
    benchmark::DoNotOptimize(h.director().getFrame().pixels.data());
  }
  state.counters["puffs"] = static_cast<double>(s.puffs->getParticleCount());
  static const char* names[] = {"dryer", "comb", "idle"};
  state.SetLabel(std::string(names[kind]) + (pixmanOnly ? " pixman" : " blitter"));
}
BENCHMARK(BM_SalonFrame)
    ->ArgNames({"kind", "pixman"})
    ->ArgsProduct({{kDryer, kComb, kIdle}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
