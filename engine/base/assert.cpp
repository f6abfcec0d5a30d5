#include "engine/base/assert.h"

#include <cstdlib>

#include "engine/base/log.h"

namespace zr {

void assertFailed(const char* condition, const char* why, const char* file, int line) {
  logError("assertion failed: %s (%s) at %s:%d", condition, why, file, line);
  std::abort();
}

}  // namespace zr
