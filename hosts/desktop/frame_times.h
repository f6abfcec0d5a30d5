#pragma once
// --frame-times FILE: one line per frame, "frame scene milliseconds": the frame number
// (as in the trace), the scene running when the frame ends (its class name, as the trace's
// scene lines give it) and the CPU time the calling thread spent on the frame, its logic
// and its drawing, in milliseconds. CPU time, not wall time: a frame that waited for the
// processor (a loaded machine) does not look slow.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/observer.h"

namespace desktop {

// The calling thread's CPU time in nanoseconds.
uint64_t threadCpuNanoseconds();

class FrameTimes : public zr::EngineObserver {
 public:
  explicit FrameTimes(FILE* file);  // owned
  ~FrameTimes() override;
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  // Around one frame of the engine thread.
  void begin();
  void end(uint64_t frame);

  void onSceneStarted(const std::string& name) override { scene_ = name; }

 private:
  FILE* file_;
  std::string scene_ = "-";  // before the first scene starts
  uint64_t started_ = 0;
};

}  // namespace desktop
