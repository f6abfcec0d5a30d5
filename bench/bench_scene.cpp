// The busy frame built as a scene and drawn by the engine's director: the node tree's
// own traversal and transforms on top of the renderer (bench_render.cpp draws the
// same frame from DrawItems directly).
//
// Run:
//   cmake --preset dev && cmake --build --preset dev --target bench_scene
//   taskset -c 2 build/dev/bench/bench_scene --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true      (one line)
// Goal: BM_BusySceneDraw/blitter median <= 4 ms. "pixman" is the baseline: the same
// scene with the renderer drawing every item by plain pixman calls. Every strand
// turns a little and the particles move each frame, so every frame is drawn whole.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "bench_pictures.h"
#include "engine/core/layer.h"
#include "engine/core/render_texture.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/particles/particle_system.h"
#include "engine/testing/harness.h"

namespace zr {
namespace {

Texture2D* textureOf(Image img) {
  return Texture2D::createWithImage(std::make_shared<Image>(std::move(img)));
}

// A full-screen background, a layer scaled 0.8 in y holding a full-screen render
// texture, 200 turned and tinted 40 x 200 strands, 300 additive particles.
Scene* busyScene(std::vector<Sprite*>& strands) {
  Scene* scene = Scene::create();
  Sprite* background = Sprite::createWithTexture(textureOf(bench::detailedPicture(768, 1024, 1)));
  background->setPosition(384, 512);
  scene->addChild(background);

  Layer* layer = Layer::create();
  layer->setScaleY(0.8f);
  RenderTexture* canvas = RenderTexture::create(768, 1024);
  canvas->setPosition(384, 512);
  Sprite* snapshot =
      Sprite::createWithTexture(textureOf(bench::detailedPicture(768, 1024, 2, true)));
  snapshot->setPosition(384, 512);
  canvas->visit(snapshot);
  layer->addChild(canvas);
  scene->addChild(layer);

  std::mt19937 rng(42);
  std::uniform_real_distribution<float> x(0, 768), y(0, 1024), turn(0, 360);
  Texture2D* strand = textureOf(bench::strandPicture(40, 200));
  for (int i = 0; i < 200; ++i) {
    Sprite* s = Sprite::createWithTexture(strand);
    s->setPosition(x(rng), y(rng));
    s->setRotation(turn(rng));
    s->setColor({static_cast<unsigned char>(150 + rng() % 106),
                 static_cast<unsigned char>(100 + rng() % 156),
                 static_cast<unsigned char>(80 + rng() % 176)});
    scene->addChild(s);
    strands.push_back(s);
  }

  ParticleConfig config;
  config.maxParticles = 300;
  config.emissionRate = 600;
  config.lifespan = {100, 0};  // all 300 stay alive
  config.speed = {30, 20};
  config.angle = {90, 180};
  config.startSize = {33, 16};
  config.startColor = {{1, 0.8f, 0.5f, 0.8f}, {0, 0.2f, 0.3f, 0.2f}};
  config.finishColor = config.startColor;
  config.rotationStart = {0, 180};
  config.sourcePositionVariance = {384, 512};
  config.blend = BlendFunc::Additive;
  ParticleSystem* particles = ParticleSystem::createWithConfig(config);
  particles->setTexture(textureOf(bench::softCircle(32, 4)));
  particles->setPosition(384, 512);
  scene->addChild(particles);
  return scene;
}

void BM_BusySceneDraw(benchmark::State& state) {
  const bool pixmanOnly = state.range(0) != 0;
  // Read when the harness makes its renderer; unset, the best SIMD level.
  if (pixmanOnly) ::setenv("ZARIMO_SIMD", "pixman", 1);
  HarnessOptions options;
  options.assetDir = "/nonexistent";  // everything here is made in code
  Harness h(options);
  ::unsetenv("ZARIMO_SIMD");
  std::vector<Sprite*> strands;
  Scene* scene = busyScene(strands);
  h.runScene(scene);
  h.advance(1.0);  // particles born
  ParticleSystem* particles = nullptr;
  for (Node* n : scene->getChildren()) {
    if (auto* p = dynamic_cast<ParticleSystem*>(n)) particles = p;
  }
  state.counters["particles"] = static_cast<double>(particles->getParticleCount());
  int frame = 0;
  for (auto _ : state) {
    const float turn = (++frame & 1) ? 0.5f : -0.5f;
    for (Sprite* s : strands) s->setRotation(s->getRotation() + turn);
    particles->update(1 / 60.0f);
    h.director().drawFrame();
    benchmark::DoNotOptimize(h.director().getFrame().pixels.data());
  }
  state.SetLabel(pixmanOnly ? "pixman" : "blitter");
}
BENCHMARK(BM_BusySceneDraw)->Arg(0)->Arg(1)->ArgName("pixman")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
