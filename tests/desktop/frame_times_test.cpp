// zarimo --frame-times: one line per frame with the scene and the engine thread's CPU
// time, and bench/frame-times.sh's per-scene summary of such files.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "tests/desktop/app_runner.h"

namespace {

using desktop_test::readAll;

class FrameTimesTest : public desktop_test::AppRun {
 protected:
  // bench/frame-times.sh summary over a file of the test's folder: its rows by scene.
  std::map<std::string, std::vector<std::string>> summarise(const std::string& file) {
    std::string out = path("summary.txt").string();
    std::string cmd = "bash '" ZARIMO_SOURCE_DIR "/bench/frame-times.sh' summary '" +
                      path(file).string() + "' > '" + out + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << readAll(out);
    std::map<std::string, std::vector<std::string>> rows;
    std::istringstream in(readAll(out));
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string scene, f;
      fields >> scene;
      while (fields >> f) rows[scene].push_back(f);
    }
    return rows;
  }
};

struct FrameLine {
  uint64_t frame;
  std::string scene;
  double ms;
};

std::vector<FrameLine> parseFrames(const std::string& text, std::string* bad) {
  std::vector<FrameLine> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    FrameLine f;
    std::string rest;
    if (!(fields >> f.frame >> f.scene >> f.ms) || (fields >> rest)) {
      *bad = line;
      return out;
    }
    out.push_back(f);
  }
  return out;
}

// The scene the trace says runs from each frame on ("F scene NAME").
std::map<uint64_t, std::string> sceneStarts(const std::string& trace) {
  std::map<uint64_t, std::string> starts;
  std::istringstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    uint64_t frame;
    std::string kind, name;
    if (fields >> frame >> kind >> name && kind == "scene") starts[frame] = name;
  }
  return starts;
}

TEST_F(FrameTimesTest, EveryFrameHasOneLineWithTheSceneTheTraceNames) {
  // The demo walks from the title through the chooser into the spa in its first seconds.
  ASSERT_EQ(run("demo",
                "--headless --demo --seed 1 --quit-after 14 --trace t.txt "
                "--frame-times f.txt"),
            0)
      << output("demo");
  std::string bad;
  auto frames = parseFrames(readAll(path("f.txt")), &bad);
  ASSERT_TRUE(bad.empty()) << "malformed line: " << bad;
  ASSERT_EQ(frames.size(), 14u * 60u);
  auto starts = sceneStarts(readAll(path("t.txt")));
  ASSERT_GE(starts.size(), 3u) << "title, chooser and spa";
  std::string scene = "-";
  std::map<std::string, int> seen;
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].frame, i);
    if (auto it = starts.find(i); it != starts.end()) scene = it->second;
    EXPECT_EQ(frames[i].scene, scene) << "frame " << i;
    // Every frame runs logic and draws: it costs some CPU time, and none takes a second.
    EXPECT_GT(frames[i].ms, 0.0) << "frame " << i;
    EXPECT_LT(frames[i].ms, 1000.0) << "frame " << i;
    ++seen[frames[i].scene];
  }
  EXPECT_EQ(seen.size(), starts.size());
}

TEST_F(FrameTimesTest, HeadlessRunsDrawEveryFrameWhenTimed) {
  // A still title: drawn every frame, a frame costs the drawing of what changed; the
  // very first frame draws the whole screen, so it costs far more than nothing.
  writeFile("wait.txt", "20 quit\n");
  ASSERT_EQ(run("timed", "--headless --replay wait.txt --frame-times f.txt"), 0) << output("timed");
  std::string bad;
  auto frames = parseFrames(readAll(path("f.txt")), &bad);
  ASSERT_TRUE(bad.empty()) << bad;
  ASSERT_EQ(frames.size(), 20u);
  EXPECT_EQ(frames[0].scene, "MainScreen");
  // Drawing the whole 768 x 1024 title takes over 1 ms here; its logic alone 0.03 ms.
  EXPECT_GT(frames[0].ms, 0.3);
}

TEST_F(FrameTimesTest, SummaryGivesMedianP99MaxAndMissedFramesPerScene) {
  // Scene A: 1 .. 200 ms in a shuffled order; B: one frame of 20 ms; C: 0.5 and 0.25.
  std::ostringstream text;
  uint64_t frame = 0;
  for (int i = 0; i < 200; ++i) text << frame++ << " A " << (i * 73) % 200 + 1 << "\n";
  text << frame++ << " B 20.000\n";
  text << frame++ << " C 0.500\n";
  text << frame++ << " C 0.250\n";
  writeFile("times.frames", text.str());
  auto rows = summarise("times.frames");
  struct Row {
    const char* scene;
    std::vector<std::string> fields;  // frames, median, p99, max, over 16.7 ms
  };
  const Row expected[] = {
      {"A", {"200", "100.000", "198.000", "200.000", "184"}},
      {"B", {"1", "20.000", "20.000", "20.000", "1"}},
      {"C", {"2", "0.250", "0.500", "0.500", "0"}},
      {"all", {"203", "99.000", "198.000", "200.000", "185"}},
  };
  for (const auto& r : expected) EXPECT_EQ(rows[r.scene], r.fields) << r.scene;
}

}  // namespace
