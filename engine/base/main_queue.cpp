/*
 * Collects tasks under a mutex and runs them on whichever thread calls drain().
 */
#include "engine/base/main_queue.h"

namespace zr {

void MainQueue::post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainQueue::drain() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now.swap(tasks_);
  }
  // Runs with the mutex released, so a task may itself call post().
  for (auto& t : now) t();
}

bool MainQueue::empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tasks_.empty();
}

MainQueue& mainQueue() {
  static MainQueue q;
  return q;
}

}  // namespace zr
