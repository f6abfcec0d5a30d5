#include "hosts/web/frame_pacer.h"

#include <cmath>

namespace web {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// Frame boundaries are taken a quarter frame early: screen timestamps jitter by a
// millisecond or two, and a 120 Hz screen's every other timestamp lands on a half frame.
constexpr double kPhase = 0.25;

}  // namespace

int FramePacer::due(double ms) {
  if (!started_ || ms < startMs_) {
    started_ = true;
    startMs_ = ms;
    stepped_ = 1;
    return 1;
  }
  const double frames = std::floor((ms - startMs_) / kFrameMs + kPhase) + 1;
  const double behind = frames - static_cast<double>(stepped_);
  if (behind <= 0) return 0;
  if (behind > kMaxCatchUp) {
    startMs_ = ms;
    stepped_ = 1;
    return 1;
  }
  stepped_ += static_cast<uint64_t>(behind);
  return static_cast<int>(behind);
}

}  // namespace web
