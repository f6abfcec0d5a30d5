#include "engine/base/write_fault.h"

#include <signal.h>

#include <atomic>

namespace zr {
namespace {

// Step and errno in one word, so a write on another thread (the store's flush) sees
// both or neither. 0: no fault.
std::atomic<unsigned> gFault{0};

unsigned pack(WriteStep step, int error) {
  return (static_cast<unsigned>(step) + 1) << 16 | (static_cast<unsigned>(error) & 0xffffu);
}

}  // namespace

void setWriteFault(WriteStep step, int error) {
  gFault.store(pack(step, error));
}

void clearWriteFault() {
  gFault.store(0);
}

int writeFaultAt(WriteStep step) {
  const unsigned f = gFault.load(std::memory_order_relaxed);
  if (f == 0 || (f >> 16) != static_cast<unsigned>(step) + 1) return 0;
  const int error = static_cast<int>(f & 0xffffu);
  if (error == kKilledAtStep) ::raise(SIGKILL);
  return error;
}

}  // namespace zr
