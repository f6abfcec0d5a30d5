// Taking a photo: the flash and the snapshot, the framed picture in "Image_Save.png"
// (the dragged girl, never the controls), the gallery, close and the camera ready again.
#include <filesystem>

#include "engine/core/menu.h"
#include "engine/core/menu_item.h"
#include "menus/setting_panel.h"
#include "tests/photo/photo_test.h"

namespace {

class CaptureTest : public PhotoTest {
 protected:
  void SetUp() override {
    PhotoTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
};

TEST_F(CaptureTest, APhotoIsFramedSavedAndHandedToTheGallery) {
  takePhoto();
  EXPECT_EQ(heard("camera click.mp3"), 1);
  EXPECT_TRUE(isCameraOn);
  EXPECT_TRUE(view()->photoShown());
  ASSERT_NE(view()->framedPhoto(), nullptr);
  EXPECT_EQ(view()->framedPhoto()->getPosition(), Camera_View::kFrameAt);
  ASSERT_EQ(engine().host().calls().size(), 1u);
  EXPECT_EQ(engine().host().calls()[0], (zr::HostCall{"saveImageToGallery", "Image_Save.png"}));
  // Three writes of the one file; the last, opaque, stays.
  int writes = 0;
  for (const std::string& path : engine().filesWritten())
    if (path == engine().writablePath("Image_Save.png")) ++writes;
  EXPECT_EQ(writes, 3);
  zr::ImagePtr photo = savedPhoto();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width, 728);
  EXPECT_EQ(photo->height, 964);
  EXPECT_EQ(zr::alphaOf(photo->at(364, 482)), 255u);
  screenshot("photo-framed");
}

TEST_F(CaptureTest, ASecondCameraTapBeforeTheCloseDoesNothing) {
  tapCamera();
  engine().advance(0.5);
  tapCamera();
  engine().advance(0.6);
  tapCamera();
  engine().advance(0.5);
  EXPECT_EQ(heard("camera click.mp3"), 1);
  EXPECT_EQ(galleryCalls(), 1);
  EXPECT_TRUE(view()->photoShown());
  // Closed, the camera answers again only a second later.
  tapClose();
  engine().advance(0.8);
  tapCamera();
  engine().advance(0.1);
  EXPECT_EQ(heard("camera click.mp3"), 1);
  engine().advance(0.2);
  tapCamera();
  engine().advance(1.6);
  EXPECT_EQ(heard("camera click.mp3"), 2);
  EXPECT_EQ(galleryCalls(), 2);
}

TEST_F(CaptureTest, TheCloseButtonDoesNothingDuringItsPopIn) {
  tapCamera();
  engine().advance(0.2);
  tapClose();  // still spinning in, and the photo is not framed yet
  engine().advance(1.5);
  EXPECT_TRUE(view()->photoShown());
  EXPECT_EQ(heard("Other button.mp3"), 1);
  tapClose();
  engine().advance(0.6);
  EXPECT_EQ(heard("Other button.mp3"), 2);
  EXPECT_FLOAT_EQ(view()->framedPhoto()->getScaleX(), 0);
  EXPECT_FLOAT_EQ(view()->closeButton()->getScaleX(), 0);
  engine().advance(0.5);
  EXPECT_FALSE(isCameraOn);
  EXPECT_FALSE(view()->photoShown());
  // The last framed photo stays in the file for the share button.
  zr::ImagePtr photo = savedPhoto();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width, 728);
}

TEST_F(CaptureTest, DuringAPhotoTheSettingsPanelIsBlockedAndPreviousIgnored) {
  tapCamera();
  engine().advance(0.1);
  EXPECT_EQ(view()->touchBlocker()->getPosition(), zr::Vec2(-150, 512));
  const std::string before = engine().scenesStarted().back();
  view()->settingPanel()->actionOnSettingPanel(
      view()->settingPanel()->button(SettingPanel::kPrevious));
  engine().advance(1.0);
  EXPECT_EQ(engine().scenesStarted().back(), before);
  engine().advance(0.6);
  tapClose();
  engine().advance(0.1);
  EXPECT_EQ(view()->touchBlocker()->getPosition(), zr::Vec2(10000, 10000));
}

// The photo shows the scene as it is, the girl where she was dragged, without the
// settings panel and the camera button: pixels of the framed photo against the scene
// drawn with those hidden.
TEST_F(PhotoTest, ThePhotoHoldsTheDraggedGirlAndNoControls) {
  wornDress = 4;
  ASSERT_NE(open(), nullptr);
  engine().touchDown({384, 512});
  engine().touchMove({560, 600});
  engine().touchUp({560, 600});
  ASSERT_EQ(view()->character()->getPosition(), zr::Vec2(176, 88));
  const zr::Vec2 skirt = view()->character()->getNodeToParentTransform().apply(zr::Vec2(384, 420));
  const zr::Vec2 points[] = {skirt, {50, 969}, Camera_View::kCameraAt, {200, 150}};

  // The scene without the controls, in the frame the photo is taken.
  view()->cameraButton()->setVisible(false);
  view()->settingPanel()->setVisible(false);
  engine().advanceFrames(1);
  std::vector<uint32_t> expected, withControls;
  for (zr::Vec2 p : points)
    expected.push_back(engine().pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)));
  view()->cameraButton()->setVisible(true);
  view()->settingPanel()->setVisible(true);
  engine().advanceFrames(1);
  for (zr::Vec2 p : points)
    withControls.push_back(engine().pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)));
  // The controls do show on screen where they are checked.
  EXPECT_NE(withControls[1], expected[1]);
  EXPECT_NE(withControls[2], expected[2]);

  takePhoto();
  screenshot("photo-dragged");
  zr::ImagePtr photo = savedPhoto();
  ASSERT_TRUE(photo);
  auto near = [](uint32_t a, uint32_t b) {
    auto d = [](uint32_t x, uint32_t y) { return x > y ? x - y : y - x; };
    return d(zr::redOf(a), zr::redOf(b)) < 24 && d(zr::greenOf(a), zr::greenOf(b)) < 24 &&
           d(zr::blueOf(a), zr::blueOf(b)) < 24;
  };
  for (size_t i = 0; i < std::size(points); ++i) {
    const auto [x, y] = inPhoto(points[i]);
    const uint32_t got = photo->at(x, y);
    EXPECT_TRUE(near(got, expected[i]))
        << "point " << i << ": " << std::hex << got << " vs " << expected[i];
  }
  // The skirt is the mint dress 4 (green above red and blue), not the garden behind.
  const auto [sx, sy] = inPhoto(skirt);
  const uint32_t dress = photo->at(sx, sy);
  EXPECT_GT(zr::greenOf(dress), zr::redOf(dress));
}

TEST_F(CaptureTest, AFailedWriteIsNotHandedToTheGallery) {
  // The writable folder gone: nothing can be written, nothing is handed on, nothing breaks.
  std::filesystem::remove_all(engine().writableDir());
  takePhoto();
  EXPECT_EQ(galleryCalls(), 0);
  EXPECT_TRUE(engine().logContains("not added to the gallery"));
}

// A photo that cannot be kept is not shown as kept: no framed picture stays, the close
// button spins away, a soft sound plays instead of a fanfare, and the camera is ready
// again; once the folder is back the next photo is kept as usual.
TEST_F(CaptureTest, APhotoThatCannotBeWrittenIsNotShownAsKeptAndTheCameraRearms) {
  const std::string dir = engine().writableDir();
  std::filesystem::remove_all(dir);
  const int softBefore = heard("Tap Button.mp3");
  takePhoto();
  EXPECT_EQ(view()->framedPhoto(), nullptr);
  EXPECT_FALSE(view()->photoShown());
  EXPECT_EQ(heard("Tap Button.mp3"), softBefore + 1);
  EXPECT_EQ(view()->touchBlocker()->getPosition(), zr::Vec2(10000, 10000));
  engine().advance(1.1);
  EXPECT_EQ(view()->closeButton()->getScaleX(), 0.0f);
  EXPECT_FALSE(isCameraOn);
  EXPECT_FALSE(view()->captureRunning());

  std::filesystem::create_directories(dir);
  takePhoto();
  EXPECT_EQ(heard("camera click.mp3"), 2);
  ASSERT_NE(view()->framedPhoto(), nullptr);
  EXPECT_TRUE(view()->photoShown());
  EXPECT_EQ(galleryCalls(), 1);
}

}  // namespace

namespace {

// The share button of the settings panel writes the same file from the screen as it is,
// without the camera button, and offers it to the share sheet.
TEST_F(CaptureTest, TheShareLeavesTheCameraButtonOut) {
  const zr::Vec2 camera = Camera_View::kCameraAt;
  const uint32_t onScreen =
      engine().pixelAt(static_cast<int>(camera.x), static_cast<int>(camera.y));
  SettingPanel* panel = view()->settingPanel();
  panel->actionOnSettingPanel(panel->button(SettingPanel::kShare));
  engine().advanceFrames(1);
  EXPECT_EQ(engine().host().count("openShareSheet"), 1);
  EXPECT_TRUE(view()->cameraButton()->isVisible());
  zr::ImagePtr shared = savedPhoto();
  ASSERT_TRUE(shared);
  ASSERT_EQ(shared->width, 768);
  const uint32_t inShare =
      shared->at(static_cast<int>(camera.x), 1024 - static_cast<int>(camera.y));
  EXPECT_NE(inShare, onScreen);
  // What shows there without the button: the sky, bluer than the pink button.
  EXPECT_GT(zr::blueOf(inShare), zr::redOf(inShare));
}

}  // namespace
