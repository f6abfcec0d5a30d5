#pragma once
// Work handed to the engine thread from other threads (HTTP completions, host
// call-backs, message boxes). The frame loop drains it at the start of every frame.
#include <functional>
#include <mutex>
#include <vector>

namespace zr {

class MainQueue {
 public:
  void post(std::function<void()> task);
  // Runs everything posted so far, in order; tasks posted meanwhile wait for the next drain.
  void drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

// The engine thread's queue.
MainQueue& mainQueue();

}  // namespace zr
