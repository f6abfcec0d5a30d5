#pragma once
// Internal: one scheduled call-back of a node.
#include <cstdint>
#include <functional>

#include "engine/core/timer_key.h"

namespace zr::detail {

struct Timer {
  TimerKey key;
  std::function<void(float)> callback;
  double interval = 0;
  double delay = 0;
  unsigned int repeat = 0;  // runs 1 + repeat times unless forever
  bool forever = false;
  bool firstPending = true;  // the first run waits for `delay` (or one interval)
  unsigned int runs = 0;
  double elapsed = 0;
  uint64_t addedFrame = 0;  // counts no time in the frame it was scheduled in
  bool cancelled = false;
};

}  // namespace zr::detail
