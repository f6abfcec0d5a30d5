// The desktop gallery behind the photo shoot: two photos make two files in the pictures
// folder, each a whole PNG of the framed photo, neither overwriting the other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/png.h"
#include "engine/services/platform.h"
#include "hosts/desktop/desktop_host.h"
#include "photo/camera_view.h"
#include "tests/shell/game_test.h"

namespace {

namespace fs = std::filesystem;

class PhotoGalleryTest : public GameTest {
 protected:
  // The base class goes first because the host needs the engine's writable folder, where the game
  // leaves the photo to copy.
  void SetUp() override {
    GameTest::SetUp();
    gallery_ = fs::temp_directory_path() / ("zarimo-gallery-" + std::to_string(::getpid()));
    fs::remove_all(gallery_);
    host_ = std::make_unique<desktop::DesktopHost>(
        desktop::HostFolders{engine().writableDir(), gallery_.string(),
                             gallery_.string() + "-share"},
        [] {});
    // The platform gets a plain pointer; host_ keeps ownership.
    zr::platform().host = host_.get();
  }
  void TearDown() override {
    // Cleared before anything is torn down: host_ is destroyed with the fixture, after TearDown,
    // and the pointer would be left dangling for the next test.
    zr::platform().host = nullptr;
    fs::remove_all(gallery_);
    GameTest::TearDown();
  }
  fs::path gallery_;
  std::unique_ptr<desktop::DesktopHost> host_;
};

TEST_F(PhotoGalleryTest, TwoPhotosMakeTwoGalleryFiles) {
  ASSERT_NE(start<Camera_View>(), nullptr);
  engine().advance(2.2);
  // Each round takes a photo and closes it within the same scene, so the second save meets the
  // first file already in the gallery.
  for (int photo = 0; photo < 2; ++photo) {
    engine().tap(Camera_View::kCameraAt);
    engine().advance(1.6);
    engine().tap(Camera_View::kCloseAt);
    engine().advance(1.1);
  }
  for (const char* name : {"Zarimo photo 1.png", "Zarimo photo 2.png"}) {
    std::string error;
    zr::ImagePtr image = zr::loadPngFile((gallery_ / name).string(), &error);
    ASSERT_TRUE(image) << name << ": " << error;
    EXPECT_EQ(image->width, 728);
    EXPECT_EQ(image->height, 964);
  }
  // A third file would mean that one tap saved twice.
  EXPECT_FALSE(fs::exists(gallery_ / "Zarimo photo 3.png"));
}

}  // namespace
