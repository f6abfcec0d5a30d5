// Saves killed at random moments: a child process writes a picture and the store over
// and over, and is killed (SIGKILL: nothing of it runs afterwards) at a random point.
// Each time the picture is one of the versions written, whole, and the store reads
// without complaint; and when the game starts afterwards it runs and clears away the
// temporary files the killed writes left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "engine/services/file_store.h"
#include "tests/faults/faults.h"
#include "tests/shell/game_test.h"

namespace {

class KilledSave : public GameTest {
 protected:
  // A full-screen picture in one colour, as the game's photo is in size.
  static std::vector<uint8_t> picture(uint32_t colour) {
    zr::Image image(768, 1024, colour);
    for (int y = 0; y < image.height; y += 7)
      for (int x = 0; x < image.width; ++x) image.at(x, y) = zr::packArgb(255, x & 255, y & 255, 7);
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_TRUE(zr::encodePng(image, true, bytes, &why)) << why;
    return bytes;
  }

  // Writes the versions in turn until killed.
  [[noreturn]] static void saveForever(const std::string& picturePath, const std::string& storePath,
                                       const std::vector<std::vector<uint8_t>>& versions) {
    zr::FileStore store(storePath);
    for (int n = 1;; ++n) {
      const auto& bytes = versions[static_cast<size_t>(n) % versions.size()];
      zr::writeFileAtomic(picturePath, bytes.data(), bytes.size(), nullptr);
      store.setInt("saves", n);
      store.setString("padding", std::string(static_cast<size_t>(n % 5000), 'x'));
      store.flush();
    }
  }
};

TEST_F(KilledSave, LeavesTheOldOrTheNewFileNeverATornOne) {
  const std::string picturePath = engine().writablePath("Image_Save.png");
  const std::string storePath = engine().writablePath("kept.store");
  const std::vector<std::vector<uint8_t>> versions = {picture(zr::packArgb(255, 200, 0, 0)),
                                                      picture(zr::packArgb(255, 0, 0, 200))};
  ASSERT_TRUE(zr::writeFileAtomic(picturePath, versions[0].data(), versions[0].size(), nullptr));

  std::mt19937 random(20261224);
  int lastSaves = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(picturePath, storePath, versions);
    ::usleep(std::uniform_int_distribution<useconds_t>(200, 30000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto bytes = fileBytes(picturePath);
    const bool whole = std::vector<uint8_t>(bytes.begin(), bytes.end()) == versions[0] ||
                       std::vector<uint8_t>(bytes.begin(), bytes.end()) == versions[1];
    EXPECT_TRUE(whole) << "the picture is " << bytes.size() << " bytes, neither version";
    engine().clearLog();
    zr::FileStore store(storePath);
    EXPECT_EQ(engine().logCount("store:"), 0) << engine().logLines().front();
    const int saves = store.getInt("saves", 0);
    EXPECT_EQ(store.getString("padding", "").size(), static_cast<size_t>(saves % 5000));
    lastSaves = std::max(lastSaves, saves);
  }
  EXPECT_GT(lastSaves, 0) << "no save finished before a kill: the test proves nothing";

  // The game starts on that folder, runs, and the killed writes' temporaries are gone.
  engine().clearLog();
  applicationDidFinishLaunching();
  engine().advance(2.0);
  ASSERT_NE(engine().runningScene(), nullptr);
  EXPECT_EQ(leftoversBeside(engine().writableDir(), "Image_Save.png"), std::vector<std::string>{});
  EXPECT_EQ(leftoversBeside(engine().writableDir(), "kept.store"), std::vector<std::string>{});
  std::string why;
  EXPECT_TRUE(zr::loadPngFile(picturePath, &why)) << why;
}

}  // namespace
