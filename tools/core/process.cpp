/*
 * Spawns a child process with this process's environment and blocks until it ends, turning each
 * way of failing into a message.
 */
#include "tools/core/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace zrgen {

bool runProgram(const std::vector<std::string>& argv, std::string* error) {
  if (argv.empty()) {
    if (error) *error = "no program";
    return false;
  }
  std::vector<char*> args;
  // posix_spawnp wants non-const pointers; they point into argv's strings, which outlive the call.
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value, so errno is not consulted here.
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait; retrying keeps the child from being left unreaped.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      if (error) *error = "lost " + argv[0] + ": " + std::strerror(errno);
      return false;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (error) {
    *error =
        argv[0] + (WIFEXITED(status) ? " exited with status " + std::to_string(WEXITSTATUS(status))
                                     : std::string(" was killed by a signal"));
  }
  return false;
}

}  // namespace zrgen
