#include "hosts/web/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace web {
namespace {

// The nearest-rank percentile of sorted times.
double percentile(const std::vector<double>& sorted, double p) {
  size_t rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
  return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

}  // namespace

void FrameTimes::add(const std::string& scene, double ms) {
  auto& times = times_[scene];
  if (times.empty()) order_.push_back(scene);
  times.push_back(ms);
}

std::vector<std::string> FrameTimes::report() const {
  std::vector<std::string> lines;
  for (const auto& scene : order_) {
    std::vector<double> t = times_.at(scene);
    std::sort(t.begin(), t.end());
    char buf[160];
    std::snprintf(buf, sizeof buf, "frame-times %s frames %zu p50 %.2f p95 %.2f max %.2f",
                  scene.c_str(), t.size(), percentile(t, 50), percentile(t, 95), t.back());
    lines.push_back(buf);
  }
  return lines;
}

}  // namespace web
