// The face spa's frame time on the real scene and pictures, through the headless engine:
// a frame with no finger on the screen just after set-up (only the girl's blinking and
// the idle animations move: "idle"), a frame while a face-mask brush moves (a typical
// finger step of 12 points: 12 eraser stamps into the mask canvas, then the frame), and
// a fast 300-point stroke's stamping alone (frame drawing off, so the one frame it runs
// does little else). Every stroke, and every run of 25 frame steps along 300 points,
// erases a fresh mask canvas (set back, and its frame drawn, with the clock stopped);
// "redrawn%" is the share of the screen each frame redrew.
//
// Run:
//   cmake --build build/<dir> --target bench_spa
//   taskset -c 2 build/<dir>/bench/bench_spa --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// Goals: BM_SpaFrame/idle and BM_SpaFrame/stamping medians <= 4 ms per frame on one
// core; BM_SpaStroke300 median <= 3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/render_texture.h"
#include "engine/core/scene.h"
#include "engine/core/texture.h"
#include "engine/testing/harness.h"
#include "frame_stats.h"
#include "shell/analytics_settings.h"
#include "shell/game_state.h"
#include "spa/spa_view.h"

namespace {

// The spa opened on a fresh harness; `drawEveryFrame` draws each frame as the app does.
struct OpenSpa {
  zr::Harness h;
  SpaView* spa = nullptr;

  static zr::HarnessOptions options(bool drawEveryFrame) {
    zr::HarnessOptions o;
    o.drawEveryFrame = drawEveryFrame;
    return o;
  }
  explicit OpenSpa(bool drawEveryFrame) : h(options(drawEveryFrame)) {
    restoreInitialGameState();
    setAnalyticsSettings({});
    myScreenSize = zr::Size{768, 1024};
    h.runScene(SpaView::scene());
    h.advanceFrames(1);
    spa = static_cast<SpaView*>(h.runningScene()->getChildren().front());
    h.advance(2.5);
  }
  ~OpenSpa() { restoreInitialGameState(); }

  zr::Image& canvas() { return spa->faceNodes().canvas->getTexture()->mutableImage(); }

  // The first mask brush in the hand (page 1 of the strip), the finger at `at`. Taking it
  // draws the face into the mask canvas: what the strokes erase, kept in `fresh`.
  void takeMaskBrush(zr::Vec2 at) {
    h.tap({726, 200});
    h.advance(0.6);
    h.touchDown({150, 193});  // mask-1 pot on page 1
    fresh = canvas().pixels;
    h.touchMove(at);
  }
  void freshCanvas() {
    zr::Image& c = canvas();
    c.pixels = fresh;
    ++c.version;
  }
  std::vector<uint32_t> fresh;
};

void BM_SpaFrame(benchmark::State& state) {
  const bool stamping = state.range(0) != 0;
  OpenSpa s(true);
  constexpr int kSteps = 25;  // 12 points each: 300 points
  auto at = [](int step) { return zr::Vec2{230.0f + 12.0f * step, 420}; };
  if (stamping) s.takeMaskBrush(at(0));
  int step = kSteps;
  long stamps = 0;
  uint64_t redrawn = 0;
  for (auto _ : state) {
    if (stamping && step == kSteps) {
      // Back to the start over a fresh canvas, and the whole frame that costs drawn,
      // unmeasured.
      state.PauseTiming();
      s.h.touchMove(at(0));
      s.freshCanvas();
      s.h.advanceFrames(1);
      step = 0;
      state.ResumeTiming();
    }
    const uint64_t before = zr::bench::redrawnPixels(s.h.director());
    const long stampsBefore = s.spa->stampCount();
    if (stamping)
      s.h.touchMove(at(++step));  // one frame: the move's stamps, then the frame
    else
      s.h.advanceFrames(1);
    stamps += s.spa->stampCount() - stampsBefore;
    redrawn += zr::bench::redrawnPixels(s.h.director()) - before;
    benchmark::DoNotOptimize(s.h.director().getFrame().pixels.data());
  }
  if (stamping)
    state.counters["stamps/frame"] =
        static_cast<double>(stamps) / static_cast<double>(state.iterations());
  zr::bench::countRedrawn(state, redrawn);
  state.SetLabel(stamping ? "stamping" : "idle");
}
BENCHMARK(BM_SpaFrame)->Arg(0)->Arg(1)->ArgName("stamping")->Unit(benchmark::kMillisecond);

void BM_SpaStroke300(benchmark::State& state) {
  OpenSpa s(false);
  const zr::Vec2 a{230, 400}, b{530, 400};  // 300 points apart
  s.takeMaskBrush(a);
  long stamps = 0;
  for (auto _ : state) {
    // The finger back at the start over a fresh canvas, unmeasured.
    state.PauseTiming();
    s.h.touchMove(a);
    s.freshCanvas();
    const long stampsBefore = s.spa->stampCount();
    state.ResumeTiming();
    s.h.touchMove(b);
    stamps += s.spa->stampCount() - stampsBefore;
  }
  state.counters["stamps/stroke"] =
      static_cast<double>(stamps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpaStroke300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
