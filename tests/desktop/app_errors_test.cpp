// The desktop app refuses bad command lines and bad replay files before the run starts:
// one line saying what is wrong, exit code 2, and nothing written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>

#include "tests/desktop/app_runner.h"

namespace {

using desktop_test::fs::exists;

// Every field points to a string literal, so a row can be copied into the test generator freely:
// the text lives as long as the program and nobody frees it.
struct BadRun {
  const char* name;
  const char* args;     // after --headless and the data folder
  const char* message;  // the one line must hold this
  const char* script;   // written to script.txt when not null
};

// AppRun supplies the fresh folder and the run and output helpers, the parameter one row of the
// tables below. Names of parameterized tests hold slashes, which AppRun::SetUp turns into dashes
// so that the folder stays a single path component.
class AppRefuses : public desktop_test::AppRun, public ::testing::WithParamInterface<BadRun> {};

// A character device in the test's folder (root may make one: the same device as
// /dev/null); otherwise /dev/null itself.
std::string makeDevice(const desktop_test::fs::path& at) {
  if (::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return at.string();
  return "/dev/null";
}

mode_t typeOf(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

TEST_P(AppRefuses, WithOneLineAndExitCodeTwo) {
  const BadRun& c = GetParam();
  if (c.script) writeFile("script.txt", c.script);
  ::mkfifo(path("fifo.txt").c_str(), 0644);
  std::filesystem::create_directory(path("folder"));
  std::filesystem::create_symlink("script.txt", path("link.txt"));
  if (c.script) std::filesystem::create_hard_link(path("script.txt"), path("hard.txt"));
  writeFile("victim.txt", "kept\n");
  std::filesystem::create_symlink("victim.txt", path("victim-link.txt"));
  const std::string device = makeDevice(path("device"));
  auto withDevice = [&](std::string text) {
    if (size_t at = text.find("DEVICE"); at != std::string::npos) text.replace(at, 6, device);
    return text;
  };
  const std::string args = withDevice(c.args);

  EXPECT_EQ(run("bad", "--headless " + args), 2) << output("bad");
  const std::string out = output("bad");
  EXPECT_NE(out.find(withDevice(c.message)), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  for (unsigned char ch : out) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << out;
  // Refused before anything is written: the script is as it was, no output exists.
  if (c.script) {
    EXPECT_EQ(desktop_test::readAll(path("script.txt")), c.script);
  }
  for (const char* made : {"trace.txt", "rec.txt", "shot.png", "zarimo.png", "bad-data"})
    EXPECT_FALSE(exists(path(made))) << made;
  // What stood at an output's path is as it was: no device, FIFO or link replaced,
  // nothing written through a link.
  EXPECT_EQ(typeOf(path("fifo.txt")), S_IFIFO);
  EXPECT_EQ(typeOf(device), S_IFCHR) << device;
  EXPECT_EQ(typeOf(path("victim-link.txt")), S_IFLNK);
  EXPECT_EQ(desktop_test::readAll(path("victim.txt")), "kept\n");
}

// Ends at frame 30, which is 0.5 s at 60 frames a second, so a screenshot asked for at 2 s lies
// past the end.
constexpr const char* kScript = "0 back\n30 quit\n";

INSTANTIATE_TEST_SUITE_P(
    Options, AppRefuses,
    ::testing::Values(
        BadRun{"SeedFraction", "--seed 1.5", "--seed needs a decimal integer", nullptr},
        BadRun{"SeedHexadecimal", "--seed 0x10", "--seed needs a decimal integer", nullptr},
        BadRun{"SeedNotANumber", "--seed nan", "--seed needs a decimal integer", nullptr},
        BadRun{"SeedNegative", "--seed -1", "--seed needs a decimal integer", nullptr},
        BadRun{"SeedBeyondRange", "--seed 4294967296", "--seed needs a decimal integer", nullptr},
        BadRun{"QuitAfterNotANumber", "--quit-after nan", "--quit-after needs a number", nullptr},
        BadRun{"QuitAfterInfinite", "--quit-after inf", "--quit-after needs a number", nullptr},
        BadRun{"QuitAfterExponent", "--quit-after 1e300", "--quit-after needs a number", nullptr},
        BadRun{"ScreenshotAfterNotANumber", "--screenshot-after nan",
               "--screenshot-after needs a number", nullptr},
        BadRun{"ScreenshotAfterTheQuit", "--screenshot-after 5 --quit-after 1",
               "earlier than --quit-after", nullptr},
        BadRun{"ScreenshotAtTheQuit", "--screenshot-after 1 --quit-after 1",
               "earlier than --quit-after", nullptr},
        BadRun{"ScreenshotFileWithoutTime", "--screenshot shot.png", "needs --screenshot-after",
               nullptr},
        BadRun{"ScreenshotInMissingFolder",
               "--screenshot-after 0.1 --screenshot none/shot.png --quit-after 1", "does not exist",
               nullptr},
        BadRun{"ScreenshotIsAFolder", "--screenshot-after 0.1 --screenshot folder --quit-after 1",
               "is a directory", nullptr},
        BadRun{"ScreenshotAfterTheReplayEnds", "--replay script.txt --screenshot-after 2",
               "after the end of the replay", kScript},
        BadRun{"UnknownOption", "--fast", "unknown option --fast", nullptr},
        BadRun{"HeadlessWithNothingToEndIt", "--seed 4",
               "--headless needs something that ends the run", nullptr}),
    [](const ::testing::TestParamInfo<BadRun>& p) { return std::string(p.param.name); });

// An output path where something other than a regular file stands is refused, for root
// too: the file is never replaced nor written through.
INSTANTIATE_TEST_SUITE_P(
    OutputPaths, AppRefuses,
    ::testing::Values(
        BadRun{"ScreenshotIsADevice", "--screenshot-after 0.1 --screenshot DEVICE --quit-after 1",
               "--screenshot DEVICE is a device", nullptr},
        BadRun{"TraceIsADevice", "--quit-after 1 --trace DEVICE", "is a device", nullptr},
        BadRun{"RecordIsAFifo", "--quit-after 1 --record fifo.txt", "--record fifo.txt is a FIFO",
               nullptr},
        BadRun{"ScreenshotIsAFifo", "--screenshot-after 0.1 --screenshot fifo.txt --quit-after 1",
               "is a FIFO", nullptr},
        BadRun{"TraceIsALink", "--quit-after 1 --trace victim-link.txt",
               "--trace victim-link.txt is a symbolic link", nullptr},
        BadRun{"ScreenshotIsALink",
               "--screenshot-after 0.1 --screenshot victim-link.txt --quit-after 1",
               "is a symbolic link", nullptr},
        BadRun{"RecordIsAFolder", "--quit-after 1 --record folder",
               "--record folder is a directory", nullptr},
        BadRun{"TraceIsAHardLinkToTheReplay", "--replay script.txt --trace hard.txt",
               "--replay and --trace are the same file: hard.txt", kScript},
        BadRun{"RecordIsAHardLinkToTheReplay", "--replay hard.txt --record script.txt",
               "--replay and --record are the same file", kScript}),
    [](const ::testing::TestParamInfo<BadRun>& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ReplayFiles, AppRefuses,
    ::testing::Values(
        BadRun{"FrameBeyondTenHours", "--replay script.txt", "line 2: frame beyond 2160000",
               "0 back\n4294967296 down 0 1 2\n"},
        BadRun{"FrameJustBeyondTheLimit", "--replay script.txt", "line 1: frame beyond",
               "2160001 quit\n"},
        BadRun{"Directory", "--replay folder", "it is a directory", nullptr},
        BadRun{"Fifo", "--replay fifo.txt", "not a regular file", nullptr},
        BadRun{"Missing", "--replay none.txt", "cannot read --replay none.txt", nullptr},
        BadRun{"BinaryBytesEscaped", "--replay script.txt",
               "line 2: expected a frame number: \\x01\\x1b[31m\\xff",
               "0 back\n\x01\x1b[31m\xff\n"},
        BadRun{"ShotNameWithASpace", "--replay script.txt",
               "line 2: a shot's file name cannot hold a space: 10 shot my shot.png",
               "0 back\n10 shot my shot.png\n"},
        BadRun{"ShotNameInAFolder", "--replay script.txt",
               "line 1: a shot's file name cannot name a folder", "10 shot folder/a.png\n"},
        BadRun{"ShotNameNotPng", "--replay script.txt",
               "line 1: expected a file name ending in .png", "10 shot a.jpg\n"},
        BadRun{"SameFileAsTrace", "--replay script.txt --trace script.txt",
               "--replay and --trace are the same file", kScript},
        BadRun{"TraceThroughALink", "--replay script.txt --trace link.txt",
               "--replay and --trace are the same file", kScript},
        BadRun{"SameFileAsRecord", "--replay script.txt --record ./script.txt",
               "--replay and --record are the same file", kScript},
        BadRun{"TraceSameAsRecord", "--replay script.txt --record out.txt --trace out.txt",
               "--record and --trace are the same file", kScript},
        BadRun{"ScreenshotSameAsTrace",
               "--screenshot-after 0.1 --screenshot trace.txt --trace trace.txt --quit-after 1",
               "--trace and --screenshot are the same file", nullptr},
        BadRun{"FrameTimesSameAsTrace",
               "--replay script.txt --trace trace.txt --frame-times "
               "trace.txt",
               "--trace and --frame-times are the same file", kScript},
        BadRun{"FrameTimesSameAsReplay", "--replay script.txt --frame-times script.txt",
               "--replay and --frame-times are the same file", kScript},
        BadRun{"FrameTimesInMissingFolder", "--quit-after 1 --frame-times none/times.txt",
               "does not exist", nullptr},
        BadRun{"FrameTimesWithoutFile", "--frame-times", "--frame-times needs a value", nullptr}),
    [](const ::testing::TestParamInfo<BadRun>& p) { return std::string(p.param.name); });

}  // namespace
