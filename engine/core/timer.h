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
  // The wait before the first run (the delay, or one interval when the delay is 0); fixed
  // when the timer is made, so re-scheduling does not move a pending run.
  double firstDue = 0;
  unsigned int repeat = 0;  // runs 1 + repeat times unless forever
  bool forever = false;
  bool firstPending = true;
  unsigned int runs = 0;
  double elapsed = 0;
  uint64_t addedFrame = 0;  // counts no time in the frame it was scheduled in
  bool cancelled = false;
};

}  // namespace zr::detail
