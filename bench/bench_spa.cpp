// The face spa's frame time on the real scene and pictures, through the headless engine:
// a quiet frame just after set-up, a frame while a face-mask brush moves (a typical
// finger step of 12 points: 12 eraser stamps into the mask canvas, then the frame), and
// a fast 300-point stroke's stamping alone (frame drawing off, so the one frame it runs
// does little else).
//
// Run:
//   cmake --build build/<dir> --target bench_spa
//   taskset -c 2 build/<dir>/bench/bench_spa --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// Goals: BM_SpaFrame/setup and BM_SpaFrame/stamping medians <= 4 ms per frame on one
// core; BM_SpaStroke300 median <= 3 ms.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/testing/harness.h"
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

  // The first mask brush in the hand (page 1 of the strip), the finger at `at`.
  void takeMaskBrush(zr::Vec2 at) {
    h.tap({726, 200});
    h.advance(0.6);
    h.touchDown({150, 193});  // mask-1 pot on page 1
    h.touchMove(at);
  }
};

void BM_SpaFrame(benchmark::State& state) {
  const bool stamping = state.range(0) != 0;
  OpenSpa s(true);
  const zr::Vec2 a{380, 420}, b{392, 420};
  if (stamping) s.takeMaskBrush(a);
  bool there = false;
  const long stampsBefore = s.spa->stampCount();
  for (auto _ : state) {
    if (stamping) {
      s.h.touchMove(there ? a : b);  // one frame: the move's stamps, then the frame
      there = !there;
    } else {
      s.h.advanceFrames(1);
    }
    benchmark::DoNotOptimize(s.h.director().getFrame().pixels.data());
  }
  if (stamping) {
    state.counters["stamps/frame"] = static_cast<double>(s.spa->stampCount() - stampsBefore) /
                                     static_cast<double>(state.iterations());
  }
  state.SetLabel(stamping ? "stamping" : "setup");
}
BENCHMARK(BM_SpaFrame)->Arg(0)->Arg(1)->ArgName("stamping")->Unit(benchmark::kMillisecond);

void BM_SpaStroke300(benchmark::State& state) {
  OpenSpa s(false);
  const zr::Vec2 a{230, 400}, b{530, 400};  // 300 points apart
  s.takeMaskBrush(a);
  bool there = false;
  const long stampsBefore = s.spa->stampCount();
  for (auto _ : state) {
    s.h.touchMove(there ? a : b);
    there = !there;
  }
  state.counters["stamps/stroke"] = static_cast<double>(s.spa->stampCount() - stampsBefore) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpaStroke300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
