// Feeds arbitrary bytes to the replay-file reader (hosts/replay). What it accepts must
// survive the recorder's own format: each event written back as a line reads again as
// the same event (points within the recorder's rounding). Anything else is a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts/replay/replay.h"

namespace {

bool samePoint(float a, float b) {
  return std::fabs(a - b) <= 0.0051f + 1e-6f * std::fabs(a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto events = replay::parseReplay(text, &error);
  if (!events) {
    if (error.empty()) __builtin_trap();  // a rejection always says why
    return 0;
  }
  std::string written;
  for (const auto& e : *events) written += replay::formatEvent(e) + "\n";
  auto again = replay::parseReplay(written, &error);
  if (!again || again->size() != events->size()) __builtin_trap();
  for (size_t i = 0; i < events->size(); ++i) {
    const auto& a = (*events)[i];
    const auto& b = (*again)[i];
    if (a.frame != b.frame || a.kind != b.kind || a.touchId != b.touchId ||
        a.shotName != b.shotName || !samePoint(a.x, b.x) || !samePoint(a.y, b.y))
      __builtin_trap();
  }
  return 0;
}
