/*
 * Steps down from a wanted SIMD level to one the processor reports, and maps levels to names and
 * back.
 */
#include "engine/render/simd_level.h"

namespace zr {

bool simdLevelSupported(SimdLevel level) {
  switch (level) {
    case SimdLevel::Scalar:
      return true;
#if defined(__x86_64__) || defined(__i386__)
    case SimdLevel::Sse2:
      return __builtin_cpu_supports("sse2");
    case SimdLevel::Avx2:
      return __builtin_cpu_supports("avx2");
#else
    default:
      return false;
#endif
  }
  return false;
}

SimdLevel clampSimdLevel(SimdLevel level) {
  // Needs the enumerators ordered weakest to strongest from 0: without AVX2, Avx2 (2) falls to
  // Sse2 (1), then to Scalar.
  for (int l = static_cast<int>(level); l > 0; --l) {
    if (simdLevelSupported(static_cast<SimdLevel>(l))) return static_cast<SimdLevel>(l);
  }
  return SimdLevel::Scalar;
}

SimdLevel detectSimdLevel() {
  return clampSimdLevel(SimdLevel::Avx2);
}

const char* simdLevelName(SimdLevel level) {
  switch (level) {
    case SimdLevel::Scalar:
      return "scalar";
    case SimdLevel::Sse2:
      return "sse2";
    case SimdLevel::Avx2:
      return "avx2";
  }
  return "?";
}

std::optional<SimdLevel> parseSimdLevel(const std::string& name) {
  // Matching goes through simdLevelName, so it is exact and case-sensitive; a new level must join
  // this list to be parsed.
  for (SimdLevel l : {SimdLevel::Scalar, SimdLevel::Sse2, SimdLevel::Avx2}) {
    if (name == simdLevelName(l)) return l;
  }
  return std::nullopt;
}

}  // namespace zr
