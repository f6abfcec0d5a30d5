#include "hosts/replay/player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/testing/engine_test.h"
#include "tests/support/temp_dir.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

// Writes down what reaches it, with the frame it arrived in.
class Recorder : public zr::Layer {
 public:
  static Recorder* create() {
    auto* r = zr::autoreleased(new Recorder());
    r->setTouchEnabled(true);
    r->setKeypadEnabled(true);
    return r;
  }
  void onTouchesBegan(const zr::TouchList& t) override { note("down", t); }
  void onTouchesMoved(const zr::TouchList& t) override { note("move", t); }
  void onTouchesEnded(const zr::TouchList& t) override { note("up", t); }
  void onTouchesCancelled(const zr::TouchList& t) override { note("cancel", t); }
  void onKeyBackClicked() override { seen.push_back(frame() + " back"); }
  std::vector<std::string> seen;

 private:
  // Read at the moment of the callback, so each note carries the engine's own frame index, not the
  // script's.
  static std::string frame() {
    return std::to_string(zr::Director::getInstance()->getFrameIndex());
  }
  // Notes only the first touch of the list and cuts its coordinates to whole numbers, so scripts
  // here use whole design points.
  void note(const char* what, const zr::TouchList& t) {
    auto p = t[0]->getLocation();
    seen.push_back(frame() + " " + what + " " + std::to_string(t[0]->getId()) + " " +
                   std::to_string(static_cast<int>(p.x)) + " " +
                   std::to_string(static_cast<int>(p.y)));
  }
};

class PlayerTest : public zr::EngineTest {
 protected:
  void SetUp() override {
    zr::EngineTest::SetUp();
    auto* scene = zr::Scene::create();
    recorder = Recorder::create();
    scene->addChild(recorder);
    engine().runScene(scene);
  }
  // Runs the script as a host's frame loop does; returns the frame it stopped at.
  uint64_t play(const std::string& text, std::vector<std::string>* played = nullptr) {
    std::string error;
    auto script = parseReplay(text, &error);
    EXPECT_TRUE(script) << error;
    Player player(std::move(*script), shots.path());
    uint64_t f = 0;
    const uint64_t base = engine().frameCount();
    for (; !player.finished(); ++f) {
      if (player.beforeFrame(f, [&](const InputEvent& e) {
            if (played) played->push_back(formatEvent(e));
          }))
        break;
      engine().advanceFrames(1);
      player.afterFrame(f);
      EXPECT_LT(f, 1000u) << "the script never finishes";
      if (f >= 1000) break;
    }
    frameBase = base;
    return f;
  }
  Recorder* recorder = nullptr;
  uint64_t frameBase = 0;
  zr::test::TempDir shots{"zarimo-player-shots"};
};

TEST_F(PlayerTest, EventsArriveInTheFrameTheyNameAtTheirDesignPoints) {
  play("2 down 1 100 200\n3 move 1 110 210\n5 up 1 120 220\n5 back\n6 cancel 2 5 6\n");
  // Events are handed over before the engine steps, and the step that delivers them has already
  // raised the index by one. With a frameBase of 0, script frame 2 is noted as frame 3.
  auto at = [&](int f) { return std::to_string(frameBase + f + 1); };
  EXPECT_EQ(recorder->seen,
            (std::vector<std::string>{at(2) + " down 1 100 200", at(3) + " move 1 110 210",
                                      at(5) + " up 1 120 220", at(5) + " back",
                                      at(6) + " cancel 2 5 6"}));
}

TEST_F(PlayerTest, InputAfterAShotInTheSameFrameStillPlays) {
  play("4 shot player_test_shot.png\n4 down 0 10 20\n4 up 0 10 20\n");
  EXPECT_TRUE(fs::exists(shots.file("player_test_shot.png")));
  EXPECT_EQ(recorder->seen.size(), 2u);
}

// Shots land in the player's folder, never in the current one (a replay run from the
// repository's top left its pictures there).
TEST_F(PlayerTest, ShotsGoIntoTheShotFolderNotTheCurrentOne) {
  const fs::path stray = fs::current_path() / "player_test_elsewhere.png";
  fs::remove(stray);
  play("2 shot player_test_elsewhere.png\n3 back\n");
  EXPECT_TRUE(fs::exists(shots.file("player_test_elsewhere.png")));
  EXPECT_FALSE(fs::exists(stray));
  fs::remove(stray);
}

TEST(ShotFolder, BesideTheTraceElseBesideTheReplay) {
  struct Case {
    const char* trace;
    const char* replay;
    const char* folder;
  };
  for (const Case& c :
       {Case{.trace = "/a/b/run.trace", .replay = "/c/play.replay", .folder = "/a/b"},
        Case{.trace = "", .replay = "/c/play.replay", .folder = "/c"},
        Case{.trace = "run.trace", .replay = "/c/play.replay", .folder = "."},
        Case{.trace = "", .replay = "play.replay", .folder = "."},
        Case{.trace = "out/run.trace", .replay = "", .folder = "out"}})
    EXPECT_EQ(shotFolder(c.trace, c.replay), c.folder) << c.trace << " | " << c.replay;
}

TEST_F(PlayerTest, QuitStopsTheRunAndLeavesLaterEventsUnplayed) {
  std::vector<std::string> played;
  // The quit itself is reported to the callback, but the "up" after it in the same frame is not,
  // which leaves the recorder with just the "down".
  EXPECT_EQ(play("1 down 0 1 1\n3 quit\n3 up 0 1 1\n9 back\n", &played), 3u);
  EXPECT_EQ(played, (std::vector<std::string>{"1 down 0 1.00 1.00", "3 quit"}));
  EXPECT_EQ(recorder->seen.size(), 1u);
}

TEST(LoadScript, NamesTheFileOrTheLine) {
  std::string error;
  EXPECT_FALSE(loadScript("/nonexistent/script.txt", &error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos) << error;
  const fs::path bad = fs::temp_directory_path() / "zarimo_player_bad_script.txt";
  {
    FILE* f = std::fopen(bad.c_str(), "w");
    std::fputs("0 back\n1 wobble\n", f);
    // Closed before loading, so the buffered text is in the file when loadScript reads it.
    std::fclose(f);
  }
  EXPECT_FALSE(loadScript(bad.string(), &error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  fs::remove(bad);
}

}  // namespace
}  // namespace replay
