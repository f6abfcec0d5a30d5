// The game's own saves under every write fault: the photo shoot's framed photo
// (Image_Save.png) and the make-up's painted lips. The picture from before stays as it
// was and decodes, the game goes on, and once the fault is gone the next save writes.
#include "engine/base/file.h"
#include "engine/base/png.h"
#include "tests/faults/faults.h"
#include "tests/makeup/makeup_test.h"
#include "tests/photo/photo_test.h"

namespace {

// A small picture standing for the one an earlier save left.
std::vector<char> writeEarlierPicture(const std::string& path) {
  zr::Image image(12, 8);
  for (auto& p : image.pixels) p = zr::packArgb(255, 0, 200, 0);
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zr::encodePng(image, true, bytes, &why)) << why;
  EXPECT_TRUE(zr::writeFileAtomic(path, bytes.data(), bytes.size(), &why)) << why;
  return fileBytes(path);
}

void expectDecodes(const std::string& path) {
  std::string why;
  EXPECT_TRUE(zr::loadPngFile(path, &why)) << path << ": " << why;
}

class PhotoSaveFaults : public PhotoTest, public ::testing::WithParamInterface<WriteFaultCase> {};

TEST_P(PhotoSaveFaults, TheEarlierPhotoIsKeptAndNotHandedToTheGallery) {
  ASSERT_NE(open(), nullptr);
  const std::string photo = engine().writablePath("Image_Save.png");
  const auto before = writeEarlierPicture(photo);
  {
    zr::ScopedWriteFault fault(GetParam().step, GetParam().error);
    takePhoto();
  }
  expectKept(engine().writableDir(), "Image_Save.png", before);
  expectDecodes(photo);
  EXPECT_EQ(galleryCalls(), 0);
  EXPECT_EQ(view()->framedPhoto(), nullptr) << "an unwritten photo shown as kept";

  closePhoto();
  takePhoto();
  EXPECT_NE(fileBytes(photo), before);
  expectDecodes(photo);
  EXPECT_EQ(galleryCalls(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, PhotoSaveFaults, ::testing::ValuesIn(kWriteFaults), faultName);

class MakeUpSaveFaults : public MakeUpTest, public ::testing::WithParamInterface<WriteFaultCase> {};

TEST_P(MakeUpSaveFaults, TheEarlierLipsPictureIsKept) {
  ASSERT_NE(open(), nullptr);
  const std::string lips = engine().writablePath("imageMackUpLipstic.png");
  const auto before = writeEarlierPicture(lips);
  goToTool(4);
  paintWith(item(4, 2), lipsStroke());
  {
    zr::ScopedWriteFault fault(GetParam().step, GetParam().error);
    view()->saveImages(4);
  }
  expectKept(engine().writableDir(), "imageMackUpLipstic.png", before);
  expectDecodes(lips);
  EXPECT_EQ(engine().logCount("Image Captured Successfully"), 0);

  view()->saveImages(4);
  EXPECT_NE(fileBytes(lips), before);
  expectDecodes(lips);
}

INSTANTIATE_TEST_SUITE_P(Faults, MakeUpSaveFaults, ::testing::ValuesIn(kWriteFaults), faultName);

}  // namespace
