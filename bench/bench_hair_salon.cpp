// The hair salon's frame time on the real scene and pictures, through the headless engine
// drawing every frame as the app does, and one tool move over the hair model alone.
//
//   BM_HairSalonFrame/dryer: the dryer dragged over the hair (every strand turns and
//     flutters, every front strand is re-ordered) with 300 foam bubbles pulsing and the
//     dryer's puffs flying: the salon's worst frame.
//   BM_HairSalonFrame/comb, /towel, /spray, /scissors: that tool dragged over the left
//     hair, one accepted move a frame.
//   BM_HairSalonFrame/idle: nothing touched (the face timer and the hint still run).
//   BM_HairModelStep/<tool>: one accepted move of the tool over the default look's 182
//     strands, model only; "allocs" counts heap allocations per step.
//
// "pixman:1" is the baseline: the same frames with every item drawn by plain pixman calls,
// every frame whole.
//
// Run:
//   cmake --build build/<dir> --target bench_hair_salon
//   taskset -c 2 build/<dir>/bench/bench_hair_salon --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// Goals (one core): dryer median <= 2.5 ms; comb, towel, spray, scissors <= 2 ms; idle
// <= 0.5 ms; every model step <= 50 us with no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/testing/harness.h"
#include "hair/hair_default_look.h"
#include "hair/hair_layout.h"
#include "hair/hair_salon.h"
#include "hair/hair_tools.h"
#include "shell/analytics_settings.h"
#include "shell/game_state.h"

// Heap allocations of the whole program, to show that a model step makes none.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that and warns at every delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using hair::Side;

zr::Vec2 onScreen(zr::Vec2 p) {
  return {p.x, hair::screenYOf(p.y)};
}

// The salon opened on a fresh harness, touches on.
struct OpenSalon {
  zr::Harness h;
  HairSalon* salon = nullptr;

  static zr::HarnessOptions options(bool pixman) {
    // Read when the harness makes its renderer; unset, the best SIMD level.
    if (pixman) ::setenv("ZARIMO_SIMD", "pixman", 1);
    zr::HarnessOptions o;
    o.drawEveryFrame = true;
    return o;
  }
  explicit OpenSalon(bool pixman = false) : h(options(pixman)) {
    ::unsetenv("ZARIMO_SIMD");
    restoreInitialGameState();
    setAnalyticsSettings({});
    myScreenSize = zr::Size{768, 1024};
    h.runScene(HairSalon::scene());
    h.advanceFrames(1);
    salon = static_cast<HairSalon*>(h.runningScene()->getChildren().front());
    h.advance(2.5);
  }
  ~OpenSalon() { restoreInitialGameState(); }

  void tap(zr::Vec2 layerPoint) {
    h.tap(onScreen(layerPoint));
    h.advance(0.5);
  }
  void stage(int s) {
    while (salon->toolStage() < s) tap(hair::kRightArrowAt);
  }
};

enum class Drag { Idle, Dryer, Comb, Towel, Spray, Scissors };

// A circle of 12-unit steps around a point: each accepted move reaches strands the last
// one did not.
std::vector<zr::Vec2> circleAround(zr::Vec2 c, float r) {
  std::vector<zr::Vec2> path;
  const int n = static_cast<int>(2 * 3.14159265f * r / 12);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    path.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return path;
}

// The point of the left hair over most strands at set-up.
zr::Vec2 busiestPoint(const hair::HairModel& m) {
  zr::Vec2 best;
  int most = -1;
  for (float x = 60; x < 330; x += 6) {
    for (float y = 380; y < 700; y += 6) {
      int n = 0;
      for (Side side : {Side::Front, Side::Back})
        for (int i = 0; i < m.count(side); ++i) n += m.fingerOnStrand(side, i, {x, y});
      if (n > most) most = n, best = {x, y};
    }
  }
  return best;
}

// The strands whose look differs between two copies of the hair.
int changedStrands(const hair::HairModel& a, const hair::HairModel& b) {
  int n = 0;
  for (Side side : {Side::Front, Side::Back}) {
    for (int i = 0; i < a.count(side); ++i) {
      const hair::Strand &x = a.strand(side, i), &y = b.strand(side, i);
      n += x.rotation != y.rotation || x.scaleX != y.scaleX || x.scaleY != y.scaleY ||
           x.pictureSerial != y.pictureSerial || x.tint != y.tint || x.visible != y.visible;
    }
  }
  return n;
}

void BM_HairSalonFrame(benchmark::State& state) {
  const auto drag = static_cast<Drag>(state.range(0));
  const bool pixman = state.range(1) != 0;
  OpenSalon s(pixman);
  // Where the finger goes round: above the crown for the dryer, over the left hair for
  // the others.
  zr::Vec2 centre{384, 880};
  const float radius = 60;
  switch (drag) {
    case Drag::Idle:
      break;
    case Drag::Dryer:
      for (int i = 0; i < 300; ++i)
        s.salon->model().bubbles().add({150.0f + (i % 20) * 24, 300.0f + (i / 20) * 30}, 0.4f, 0.5f,
                                       0.7f);
      s.stage(2);
      s.tap(hair::kToolPlaces[5]);
      break;
    case Drag::Comb:
      s.stage(2);
      s.tap(hair::kToolPlaces[4]);
      break;
    case Drag::Towel:
      s.tap(hair::kToolPlaces[1]);
      break;
    case Drag::Spray:
      s.stage(5);
      break;
    case Drag::Scissors:
      s.stage(3);
      break;
  }
  // The dryer goes round above the crown, turning every strand each move. The other tools
  // go back and forth over the busiest point of the hair, which is set back to its look
  // at set-up before each measured move, so every move finds fresh hair; the frames of
  // half a second (unmeasured) let the last move's falling pieces and sparkles go, as
  // they would before the finger reached fresh hair again.
  const bool dryer = drag == Drag::Dryer;
  const hair::HairModel fresh = s.salon->model();
  const zr::Vec2 spot = busiestPoint(fresh);
  const std::vector<zr::Vec2> path =
      dryer ? circleAround(centre, radius) : std::vector<zr::Vec2>{spot, spot + zr::Vec2(12, 0)};
  if (drag != Drag::Idle) s.h.touchDown(onScreen(path.back()));
  std::size_t step = 0;
  long changed = 0;
  hair::HairModel before;
  for (auto _ : state) {
    state.PauseTiming();
    if (drag != Drag::Idle && !dryer) {
      s.salon->model() = fresh;
      s.h.advance(0.5);
    }
    before = s.salon->model();
    state.ResumeTiming();
    if (drag == Drag::Idle)
      s.h.advanceFrames(1);
    else
      s.h.touchMove(onScreen(path[step++ % path.size()]));  // one frame: the move, then the frame
    benchmark::DoNotOptimize(s.h.director().getFrame().pixels.data());
    state.PauseTiming();
    changed += changedStrands(before, s.salon->model());
    state.ResumeTiming();
  }
  state.counters["strands"] =
      benchmark::Counter(static_cast<double>(changed), benchmark::Counter::kAvgIterations);
  const char* labels[] = {"idle", "dryer", "comb", "towel", "spray", "scissors"};
  state.SetLabel(std::string(labels[state.range(0)]) + (pixman ? " pixman" : ""));
}
BENCHMARK(BM_HairSalonFrame)
    ->ArgNames({"drag", "pixman"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_HairModelStep(benchmark::State& state) {
  using Method = void (*)(hair::HairModel&, const hair::Stroke&);
  struct Named {
    const char* name;
    Method method;
  };
  const Named tools[] = {
      {"shampoo", hair::shampooMethod},  {"shower", hair::showerMethod},
      {"towel", hair::towelMethod},      {"grower", hair::hairOilMethod},
      {"comb", hair::combMethod},        {"dryer", hair::dryerMethod},
      {"scissors", hair::scissorMethod}, {"trimmer", hair::trimmerMethod},
      {"razor", hair::razorMethod},      {"straightener", hair::straightMethod},
      {"curler", hair::curlMethod},      {"softCurl", hair::softCurlMethod},
      {"colour", hair::colorMethod},
  };
  const Named& tool = tools[state.range(0)];
  hair::HairModel m;
  m.create(hair::frontRoots(), hair::backRoots());
  m.applyDefaultLook();
  m.setLogsOrder(false);
  for (int i = 0; i < 200; ++i) m.bubbles().add({150.0f + i, 500}, 0.4f, 0.5f, 0.7f);
  const zr::Vec2 start{150, 540}, a{160, 540}, b{172, 540};
  bool there = false;
  long allocations = 0;
  for (auto _ : state) {
    const long before = gAllocations.load(std::memory_order_relaxed);
    tool.method(m, {start, there ? b : a});
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
    there = !there;
    // Kept from piling up, inside the timing: pausing the clock costs more than a step,
    // and emptying these lists frees nothing (their room is kept).
    m.flourishes().clear();
    if (m.bubbles().items().size() > 400) m.bubbles().clear();
    if (m.drops().items().size() > 400) m.drops().clear();
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel(tool.name);
}
BENCHMARK(BM_HairModelStep)->DenseRange(0, 12)->ArgName("tool")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
