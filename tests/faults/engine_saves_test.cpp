// A render texture's saveToFile and the store's flush under every write fault: the
// call reports the failure and logs why, the previous file is kept, and once the fault
// is gone the next save writes.
#include <unistd.h>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "engine/core/render_texture.h"
#include "engine/services/file_store.h"
#include "tests/faults/faults.h"
#include "tests/shell/game_test.h"

namespace {

class EngineSaveFaults : public GameTest, public ::testing::WithParamInterface<WriteFaultCase> {};

TEST_P(EngineSaveFaults, ARenderTextureKeepsThePreviousPicture) {
  zr::RenderTexture* canvas = zr::RenderTexture::create(32, 24);
  // Keeps the canvas alive until the matching release at the end of the test, independent of the
  // autorelease pool.
  canvas->retain();
  // Red for the first save and blue for the second, so a red value of 255 in the decoded file
  // shows which of the two is on disk.
  canvas->clear(1, 0, 0, 1);
  ASSERT_TRUE(canvas->saveToFile("canvas.png", true));
  const auto before = fileBytes(engine().writablePath("canvas.png"));
  canvas->clear(0, 0, 1, 1);
  {
    // The fault lasts as long as this object, so the braces end it before the checks and the later
    // save.
    zr::ScopedWriteFault fault(GetParam().step, GetParam().error);
    EXPECT_FALSE(canvas->saveToFile("canvas.png", true));
  }
  expectKept(engine().writableDir(), "canvas.png", before);
  EXPECT_TRUE(engine().logContains("render texture: cannot save"));
  std::string why;
  zr::ImagePtr kept = zr::loadPngFile(engine().writablePath("canvas.png"), &why);
  ASSERT_TRUE(kept) << why;
  EXPECT_EQ(zr::redOf(kept->at(3, 3)), 255u);

  EXPECT_TRUE(canvas->saveToFile("canvas.png", true));
  EXPECT_NE(fileBytes(engine().writablePath("canvas.png")), before);
  canvas->release();
}

TEST_P(EngineSaveFaults, TheStoreKeepsThePreviousFileAndTheNextStartReadsIt) {
  zr::FileStore& store = engine().store();
  store.setInt("soundSwitches.music", 0);
  ASSERT_TRUE(store.flush());
  const auto before = fileBytes(store.path());
  store.setInt("soundSwitches.music", 1);
  // Makes the new contents differ in length as well as in one digit, so a partly replaced file
  // would show.
  store.setString("name", "a longer value than before");
  {
    zr::ScopedWriteFault fault(GetParam().step, GetParam().error);
    EXPECT_FALSE(store.flush());
  }
  expectKept(engine().writableDir(), "settings.store", before);
  EXPECT_TRUE(engine().logContains("the file on disk is unchanged"));

  // The next start of the game reads the old values, with no complaint.
  engine().clearLog();
  zr::FileStore next(store.path());
  // The fallback -1 differs from both the old 0 and the new 1, so a lost key cannot pass for a
  // kept one.
  EXPECT_EQ(next.getInt("soundSwitches.music", -1), 0);
  EXPECT_EQ(next.getString("name", "none"), "none");
  EXPECT_EQ(engine().logCount("store:"), 0);

  // Nothing is set again here: the failed flush kept the new values in memory, and this one writes
  // them.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(zr::FileStore(store.path()).getInt("soundSwitches.music", -1), 1);
}

TEST(LeftoverTemporaries, OnlyTheTemporariesOfCutShortSavesGo) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir =
      fs::temp_directory_path() / ("zarimo-leftovers-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Zarimo photo.png.Ab12Cd");  // a folder: kept
  const char* gone[] = {"Image_Save.png.Ab12Cd", "settings.store.xY9z0Q"};
  // Each name misses the pattern in one way: no suffix, no extension before the suffix, five
  // characters, a dash among the six, nothing before the suffix, and seven characters.
  const char* kept[] = {"Image_Save.png", "notes.Ab12Cd", "a.png.Ab12C",
                        "a.png.Ab-2Cd",   ".Ab12Cd",      "a.png.Ab12Cde"};
  for (const char* f : gone) std::ofstream(dir / f) << "x";
  for (const char* f : kept) std::ofstream(dir / f) << "x";
  EXPECT_EQ(zr::removeLeftoverTemporaries(dir.string()), 2);
  for (const char* f : gone) EXPECT_FALSE(fs::exists(dir / f)) << f;
  for (const char* f : kept) EXPECT_TRUE(fs::exists(dir / f)) << f;
  EXPECT_TRUE(fs::is_directory(dir / "Zarimo photo.png.Ab12Cd"));
  // A folder that does not exist counts as nothing removed and is no error.
  EXPECT_EQ(zr::removeLeftoverTemporaries((dir / "missing").string()), 0);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Faults, EngineSaveFaults, ::testing::ValuesIn(kWriteFaults), faultName);

}  // namespace
