// The desktop app as a product: what it keeps between runs, what it refuses to do
// without a display, and how it reports files it cannot use.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/desktop/app_runner.h"

namespace {

using desktop_test::readAll;

class AppRunTest : public desktop_test::AppRun {};

// Taps the title screen's music and voice buttons once its touches are on.
constexpr const char* kSwitchBothOff =
    "300 down 0 210 173\n302 up 0 210 173\n"
    "320 down 0 555 173\n322 up 0 555 173\n"
    "340 quit\n";

// Two runs share one data folder: the first taps both switches off, the second touches nothing, so
// its silence can come only from what the first one stored.
TEST_F(AppRunTest, SoundSwitchesAreKeptForTheNextStart) {
  writeFile("off.txt", kSwitchBothOff);
  writeFile("wait.txt", "30 quit\n");
  // Naming the folder here stops run() from adding its own; otherwise the runs would use
  // first-data and second-data and share nothing. The single quotes are for the shell.
  const std::string data = " --headless --data '" + path("data").string() + "' ";
  ASSERT_EQ(run("first", data + "--replay off.txt --trace first.trace"), 0) << output("first");
  std::string first = readAll(path("first.trace"));
  // These two stop the test at once, because the second run proves nothing if the taps missed the
  // buttons.
  ASSERT_NE(first.find("volume music 0"), std::string::npos) << first;
  ASSERT_NE(first.find("volume effects 0"), std::string::npos) << first;
  // The fresh folder held no settings, so the zero volumes above come from the taps.
  EXPECT_NE(first.find("sound switches: none kept;"), std::string::npos) << first;

  ASSERT_EQ(run("second", data + "--replay wait.txt --trace second.trace"), 0) << output("second");
  std::string second = readAll(path("second.trace"));
  // Both off from the first frame, before the title screen plays anything.
  EXPECT_NE(second.find("0 volume music 0\n"), std::string::npos) << second;
  EXPECT_NE(second.find("0 volume effects 0\n"), std::string::npos) << second;
  // Values that were found and accepted are not reported, so neither the "none kept" nor the
  // "damaged" line may appear.
  EXPECT_EQ(second.find("sound switches:"), std::string::npos) << second;
}

// A damaged store must not stop the app: it exits with 0, names the problem in its trace and plays
// with sound.
TEST_F(AppRunTest, DamagedSettingsGiveBothSwitchesOnWithOneLine) {
  writeFile("wait.txt", "30 quit\n");
  const std::string data = " --headless --data '" + path("data").string() + "' ";
  struct Damage {
    const char* name;
    const char* text;
    const char* line;
  };
  // The first text is no store at all and counts as nothing kept. The second has the store's form
  // but a music value of 7; its voices value of 0 is dropped as well, since the checks below want
  // neither volume at zero. The g after \x01 is no hex digit, so the escape ends where it should.
  const Damage cases[] = {
      {"NotAStore", "\x01garbage\n", "sound switches: none kept; music and voices on"},
      {"OutOfRange", "zarimo-store 1\ni soundSwitches.music 7\ni soundSwitches.voices 0\n",
       "sound switches: kept values are damaged"},
  };
  for (const auto& c : cases) {
    // The folder must exist before writeFile, which would otherwise fail without a word. In the
    // second round it is already there, which is no error, and writeFile replaces the store the
    // first round left.
    std::filesystem::create_directories(path("data"));
    writeFile("data/settings.store", c.text);
    ASSERT_EQ(run(c.name, data + "--replay wait.txt --trace t.trace"), 0) << output(c.name);
    std::string trace = readAll(path("t.trace"));
    EXPECT_NE(trace.find(c.line), std::string::npos) << c.name << "\n" << trace;
    // This matches a prefix, so any traced music volume that starts with 0 fails, not only a plain
    // zero.
    EXPECT_EQ(trace.find("volume music 0"), std::string::npos) << c.name << "\n" << trace;
    EXPECT_EQ(trace.find("volume effects 0"), std::string::npos) << c.name << "\n" << trace;
  }
}

// Both SDL drivers start without a screen, so a game on them would run where nobody sees it. The
// app must refuse with the exit code of a bad command line and point to --headless.
TEST_F(AppRunTest, RefusesTheOffScreenDriverWithoutDisplay) {
  for (const char* driver : {"offscreen", "dummy"}) {
    // The third argument of run() is placed before the command in the shell line, so the variable
    // is set for this one run only.
    EXPECT_EQ(run(driver, "--quit-after 1", std::string("SDL_VIDEODRIVER=") + driver), 2)
        << output(driver);
    EXPECT_NE(output(driver).find("no display"), std::string::npos) << output(driver);
    EXPECT_NE(output(driver).find("--headless runs without one"), std::string::npos)
        << output(driver);
  }
}

TEST_F(AppRunTest, ScreenshotNeverTakenMakesTheExitCodeNonZero) {
  // The title's back key quits the app at frame 200, before the screenshot's time.
  writeFile("script.txt", "200 back\n400 quit\n");
  // At 60 frames a second 5 s is frame 300, before the script's last frame 400, so the check at
  // the start accepts it. The miss shows only during the run, hence exit code 1 and not 2.
  EXPECT_EQ(run("early", "--headless --replay script.txt --screenshot-after 5"), 1)
      << output("early");
  EXPECT_NE(output("early").find("zarimo.png not written"), std::string::npos) << output("early");
  EXPECT_FALSE(std::filesystem::exists(path("zarimo.png")));
}

// A folder that passes the check before the run (root may write anywhere) but where no
// file can be made: the write fails during the run, with one error line and exit code 1.
TEST_F(AppRunTest, ScreenshotThatCannotBeWrittenMakesTheExitCodeNonZero) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: otherwise the check refuses /proc at once";
  EXPECT_EQ(run("proc",
                "--headless --screenshot-after 0.1 --screenshot /proc/zarimo-shot.png "
                "--quit-after 0.5"),
            1)
      << output("proc");
  const std::string out = output("proc");
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // output begins with the error.
  EXPECT_EQ(out.rfind("error: director: cannot save the frame to \"/proc/zarimo-shot.png\"", 0), 0u)
      << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST_F(AppRunTest, ScreenshotTakenWithItsDefaultName) {
  // The app runs inside the test's folder, so a default name without a path lands there.
  EXPECT_EQ(run("shot", "--headless --screenshot-after 0.5 --quit-after 1"), 0) << output("shot");
  EXPECT_TRUE(std::filesystem::exists(path("zarimo.png")));
}

// Headless with only a screenshot asked for, the run ends once it is taken (the runner
// kills a run that goes on for a minute: -1).
TEST_F(AppRunTest, HeadlessScreenshotAloneEndsTheRun) {
  EXPECT_EQ(run("lone", "--headless --screenshot-after 0.5 --trace lone.trace"), 0)
      << output("lone");
  EXPECT_TRUE(std::filesystem::exists(path("zarimo.png")));
  const std::string trace = readAll(path("lone.trace"));
  ASSERT_FALSE(trace.empty());
  // The last line is of the screenshot's frame (30) or the one after it.
  const std::string last = trace.substr(trace.rfind('\n', trace.size() - 2) + 1);
  EXPECT_LE(std::stoi(last), 31) << last;
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
// here. An app that waited would be killed after 60 seconds and run() would return -1.
TEST_F(AppRunTest, AFifoInPlaceOfTheStoreIsReportedNotWaitedOn) {
  std::filesystem::create_directories(path("data"));
  ASSERT_EQ(::mkfifo(path("data/settings.store").c_str(), 0644), 0);
  EXPECT_EQ(run("fifo", "--headless --data '" + path("data").string() + "' --quit-after 0.5"), 0)
      << output("fifo");
  // The run is not verbose, so the message has to be a warning or an error to show up here.
  EXPECT_NE(output("fifo").find("not a regular file"), std::string::npos) << output("fifo");
}

TEST_F(AppRunTest, AWrongAssetFolderIsOneLineAndTheGameStillRuns) {
  std::filesystem::create_directories(path("empty"));
  std::filesystem::create_directories(path("other"));
  // One file of any content gets this folder past the "empty" check and on to the missing
  // manifest. The folder "none" of the first case is never made.
  writeFile("other/picture.png", "x");
  struct Folder {
    const char* name;
    const char* arg;
    const char* problem;
  };
  const Folder cases[] = {
      {"missing", "none", "the folder does not exist"},
      {"empty", "empty", "the folder is empty"},
      {"other", "other", "it has no manifest.txt"},
  };
  for (const auto& c : cases) {
    // The picture is named after the case, so one left by an earlier round cannot satisfy the
    // check at the end. There is no quit line: the run has to end by itself after the script's
    // last line.
    writeFile("play.txt", "10 shot " + std::string(c.name) + ".png\n");
    ASSERT_EQ(run(c.name, std::string("--headless --verbose --replay play.txt --assets ") + c.arg),
              0)
        << output(c.name);
    std::string out = output(c.name);
    EXPECT_NE(out.find(std::string("assets: --assets ") + c.arg + ": " + c.problem),
              std::string::npos)
        << out;
    // With --verbose every log line is in the output, so this shows that the one line about the
    // folder stands in for a complaint per picture.
    EXPECT_EQ(out.find("texture: cannot load"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(path(std::string(c.name) + ".png"))) << c.name;
  }
}

// Standard error shows only warnings and errors, one line each, unless --verbose; the
// trace keeps every line either way.
TEST_F(AppRunTest, StandardErrorShowsWarningsUnlessVerbose) {
  std::filesystem::create_directories(path("empty"));
  writeFile("wait.txt", "30 quit\n");
  // Ends with the --trace option so that each run appends its own file name. The data folders
  // differ too, as run() names them after the run, so both start with nothing kept and their
  // traces can be equal.
  const std::string args = "--headless --assets empty --replay wait.txt --trace ";
  ASSERT_EQ(run("quiet", args + "quiet.trace"), 0) << output("quiet");
  ASSERT_EQ(run("verbose", "--verbose " + args + "verbose.trace"), 0) << output("verbose");
  const std::string quiet = output("quiet"), verbose = output("verbose");
  const char* kWarning = "warning: assets: --assets empty: the folder is empty";
  // Compares the whole output, so one more line of any kind fails the quiet run.
  EXPECT_EQ(quiet,
            std::string(kWarning) + "; pictures show as placeholders and sounds stay silent\n");
  EXPECT_NE(verbose.find(kWarning), std::string::npos) << verbose;
  for (const char* note : {"sound switches: none kept", "response code: 0", "response failed"}) {
    EXPECT_NE(verbose.find(note), std::string::npos) << note << "\n" << verbose;
    EXPECT_NE(readAll(path("quiet.trace")).find(std::string("log ") + note), std::string::npos)
        << note;
  }
  EXPECT_EQ(readAll(path("quiet.trace")), readAll(path("verbose.trace")));
}

}  // namespace

namespace {

// Screen-view reports a parent configures go over https; plain http only to a loopback
// host. The client id is the fixed one, whatever the machine or the child.
TEST_F(AppRunTest, ScreenViewReportsGoOverHttpsUnlessToLoopback) {
  writeFile("wait.txt", "30 quit\n");
  struct Host {
    const char* name;
    const char* host;
    const char* url;
  };
  const Host cases[] = {
      {"remote", "stats.invalid", "http GET https://stats.invalid/collect?v=1&"},
      {"loopback", "127.0.0.1:9", "http GET http://127.0.0.1:9/collect?v=1&"},
  };
  for (const auto& c : cases) {
    const std::string env = std::string("ZARIMO_ANALYTICS_HOST=") + c.host +
                            " ZARIMO_ANALYTICS_TID=UA-12-3 HOSTNAME=kiosk-7 USER=mia";
    const std::string trace = std::string(c.name) + ".trace";
    ASSERT_EQ(run(c.name, "--headless --replay wait.txt --trace " + trace, env), 0)
        << output(c.name);
    const std::string text = readAll(path(trace));
    EXPECT_NE(text.find(c.url), std::string::npos) << c.name << "\n" << text;
    EXPECT_NE(text.find("&cid=ZarimoUA-12-3&"), std::string::npos) << text;
    for (const char* leak : {"kiosk-7", "mia", "http GET http://stats"})
      EXPECT_EQ(text.find(leak), std::string::npos) << leak << "\n" << text;
  }
}

}  // namespace

namespace {

// With neither XDG_DATA_HOME nor HOME the data folder is ./zarimo (where the game's
// lock, its first file, appears).
TEST_F(AppRunTest, WithoutHomeTheDataFolderIsZarimoInTheCurrentFolder) {
  const std::string cmd = "cd '" + dir_.string() +
                          "' && env -u HOME -u XDG_DATA_HOME timeout -s KILL 60 '" + ZARIMO_BIN +
                          "' --headless --quit-after 0.2 > nohome.out 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << output("nohome");
  EXPECT_TRUE(std::filesystem::is_regular_file(path("zarimo/zarimo.lock"))) << output("nohome");
}

}  // namespace
