// The log's levels: listeners get every line's text as logged; standard error shows the
// lines from its level up, warnings and errors marked, one line each.
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the table: the lowest level let through to standard error, and the exact text
// expected there.
struct StderrLevelCase {
  const char* name;
  zr::LogLevel lowest;
  const char* shown;  // standard error, all three lines logged
};

class LogLevels : public ::testing::TestWithParam<StderrLevelCase> {
 protected:
  // The level and the listener are global to the log, so they are undone after each case. The
  // listener refers to a vector local to the test body, which is gone by now, so it must be
  // removed before anything else logs.
  void TearDown() override {
    zr::setStderrLevel(zr::LogLevel::Note);
    zr::removeLogListener(listener_);
  }
  int listener_ = 0;
};

TEST_P(LogLevels, StandardErrorShowsFromItsLevelUpAndListenersGetEveryLine) {
  std::vector<std::string> heard;
  listener_ = zr::addLogListener([&](const std::string& line) { heard.push_back(line); });
  zr::setLogToStderr(true);
  // Set before the capture starts, so that the captured text holds just the three lines logged
  // below.
  zr::setStderrLevel(GetParam().lowest);
  ::testing::internal::CaptureStderr();
  zr::log("count %d", 3);
  zr::logWarning("texture: cannot load picture \"%s\"", "x.png");
  zr::logError("store: cannot save %s", "s");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().shown);
  // Same expectation for every case: the level does not filter listeners, and the text they get
  // lacks the "warning: " and "error: " marks.
  EXPECT_EQ(heard, (std::vector<std::string>{"count 3", "texture: cannot load picture \"x.png\"",
                                             "store: cannot save s"}));
}

// The lambda turns each row's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, LogLevels,
    ::testing::Values(StderrLevelCase{"Every", zr::LogLevel::Note,
                                      "count 3\nwarning: texture: cannot load picture \"x.png\"\n"
                                      "error: store: cannot save s\n"},
                      StderrLevelCase{"Warnings", zr::LogLevel::Warning,
                                      "warning: texture: cannot load picture \"x.png\"\n"
                                      "error: store: cannot save s\n"},
                      StderrLevelCase{"Errors", zr::LogLevel::Error,
                                      "error: store: cannot save s\n"}),
    [](const ::testing::TestParamInfo<StderrLevelCase>& p) { return std::string(p.param.name); });

}  // namespace
