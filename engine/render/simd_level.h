#pragma once
// Which vector instruction set the span blitter uses. Chosen at run time from what the
// processor offers, so one build runs everywhere and uses the best it finds.
#include <optional>
#include <string>

namespace zr {

enum class SimdLevel { Scalar, Sse2, Avx2 };

// The best level this processor supports (Scalar on non-x86 builds).
SimdLevel detectSimdLevel();
bool simdLevelSupported(SimdLevel level);
// `level` if supported, else the best supported level below it.
SimdLevel clampSimdLevel(SimdLevel level);
const char* simdLevelName(SimdLevel level);
// "scalar", "sse2" or "avx2"; nothing for anything else.
std::optional<SimdLevel> parseSimdLevel(const std::string& name);

}  // namespace zr
