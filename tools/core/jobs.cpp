/*
 * Workers claim the next index from one shared atomic counter and write only to that index's
 * slots, so the results need no lock and come out in list order.
 */
#include "tools/core/jobs.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace zrgen {

int availableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<std::string> runTasks(const std::vector<Task>& tasks, int workers) {
  std::vector<std::string> errors(tasks.size());
  // Not vector<bool>: that packs bits, and workers setting neighbouring flags would race.
  std::vector<char> failed(tasks.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < tasks.size(); i = next++) {
      std::string error;
      if (!tasks[i].run(&error)) {
        failed[i] = 1;
        errors[i] = tasks[i].name + ": " + (error.empty() ? "failed" : error);
      }
    }
  };
  const int n = std::clamp(workers, 1, static_cast<int>(std::max<size_t>(1, tasks.size())));
  std::vector<std::thread> pool;
  for (int i = 1; i < n; ++i) pool.emplace_back(work);
  // The calling thread works too, so n workers need only n - 1 extra threads.
  work();
  for (auto& t : pool) t.join();
  std::vector<std::string> out;
  for (size_t i = 0; i < tasks.size(); ++i)
    if (failed[i]) out.push_back(errors[i]);
  return out;
}

}  // namespace zrgen
