// zarimo --demo: the game plays itself headless from the title through the five
// activities to a saved photo, with choices that follow the seed; killed at any moment,
// it leaves every picture and the store in its data folder readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/png.h"
#include "engine/services/store_format.h"
#include "hair/hair_tool_table.h"
#include "tests/desktop/app_runner.h"

namespace {

namespace fs = std::filesystem;
using desktop_test::readAll;

class DemoTest : public desktop_test::AppRun {
 protected:
  std::string pictures() const { return "XDG_PICTURES_DIR='" + path("pictures").string() + "'"; }
  // The trace from the start of `scene` to the start of the scene after it.
  static std::string section(const std::string& trace, const std::string& scene,
                             const std::string& next) {
    const size_t from = trace.find(" scene " + scene + "\n");
    const size_t to = trace.find(" scene " + next + "\n", from);
    if (from == std::string::npos || to == std::string::npos) return "";
    return trace.substr(from, to - from);
  }
  static void expectDecodes(const fs::path& file) {
    std::string why;
    EXPECT_TRUE(zr::loadPngFile(file.string(), &why)) << file << ": " << why;
  }
};

TEST_F(DemoTest, PlaysEveryActivityToASavedPhotoWithTheSeedsChoices) {
  std::vector<std::string> traces;
  for (const char* seed : {"1", "2"}) {
    const std::string name = std::string("seed") + seed;
    ASSERT_EQ(
        run(name, std::string("--headless --demo --seed ") + seed + " --trace " + name + ".trace",
            pictures()),
        0)
        << output(name);
    const std::string trace = readAll(path(name + ".trace"));
    size_t at = 0;
    for (const char* scene : {"MainScreen", "LevelScreen", "SpaView", "HairSalon",
                              "Phase2_MakeUpView", "Dressup_View", "Camera_View"}) {
      at = trace.find(std::string(" scene ") + scene + "\n", at);
      ASSERT_NE(at, std::string::npos) << scene << " never started, in order";
    }
    // The salon has no ending of its own: every tool of its six stages was worked over
    // the hair (a tool plays its sound at its first move on the hair).
    const std::string salon = section(trace, "HairSalon", "Phase2_MakeUpView");
    for (const auto& use : hair::kToolUses)
      EXPECT_NE(salon.find(std::string(" sound ") + use.sound + "\n"), std::string::npos)
          << "the salon's " << use.panelPicture << " never worked the hair";
    // The make-up completed: every kind of item used, the girl says she is ready.
    EXPECT_NE(section(trace, "Phase2_MakeUpView", "Dressup_View")
                  .find(" sound HEY I AM TOTALY READY I LOVE THE LOOK .mp3\n"),
              std::string::npos)
        << "the make-up never completed";
    // Each activity finished, the way its own last line says, before the photo.
    for (const char* line : {"sound MY FACE IS GLOWING NOW .mp3", "write imageMackUpLipstic.png",
                             "sound I LOVE THE LOOK AND DRESS UP THANK YOU .mp3",
                             "write Image_Save.png", "host saveImageToGallery Image_Save.png"})
      EXPECT_NE(trace.find(line), std::string::npos) << line;
    expectDecodes(path(name + "-data") / "Image_Save.png");
    // Every picture of the playthrough was decoded ahead: none read on the engine thread
    // for want of a scene naming it (app/scene_pictures.cpp).
    for (size_t hit = trace.find("no scene lists it"); hit != std::string::npos;
         hit = trace.find("no scene lists it", hit + 1))
      ADD_FAILURE() << trace.substr(trace.rfind('\n', hit) + 1,
                                    trace.find('\n', hit) - trace.rfind('\n', hit) - 1);
    traces.push_back(trace);
  }
  EXPECT_NE(traces[0], traces[1]) << "two seeds, the same game";
  // Both photos reached the gallery, the second beside the first.
  expectDecodes(path("pictures") / "Zarimo" / "Zarimo photo 1.png");
  expectDecodes(path("pictures") / "Zarimo" / "Zarimo photo 2.png");
}

// --record during the demo records the demo's touches: replayed with the same seed,
// the recording plays the same game.
TEST_F(DemoTest, RecordingTheDemoRecordsItsTouches) {
  ASSERT_EQ(
      run("demo", "--headless --demo --seed 3 --record demo.rec --trace demo.trace", pictures()), 0)
      << output("demo");
  const std::string recording = readAll(path("demo.rec"));
  EXPECT_NE(recording.find(" down 0 "), std::string::npos) << recording;
  EXPECT_NE(recording.find(" up 0 "), std::string::npos) << recording;
  ASSERT_EQ(run("again", "--headless --seed 3 --replay demo.rec --trace again.trace", pictures()),
            0)
      << output("again");
  const std::string demo = readAll(path("demo.trace")), again = readAll(path("again.trace"));
  // The same scenes in the same frames (the demo's own log lines aside).
  auto scenes = [](const std::string& trace) {
    std::string out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
      if (line.find(" scene ") != std::string::npos) out += line + "\n";
    return out;
  };
  EXPECT_NE(scenes(demo).find(" scene Camera_View"), std::string::npos) << scenes(demo);
  EXPECT_EQ(scenes(again), scenes(demo));
}

TEST_F(DemoTest, KilledAtAnyMomentItLeavesEveryFileReadable) {
  const std::string data = path("data").string();
  std::mt19937 random(1224);
  for (int round = 0; round < 12; ++round) {
    const double seconds = std::uniform_real_distribution<>(0.05, 1.2)(random);
    const std::string name = "kill" + std::to_string(round);
    runKilledAfter(name,
                   "--headless --demo --seed " + std::to_string(round) + " --data '" + data + "'",
                   pictures(), seconds);
    // Killed before it made the data folder (a slow start on a busy machine): nothing
    // to check in this round.
    if (!fs::exists(data)) continue;
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string file = entry.path().filename().string();
      SCOPED_TRACE(name + ": " + file);
      if (entry.path().extension() == ".png") expectDecodes(entry.path());
      if (file == "settings.store") {
        zr::StoreMap values;
        std::string why;
        EXPECT_TRUE(zr::parseStore(readAll(entry.path()), values, &why)) << why;
      }
    }
  }
  // The game starts on that folder and plays through; nothing half-written stays.
  ASSERT_EQ(run("last", "--headless --demo --data '" + data + "'", pictures()), 0)
      << output("last");
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string file = entry.path().filename().string();
    // (zarimo.lock stays by design: the lock is the kernel's, the file locks nothing.)
    EXPECT_TRUE(entry.path().extension() == ".png" || file == "settings.store" ||
                file == "zarimo.lock" || entry.is_directory())
        << "left in the data folder: " << file;
  }
  expectDecodes(path("data") / "Image_Save.png");
}

}  // namespace
