/*
 * Holds the one shared service table, created empty on the first call.
 */
#include "engine/services/platform.h"

namespace zr {

Platform& platform() {
  static Platform p;
  return p;
}

}  // namespace zr
