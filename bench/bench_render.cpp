// Renderer benchmarks: the busy frame and the eraser, each beside the same work done
// by pixman alone (the baseline), so the ratio holds on a noisy machine.
//
// Run (one core, medians of 10):
//   cmake --preset dev && cmake --build --preset dev --target bench_render
//   taskset -c 2 build/dev/bench/bench_render --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true      (one line)
// Goals: BM_BusyFrame/blitter median <= 4 ms; BM_EraserStamps/blitter <= 3 ms.
//
// Paths: "blitter" is the engine's renderer at the best SIMD level of this processor;
// "avx2", "sse2" and "scalar" force a level; "pixman" draws every item with plain
// pixman calls (one composite per item: bilinear transformed composites, opacity
// through a solid mask; a tinted item first goes through a SRC composite with a
// solid component-alpha mask of its colour into a scratch picture).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "bench_pictures.h"
#include "engine/render/pixman_renderer.h"

namespace zr {
namespace {

constexpr int kW = 768, kH = 1024;

enum PathArg { kBlitter, kAvx2, kSse2, kScalar, kPixman };

bool optionsFor(int arg, RendererOptions* o) {
  o->spanBlitter = arg != kPixman;
  if (arg == kAvx2) o->simd = SimdLevel::Avx2;
  if (arg == kSse2) o->simd = SimdLevel::Sse2;
  if (arg == kScalar) o->simd = SimdLevel::Scalar;
  return arg == kBlitter || arg == kPixman || simdLevelSupported(o->simd);
}

void pathArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("path");
  for (int p : {kBlitter, kAvx2, kSse2, kScalar, kPixman}) b->Arg(p);
  b->Unit(benchmark::kMillisecond);
}

const char* pathName(int arg) {
  static const char* names[] = {"blitter", "avx2", "sse2", "scalar", "pixman"};
  return names[arg];
}

// Node-style placement: position, clockwise degrees, scale, anchor in content units.
Affine place(Vec2 pos, float degrees, float sx, float sy, Vec2 anchor) {
  return Affine::translation(pos.x, pos.y) *
         Affine::rotation(-degrees * std::numbers::pi_v<float> / 180) * Affine::scaling(sx, sy) *
         Affine::translation(-anchor.x, -anchor.y);
}

DrawItem item(const Image& pic, Affine t, Color3B color = {}, unsigned char opacity = 255,
              BlendFunc blend = BlendFunc::Normal) {
  DrawItem d;
  d.image = &pic;
  d.transform = t;
  d.color = color;
  d.opacity = opacity;
  d.blend = blend;
  return d;
}

struct BusyFrame {
  Image background = bench::detailedPicture(kW, kH, 1);
  Image snapshot = bench::detailedPicture(kW, kH, 2, true);  // a render texture's picture
  Image strand = bench::strandPicture(40, 200);
  Image dot = bench::softCircle(32, 4);
  std::vector<DrawItem> background_, layer, sprites, particles;

  BusyFrame() {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(0, kW), y(0, kH), turn(0, 360), u(0, 1);
    auto tint = [&] {
      return Color3B{static_cast<unsigned char>(150 + rng() % 106),
                     static_cast<unsigned char>(100 + rng() % 156),
                     static_cast<unsigned char>(80 + rng() % 176)};
    };
    background_.push_back(item(background, Affine::identity()));
    // A layer at (0, 0) scaled 0.8 in y about its centre, holding the render texture
    // sprite at the layer's centre.
    const Affine layerXf = place({384, 512}, 0, 1, 0.8f, {384, 512});
    layer.push_back(item(snapshot, layerXf * place({384, 512}, 0, 1, 1, {384, 512})));
    for (int i = 0; i < 200; ++i) {
      sprites.push_back(item(strand, place({x(rng), y(rng)}, turn(rng), 1, 1, {20, 100}), tint()));
    }
    for (int i = 0; i < 300; ++i) {
      const float s = 0.5f + u(rng);
      particles.push_back(item(dot, place({x(rng), y(rng)}, turn(rng), s, s, {16, 16}), tint(),
                               static_cast<unsigned char>(100 + rng() % 156), BlendFunc::Additive));
    }
  }

  // As the director draws a frame: held back to endFrame(), front to back where it
  // can be.
  void draw(Canvas& c, bool withBackground, bool withLayer, bool withSprites,
            bool withParticles) const {
    c.beginFrame();
    c.clear({0, 0, 0, 1});
    if (withBackground) c.drawBatch(background_.data(), background_.size());
    if (withLayer) c.drawBatch(layer.data(), layer.size());
    if (withSprites) c.drawBatch(sprites.data(), sprites.size());
    if (withParticles) c.drawBatch(particles.data(), particles.size());
    c.endFrame();
  }
};

const BusyFrame& busyFrame() {
  static const BusyFrame f;
  return f;
}

void runFrame(benchmark::State& state, bool bg, bool layer, bool sprites, bool particles) {
  RendererOptions o;
  if (!optionsFor(static_cast<int>(state.range(0)), &o))
    return state.SkipWithError("not on this CPU");
  const BusyFrame& f = busyFrame();
  Image frame(kW, kH);
  PixmanCanvas canvas(frame, o);
  for (auto _ : state) {
    // Taken as changed elsewhere: every frame is drawn whole, as if everything moved.
    ++frame.version;
    f.draw(canvas, bg, layer, sprites, particles);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.SetLabel(pathName(static_cast<int>(state.range(0))));
}

// The whole busy frame: clear, full-screen background, the layer scaled 0.8 in y
// holding a full-screen render texture, 200 turned and tinted 40 x 200 strands, 300
// additive particle quads.
void BM_BusyFrame(benchmark::State& state) {
  runFrame(state, true, true, true, true);
}
BENCHMARK(BM_BusyFrame)->Apply(pathArgs);

// Its parts, to see where the time goes.
void BM_FrameBackgroundAndLayer(benchmark::State& state) {
  runFrame(state, true, true, false, false);
}
BENCHMARK(BM_FrameBackgroundAndLayer)->Apply(pathArgs);
void BM_FrameClearOnly(benchmark::State& state) {
  runFrame(state, false, false, false, false);
}
BENCHMARK(BM_FrameClearOnly)->Apply(pathArgs);
void BM_FrameBackgroundOnly(benchmark::State& state) {
  runFrame(state, true, false, false, false);
}
BENCHMARK(BM_FrameBackgroundOnly)->Apply(pathArgs);
void BM_FrameStrands(benchmark::State& state) {
  runFrame(state, false, false, true, false);
}
BENCHMARK(BM_FrameStrands)->Apply(pathArgs);
void BM_FrameParticles(benchmark::State& state) {
  runFrame(state, false, false, false, true);
}
BENCHMARK(BM_FrameParticles)->Apply(pathArgs);

// Pixel cost with little row overhead: one 600 x 600 picture, turned 30 degrees and
// tinted, long rows (about 300,000 pixels drawn).
void BM_TurnedLargePicture(benchmark::State& state) {
  RendererOptions o;
  if (!optionsFor(static_cast<int>(state.range(0)), &o))
    return state.SkipWithError("not on this CPU");
  const Image pic = bench::detailedPicture(600, 600, 4);
  const DrawItem d = item(pic, place({384, 512}, 30, 0.9f, 0.9f, {300, 300}), {250, 200, 150});
  Image frame(kW, kH);
  PixmanCanvas canvas(frame, o);
  for (auto _ : state) {
    canvas.draw(d);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.SetLabel(pathName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TurnedLargePicture)->Apply(pathArgs);

// 300 stamps of a 150 x 150 soft circle erased from a 768 x 1024 render texture
// along a finger's stroke, one begin/end of drawing. `turned` gives each stamp a
// rotation, as the spa's eraser has.
void runEraser(benchmark::State& state, bool turned) {
  RendererOptions o;
  if (!optionsFor(static_cast<int>(state.range(0)), &o))
    return state.SkipWithError("not on this CPU");
  const Image stamp = bench::softCircle(150, 50);
  const Image painted = bench::detailedPicture(kW, kH, 3);
  std::vector<DrawItem> stamps;
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    const float t = i / 300.0f;
    const Vec2 p{100 + 560 * t, 512 + 300 * std::sin(t * 6.28f)};
    stamps.push_back(item(
        stamp,
        place({std::round(p.x), std::round(p.y)}, turned ? float(rng() % 360) : 0, 1, 1, {75, 75}),
        {}, 255, BlendFunc::Erase));
  }
  Image texture = painted;
  PixmanCanvas canvas(texture, o);
  for (auto _ : state) {
    state.PauseTiming();
    texture.pixels = painted.pixels;
    state.ResumeTiming();
    canvas.drawBatch(stamps.data(), stamps.size());
    benchmark::DoNotOptimize(texture.pixels.data());
  }
  state.SetLabel(pathName(static_cast<int>(state.range(0))));
}

void BM_EraserStamps(benchmark::State& state) {
  runEraser(state, false);
}
BENCHMARK(BM_EraserStamps)->Apply(pathArgs);
void BM_EraserStampsTurned(benchmark::State& state) {
  runEraser(state, true);
}
BENCHMARK(BM_EraserStampsTurned)->Apply(pathArgs);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
