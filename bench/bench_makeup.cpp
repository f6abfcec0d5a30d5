// The make-up's painting on the real scene and pictures, through the headless engine:
// a 300-point eye-shadow stroke (300 stamps into the eye-shadow cover and the 147 marker
// tests, frame drawing off), a frame while the eye-shadow brush moves (a finger step of 12
// points, then the frame drawn) and saveImages writing all three pictures. Every stroke,
// and every run of 25 frame steps along the 300 points, paints a fresh cover (set back,
// and its frame drawn, with the clock stopped). The stroke and the frame also run with the
// renderer drawing by plain pixman calls ("pixman"), the baseline. Allocations are counted
// while stroking: none may happen per stamp; "redrawn%" is the share of the screen each
// painting frame redrew.
//
// Run:
//   cmake --build build/<dir> --target bench_makeup
//   taskset -c 2 build/<dir>/bench/bench_makeup --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// Goals: BM_MakeUpStroke300 median <= 3 ms and allocs/stamp 0; BM_MakeUpFrame/painting
// median <= 2 ms, both on one core. BM_MakeUpSaveImages is reported.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/render_texture.h"
#include "engine/core/scene.h"
#include "engine/core/texture.h"
#include "engine/testing/harness.h"
#include "frame_stats.h"
#include "makeup/makeup_layout.h"
#include "makeup/makeup_panel_layout.h"
#include "makeup/phase2_makeup_view.h"
#include "shell/analytics_settings.h"
#include "shell/game_state.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replaced global new and delete count what the program allocates; they pair malloc
// with free themselves, which GCC cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// The make-up opened on a fresh harness, the renderer plain pixman when asked.
struct OpenMakeUp {
  static zr::HarnessOptions options(bool drawEveryFrame, bool pixman) {
    // Read when the harness makes its renderer; unset, the best SIMD level.
    if (pixman) ::setenv("ZARIMO_SIMD", "pixman", 1);
    zr::HarnessOptions o;
    o.drawEveryFrame = drawEveryFrame;
    return o;
  }
  zr::Harness h;
  Phase2_MakeUpView* view = nullptr;

  OpenMakeUp(bool drawEveryFrame, bool pixman) : h(options(drawEveryFrame, pixman)) {
    ::unsetenv("ZARIMO_SIMD");
    restoreInitialGameState();
    setAnalyticsSettings({});
    myScreenSize = zr::Size{768, 1024};
    whichLevel = Activity::MakeUp;
    h.runScene(Phase2_MakeUpView::scene());
    h.advanceFrames(1);
    view = static_cast<Phase2_MakeUpView*>(h.runningScene()->getChildren().front());
    h.advance(2.5);
  }
  ~OpenMakeUp() { restoreInitialGameState(); }

  zr::Image& shadowCover() { return view->paintNodes().shadowCover->getTexture()->mutableImage(); }
  // The eye-shadow cover set back to `fresh` (its pixels before any stroke).
  void freshCover(const std::vector<uint32_t>& fresh) {
    zr::Image& cover = shadowCover();
    cover.pixels = fresh;
    ++cover.version;
  }

  // Pages to the eye shadows and takes the first one, the finger at `at` (screen).
  void takeEyeShadow(zr::Vec2 at) {
    for (int page = 0; page < makeup::kFirstPage[2]; ++page) {
      h.tap(makeup::onScreen(makeup::kRightArrowAt));
      h.advance(0.85);
    }
    h.touchDown(h.centreOf(view->panelNodes().items[2][0]));
    h.touchMove(at);
  }
};

// The stamp runs 155 above the finger, below the lids' markers: every move tests all 147
// of them and counts none, so the stroke stays the same however often it runs.
constexpr float kFingerY = 540 - 155;

void BM_MakeUpStroke300(benchmark::State& state) {
  const bool pixman = state.range(0) != 0;
  OpenMakeUp s(false, pixman);
  const zr::Vec2 a = makeup::onScreen({234, kFingerY}), b = makeup::onScreen({534, kFingerY});
  const std::vector<uint32_t> fresh = s.shadowCover().pixels;
  s.takeEyeShadow(a);
  long stamps = 0, allocs = 0;
  for (auto _ : state) {
    // The finger back at the start over a fresh cover, unmeasured (a few milliseconds
    // against a stroke of about as many).
    state.PauseTiming();
    s.h.touchMove(a);
    s.freshCover(fresh);
    const long stampsBefore = s.view->stampCount();
    const long before = allocations.load(std::memory_order_relaxed);
    state.ResumeTiming();
    s.h.touchMove(b);
    allocs += allocations.load(std::memory_order_relaxed) - before;
    stamps += s.view->stampCount() - stampsBefore;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["stamps/stroke"] = static_cast<double>(stamps) / n;
  // Allocations of the whole move (the touch queue, two log lines): a few per move, none
  // per stamp.
  state.counters["allocs/move"] = static_cast<double>(allocs) / n;
  state.counters["allocs/stamp"] = static_cast<double>(allocs) / static_cast<double>(stamps);
  state.SetLabel(pixman ? "pixman" : "blitter");
}
BENCHMARK(BM_MakeUpStroke300)->Arg(0)->Arg(1)->ArgName("pixman")->Unit(benchmark::kMillisecond);

void BM_MakeUpFrame(benchmark::State& state) {
  const bool pixman = state.range(0) != 0;
  OpenMakeUp s(true, pixman);
  constexpr int kSteps = 25;  // 12 points each: the 300 points of the stroke
  auto at = [](int step) { return makeup::onScreen({234.0f + 12.0f * step, kFingerY}); };
  const std::vector<uint32_t> fresh = s.shadowCover().pixels;
  s.takeEyeShadow(at(0));
  int step = kSteps;
  uint64_t redrawn = 0;
  for (auto _ : state) {
    if (step == kSteps) {
      // Back to the start over a fresh cover, and the whole frame that costs drawn,
      // unmeasured.
      state.PauseTiming();
      s.h.touchMove(at(0));
      s.freshCover(fresh);
      s.h.advanceFrames(1);
      step = 0;
      state.ResumeTiming();
    }
    const uint64_t before = zr::bench::redrawnPixels(s.h.director());
    s.h.touchMove(at(++step));  // one frame: the move's stamps, then the frame
    redrawn += zr::bench::redrawnPixels(s.h.director()) - before;
    benchmark::DoNotOptimize(s.h.director().getFrame().pixels.data());
  }
  zr::bench::countRedrawn(state, redrawn);
  state.SetLabel(pixman ? "painting/pixman" : "painting");
}
BENCHMARK(BM_MakeUpFrame)->Arg(0)->Arg(1)->ArgName("pixman")->Unit(benchmark::kMillisecond);

void BM_MakeUpSaveImages(benchmark::State& state) {
  OpenMakeUp s(false, false);
  lipstickNoSet = 1;
  blushSet1No = 1;
  eyeShadowNoSet = 1;
  for (auto _ : state) {
    for (int kind : {4, 5, 3}) s.view->saveImages(kind);
  }
}
BENCHMARK(BM_MakeUpSaveImages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
