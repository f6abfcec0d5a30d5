// The desktop app refuses bad command lines and bad replay files before the run starts:
// one line saying what is wrong, exit code 2, and nothing written.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST_P(AppRefuses, WithOneLineAndExitCodeTwo) {
  const BadRun& c = GetParam();
  // Only rows with a script get script.txt; the FIFO, the folder and the link are made for every
  // row, whether its arguments name them or not.
  if (c.script) writeFile("script.txt", c.script);
  ::mkfifo(path("fifo.txt").c_str(), 0644);
  std::filesystem::create_directory(path("folder"));
  // The target is relative to the folder holding the link, so link.txt leads to this test's own
  // script.txt, and to nothing in rows without a script.
  std::filesystem::create_symlink("script.txt", path("link.txt"));

  // No row passes --data, so run() adds a folder called bad-data. The arguments go through a
  // shell, so a row needing spaces or special characters in a value must quote them itself.
  EXPECT_EQ(run("bad", std::string("--headless ") + c.args), 2) << output("bad");
  const std::string out = output("bad");
  EXPECT_NE(out.find(c.message), std::string::npos) << out;
  // Standard output and standard error share one file, so a second line on either fails here, and
  // so does a message without its final newline.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  // Only printable ASCII may reach the terminal: an escape byte 0x1b is below 0x20 and 0xff is
  // above 0x7e, so bytes quoted from a bad script must come out escaped.
  for (unsigned char ch : out) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << out;
  // Refused before anything is written: the script is as it was, no output exists.
  if (c.script) {
    // Some rows name the script as the trace or the recording too; opening it for writing before
    // the refusal would have emptied it.
    EXPECT_EQ(desktop_test::readAll(path("script.txt")), c.script);
  }
  for (const char* made : {"trace.txt", "rec.txt", "shot.png", "zarimo.png", "bad-data"})
    EXPECT_FALSE(exists(path(made))) << made;
}

// Ends at frame 30, which is 0.5 s at 60 frames a second, so a screenshot asked for at 2 s lies
// past the end.
constexpr const char* kScript = "0 back\n30 quit\n";

// The values sit on the edges: 4294967296 is 2^32, one more than 32 unsigned bits hold, and a
// screenshot at exactly the quit time is refused like a later one. Row names become test names, so
// they must be unique in the suite and use letters and digits only.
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
        BadRun{"UnknownOption", "--fast", "unknown option --fast", nullptr}),
    [](const ::testing::TestParamInfo<BadRun>& p) { return std::string(p.param.name); });

// The limit is ten hours at 60 frames a second: 10 * 3600 * 60 = 2160000, so 2160001 is the first
// frame refused. The same-file rows spell one file in different ways, through a link or with ./ in
// front, so comparing the argument text would not be enough; out.txt and trace.txt do not even
// exist when they are compared.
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
               "--trace and --screenshot are the same file", nullptr}),
    [](const ::testing::TestParamInfo<BadRun>& p) { return std::string(p.param.name); });

}  // namespace
