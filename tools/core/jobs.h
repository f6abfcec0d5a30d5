#pragma once
// Runs the generator's independent tasks on a few worker threads.
#include <functional>
#include <string>
#include <vector>

namespace zrgen {

struct Task {
  std::string name;  // the output file, for messages
  std::function<bool(std::string* error)> run;
};

// Processors this process may run on (its affinity mask), at least 1: `taskset -c 0,1`
// or a CI runner's two cores give 2, so the generator never asks for more than the
// build was given.
int availableCpus();

// Runs every task on `workers` threads, in order of the list as far as workers allow.
// Returns "<name>: <error>" for each task that failed, in list order.
std::vector<std::string> runTasks(const std::vector<Task>& tasks, int workers);

}  // namespace zrgen
