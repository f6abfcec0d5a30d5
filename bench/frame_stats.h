#pragma once
// What the director's canvas did over a benchmark's frames: the share of the screen it
// redrew, so a frame's time can be read beside how much of it was drawn.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/director.h"
#include "engine/render/pixman_renderer.h"

namespace zr::bench {

// Pixels redrawn so far by the frame canvas (0 in pixman-only mode, which keeps no count).
inline uint64_t redrawnPixels(const Director& d) {
  const auto* c = dynamic_cast<const PixmanCanvas*>(d.frameCanvas());
  return c ? c->stats().redrawnPixels : 0;
}

// Sets the counter "redrawn%": the mean share of the 768 x 1024 frame redrawn per
// iteration, from the pixels redrawn by the measured frames.
inline void countRedrawn(benchmark::State& state, uint64_t pixels) {
  const double frames = static_cast<double>(state.iterations());
  state.counters["redrawn%"] =
      frames > 0 ? 100.0 * static_cast<double>(pixels) / (frames * 768 * 1024) : 0;
}

}  // namespace zr::bench
