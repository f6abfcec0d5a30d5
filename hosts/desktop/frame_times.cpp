#include "hosts/desktop/frame_times.h"

#include <time.h>

namespace desktop {

uint64_t threadCpuNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
}

FrameTimes::FrameTimes(FILE* file) : file_(file) {}

FrameTimes::~FrameTimes() {
  if (file_) std::fclose(file_);
}

void FrameTimes::begin() {
  started_ = threadCpuNanoseconds();
}

void FrameTimes::end(uint64_t frame) {
  const double ms = static_cast<double>(threadCpuNanoseconds() - started_) / 1e6;
  std::fprintf(file_, "%llu %s %.3f\n", static_cast<unsigned long long>(frame), scene_.c_str(), ms);
}

}  // namespace desktop
