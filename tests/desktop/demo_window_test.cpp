// zarimo --demo in a real window, on a virtual X display of its own (Xvfb): the demo
// drives the window's game at real speed, and a real mouse press (an X event, as a
// finger on the screen) or a key hands the game to the player. A whole game takes minutes at
// real speed, so the window runs to the first activity; the whole game is played
// headless (demo_test.cpp). Without Xvfb these tests are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/desktop/app_runner.h"

namespace {

using desktop_test::readAll;

constexpr const char* kOnXvfb = ZARIMO_SOURCE_DIR "/tests/desktop/on_xvfb.sh";
constexpr int kNoXvfb = 77;

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// The frame of the first trace line that holds `text`, or -1.
long frameOf(const std::string& trace, const std::string& text) {
  size_t at = trace.find(text);
  if (at == std::string::npos) return -1;
  size_t start = trace.rfind('\n', at);
  return std::strtol(trace.c_str() + (start == std::string::npos ? 0 : start + 1), nullptr, 10);
}

class DemoWindowTest : public desktop_test::AppRun {
 protected:
  void SetUp() override {
    AppRun::SetUp();
    if (!onPath("Xvfb")) GTEST_SKIP() << "no Xvfb here (scripts/setup.sh installs xvfb)";
  }
  // Runs the shell command line `command` on a display of its own, where $GAME is the
  // demo (`demoArgs` added, its data folder `name`-data); returns its exit code.
  int onDisplay(const std::string& name, const std::string& demoArgs, std::string command) {
    const std::string game = "\"" + std::string(ZARIMO_BIN) + "\" --demo --data \"" +
                             path(name + "-data").string() + "\" " + demoArgs;
    for (size_t at; (at = command.find("$GAME")) != std::string::npos;)
      command.replace(at, 5, game);
    return run(name, "sh -c '" + command + "'",
               "SDL_AUDIODRIVER=dummy XDG_PICTURES_DIR='" + path("pictures").string() + "'",
               kOnXvfb);
  }
};

TEST_F(DemoWindowTest, DrivesTheWindowFromTheTitleIntoTheFirstActivity) {
  const int code = onDisplay("window", "--seed 1 --trace window.trace --quit-after 9.6", "$GAME");
  if (code == kNoXvfb) GTEST_SKIP() << "Xvfb did not start: " << output("window");
  ASSERT_EQ(code, 0) << output("window");
  const std::string trace = readAll(path("window.trace"));
  size_t at = 0;
  for (const char* scene : {"MainScreen", "LevelScreen", "SpaView"}) {
    at = trace.find(std::string(" scene ") + scene + "\n", at);
    ASSERT_NE(at, std::string::npos) << scene << " never started in the window, in order\n"
                                     << trace;
  }
  // Nothing but the demo touched the window: it was never handed over.
  EXPECT_EQ(trace.find("handed to the player"), std::string::npos) << trace;
}

// A real input event sent to the window by xdotool (through the X server, as a device
// would), and how many touches it makes.
struct Hand {
  const char* name;
  const char* xdotool;
  int presses;
};

class DemoHandBackTest : public DemoWindowTest, public ::testing::WithParamInterface<Hand> {};

TEST_P(DemoHandBackTest, ARealPressHandsTheGameToThePlayer) {
  if (!onPath("xdotool")) GTEST_SKIP() << "no xdotool here (scripts/setup.sh installs it)";
  // Each step waits for the window's state, not for a time: the window shows, it has the
  // input focus, the pointer is over its empty top left corner; then the press, long
  // before the demo's first tap (play, at 2.5 s).
  const int code =
      onDisplay("press", "--seed 1 --trace press.trace --record press.replay --quit-after 4",
                std::string("$GAME & game=$!; "
                            "w=$(xdotool search --sync --onlyvisible --name ^Zarimo$ | head -n 1); "
                            "xdotool windowfocus --sync \"$w\"; "
                            "xdotool mousemove --window \"$w\" --sync 30 30; xdotool ") +
                    GetParam().xdotool + "; wait $game");
  if (code == kNoXvfb) GTEST_SKIP() << "Xvfb did not start: " << output("press");
  ASSERT_EQ(code, 0) << output("press");
  const std::string trace = readAll(path("press.trace"));
  const long handed = frameOf(trace, "log demo: handed to the player\n");
  ASSERT_GE(handed, 0) << "the press did not hand the game over\n" << trace;
  ASSERT_LT(handed, 150) << "the press came after the demo's first tap\n" << trace;
  // The demo's play tap would have opened the chooser by 3.5 s.
  EXPECT_EQ(trace.find(" scene LevelScreen\n"), std::string::npos) << trace;
  // Everything played from the hand-back on is the player's, then the quit.
  std::istringstream replayLines(readAll(path("press.replay")));
  std::string line;
  std::string pressAt;
  int presses = 0;
  while (std::getline(replayLines, line)) {
    std::istringstream fields(line);
    long frame = 0;
    std::string kind, id, x, y;
    fields >> frame >> kind >> id >> x >> y;
    SCOPED_TRACE(line);
    if (kind == "quit") continue;
    EXPECT_GE(frame, handed) << "a demo touch before the press";
    if (kind == "down") ++presses;
    if (pressAt.empty()) pressAt = x + " " + y;
    EXPECT_EQ(x + " " + y, pressAt) << "a touch that is not the player's";
  }
  EXPECT_EQ(presses, GetParam().presses);
}

INSTANTIATE_TEST_SUITE_P(Hands, DemoHandBackTest,
                         ::testing::Values(Hand{"MouseButton", "click 1", 1},
                                           Hand{"Key", "key space", 0}),
                         [](const ::testing::TestParamInfo<Hand>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
