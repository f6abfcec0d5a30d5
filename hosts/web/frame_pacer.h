#pragma once
// Frame pacing from the browser's animation-frame timestamps: the game steps in whole
// frames of 1/60 s of the page's clock, so a 120 Hz screen steps every other animation
// frame and a 50 Hz one now and then twice, and the game keeps its own speed.
#include <cstdint>

namespace web {

class FramePacer {
 public:
  // After a longer stall (a busy page, a debugger) the clock starts again instead of
  // rushing through the frames it missed.
  static constexpr int kMaxCatchUp = 4;

  // The frames to step for an animation frame at `ms` (milliseconds, rising). The first
  // call after construction or restart() steps one frame.
  int due(double ms);
  // Counting starts again at the next animation frame (the page was hidden).
  void restart() { started_ = false; }

 private:
  bool started_ = false;
  double startMs_ = 0;
  uint64_t stepped_ = 0;
};

}  // namespace web
