// Runs the real desktop app headless: a script drives it while it records, the recording
// is replayed, and both runs must leave the same trace, byte for byte.
#include <gtest/gtest.h>

#include "tests/desktop/app_runner.h"

namespace {

using desktop_test::readAll;

class ReplayRun : public desktop_test::AppRun {
 protected:
  int run(const std::string& name, const std::string& args) {
    return AppRun::run(name, "--headless " + args);
  }
  void writeScript(const std::string& text) { writeFile("script.txt", text); }
};

// The trace names every file the game writes: the store when a switch is kept, the
// picture it shares and the share copy the host makes of it.
TEST_F(ReplayRun, TheTraceNamesEveryFileWritten) {
  writeScript(
      "# title: the music switch, then play; chooser: the spa; its panel: share\n"
      "100 down 0 210.00 173.00\n"
      "101 up 0 210.00 173.00\n"
      "150 down 0 381.00 230.00\n"
      "151 up 0 381.00 230.00\n"
      "512 down 0 144.00 531.50\n"
      "513 up 0 144.00 531.50\n"
      "814 down 0 50.00 969.00\n"
      "815 up 0 50.00 969.00\n"
      "950 down 0 426.00 969.00\n"
      "951 up 0 426.00 969.00\n"
      "1000 quit\n");
  ASSERT_EQ(run("share", "--seed 3 --replay script.txt --trace share.trace"), 0)
      << readAll(dir_ / "share.out");
  const std::string trace = readAll(dir_ / "share.trace");
  for (const char* line :
       {" write settings.store\n", " write Image_Save.png\n", " write shared/Zarimo share 1.png\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << " missing from:\n" << trace;
  EXPECT_TRUE(desktop_test::fs::exists(dir_ / "share-data" / "shared" / "Zarimo share 1.png"));
}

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
  EXPECT_TRUE(desktop_test::fs::exists(dir_ / "end.png"));
  EXPECT_NE(readAll(dir_ / "rec.txt").find("124 up 0 385.50 151.25"), std::string::npos);
}

// A replay's shots go next to its trace, or into --shots DIR; the folder the app runs in
// gets none.
TEST_F(ReplayRun, ShotsLandBesideTheTraceOrInTheNamedFolder) {
  desktop_test::fs::create_directories(dir_ / "traces");
  desktop_test::fs::create_directories(dir_ / "pictures");
  writeScript("10 shot one.png\n20 quit\n");
  ASSERT_EQ(run("beside", "--replay script.txt --trace traces/run.trace"), 0) << output("beside");
  EXPECT_TRUE(desktop_test::fs::exists(dir_ / "traces" / "one.png"));
  ASSERT_EQ(run("named", "--replay script.txt --trace traces/run.trace --shots pictures"), 0)
      << output("named");
  EXPECT_TRUE(desktop_test::fs::exists(dir_ / "pictures" / "one.png"));
  desktop_test::fs::remove(dir_ / "traces" / "one.png");
  desktop_test::fs::create_directories(dir_ / "scripts");
  writeFile("scripts/script.txt", "10 shot two.png\n20 quit\n");
  ASSERT_EQ(run("untraced", "--replay scripts/script.txt"), 0) << output("untraced");
  EXPECT_TRUE(desktop_test::fs::exists(dir_ / "scripts" / "two.png"));
  EXPECT_FALSE(desktop_test::fs::exists(dir_ / "one.png"));
  EXPECT_FALSE(desktop_test::fs::exists(dir_ / "two.png"));
  // A shot folder that is missing stops the run before it starts.
  EXPECT_EQ(run("missing", "--replay script.txt --shots nowhere"), 2);
  EXPECT_NE(output("missing").find("nowhere"), std::string::npos) << output("missing");
}

TEST_F(ReplayRun, MalformedLineStopsWithItsLineNumber) {
  writeScript("0 down 0 1 2\n# fine\n5 wobble\n");
  EXPECT_NE(run("bad", "--replay script.txt"), 0);
  EXPECT_NE(readAll(dir_ / "bad.out").find("line 3"), std::string::npos)
      << readAll(dir_ / "bad.out");
}

}  // namespace
