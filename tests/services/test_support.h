#pragma once
// Small helpers of the service tests: a fresh temporary directory and a log capture.
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/support/temp_dir.h"

namespace zr::test {

class LogCapture {
 public:
  LogCapture()
      : handle_(addLogListener([this](const std::string& line) {
          std::lock_guard<std::mutex> lock(mutex_);
          lines_.push_back(line);
        })) {}
  ~LogCapture() { removeLogListener(handle_); }
  std::vector<std::string> lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  // Lines that contain every one of `parts`.
  int count(std::initializer_list<std::string> parts) const {
    int n = 0;
    for (const auto& l : lines()) {
      bool all = true;
      for (const auto& p : parts) all = all && l.find(p) != std::string::npos;
      n += all;
    }
    return n;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  int handle_;
};

}  // namespace zr::test
