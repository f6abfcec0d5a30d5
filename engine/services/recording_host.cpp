/*
 * Counts the recorded calls whose name matches exactly; arguments play no part, and clearCalls()
 * resets the count.
 */
#include "engine/services/recording_host.h"

#include <algorithm>

namespace zr {

int RecordingHost::count(const std::string& name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [&](const HostCall& c) { return c.name == name; }));
}

}  // namespace zr
