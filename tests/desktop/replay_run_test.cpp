// Runs the real desktop app headless: a script drives it while it records, the recording
// is replayed, and both runs must leave the same trace, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ReplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zarimo-replay-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs zarimo with the arguments in a fresh data folder; returns the exit code.
  int run(const std::string& name, const std::string& args) {
    fs::path data = dir_ / (name + "-data");
    std::string cmd = "cd '" + dir_.string() + "' && '" ZARIMO_BIN "' --headless --data '" +
                      data.string() + "' " + args + " > '" + (dir_ / (name + ".out")).string() +
                      "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void writeScript(const std::string& text) { std::ofstream(dir_ / "script.txt") << text; }

  fs::path dir_;
};

TEST_F(ReplayRun, RecordingReplaysToTheSameTrace) {
  // Taps the play button of the title screen once touches are on, then waits.
  writeScript(
      "# title screen: an early back key (ignored), then play\n"
      "60 back\n"
      "120 down 0 384.00 150.00\n"
      "122 move 0 385.50 151.25\n"
      "124 up 0 385.50 151.25\n"
      "130 shot end.png\n"
      "400 quit\n");
  ASSERT_EQ(run("first", "--seed 7 --replay script.txt --record rec.txt --trace first.trace"), 0)
      << readAll(dir_ / "first.out");
  ASSERT_EQ(run("second", "--seed 7 --replay rec.txt --trace second.trace"), 0)
      << readAll(dir_ / "second.out");
  std::string first = readAll(dir_ / "first.trace");
  std::string second = readAll(dir_ / "second.trace");
  EXPECT_NE(first.find("0 scene MainScreen"), std::string::npos) << first;
  EXPECT_EQ(first, second);
  EXPECT_TRUE(fs::exists(dir_ / "end.png"));
  EXPECT_NE(readAll(dir_ / "rec.txt").find("124 up 0 385.50 151.25"), std::string::npos);
}

TEST_F(ReplayRun, MalformedLineStopsWithItsLineNumber) {
  writeScript("0 down 0 1 2\n# fine\n5 wobble\n");
  EXPECT_NE(run("bad", "--replay script.txt"), 0);
  EXPECT_NE(readAll(dir_ / "bad.out").find("line 3"), std::string::npos)
      << readAll(dir_ / "bad.out");
}

}  // namespace
