#pragma once
// Runs the real desktop app as a child process in a fresh folder of its own: each run
// gets its own data folder, its output (standard output and error) is kept by name,
// and a hanging run is stopped by a time limit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace desktop_test {

namespace fs = std::filesystem;

inline std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AppRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (auto& c : name)
      if (c == '/') c = '-';
    // The process id keeps runs of two builds' suites at once apart.
    dir_ = fs::temp_directory_path() / ("zarimo-app-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `env zarimo args` in the test's folder with the data folder `name`-data (unless
  // the arguments name one); returns the exit code, or -1 when it did not exit by
  // itself within the limit.
  int run(const std::string& name, const std::string& args, const std::string& env = "",
          const std::string& program = ZARIMO_BIN) {
    std::string data = args.find("--data") == std::string::npos
                           ? " --data '" + (dir_ / (name + "-data")).string() + "'"
                           : "";
    std::string cmd = "cd '" + dir_.string() + "' && " + env + " timeout -s KILL 60 '" + program +
                      "'" + data + " " + args + " > '" + (dir_ / (name + ".out")).string() +
                      "' 2>&1";
    int status = std::system(cmd.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 137) return -1;
    return WEXITSTATUS(status);
  }
  // Runs `env zarimo args` as run() does and kills the game itself (SIGKILL) after
  // `seconds` unless it ended before. (A `timeout` put in front through `env` would
  // kill only the runner's own timeout and leave the game running.)
  void runKilledAfter(const std::string& name, const std::string& args, const std::string& env,
                      double seconds) {
    std::string cmd = "cd '" + dir_.string() + "' && { " + env + " '" + ZARIMO_BIN + "' " + args +
                      " > '" + (dir_ / (name + ".out")).string() + "' 2>&1 & game=$!; sleep " +
                      std::to_string(seconds) + "; kill -KILL $game 2>/dev/null; wait $game; }";
    [[maybe_unused]] int status = std::system(cmd.c_str());
  }
  std::string output(const std::string& name) const { return readAll(dir_ / (name + ".out")); }
  void writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  fs::path path(const std::string& name) const { return dir_ / name; }

  fs::path dir_;
};

}  // namespace desktop_test
