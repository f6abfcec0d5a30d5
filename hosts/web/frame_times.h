#pragma once
// Per-frame CPU times of each scene, for the browser's frame-time figures: one line per
// scene in the order they first ran, "frame-times SCENE frames N p50 MS p95 MS max MS".
#include <map>
#include <string>
#include <vector>

namespace web {

class FrameTimes {
 public:
  void add(const std::string& scene, double ms);
  std::vector<std::string> report() const;

 private:
  std::vector<std::string> order_;
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace web
