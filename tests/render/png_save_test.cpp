// Pictures saved as PNG and read back, and what a failed save leaves behind.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/render/screenshot.h"
#include "test_pictures.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

using zr::test::TempDir;

// The file's own RGBA bytes, as libpng reads them without any conversion of ours.
std::vector<uint8_t> rawRgba(const std::string& path, int* w, int* h, bool* hasAlpha) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
  *hasAlpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> out(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.data(), 0, nullptr)) return {};
  *w = static_cast<int>(img.width);
  *h = static_cast<int>(img.height);
  return out;
}

// Straight colours at every alpha, premultiplied as the engine holds them.
Image paintedPicture(std::vector<uint32_t>* straight) {
  Image pic = test::noisePicture(64, 48, 21);
  straight->assign(pic.pixels.size(), 0);
  for (size_t n = 0; n < pic.pixels.size(); ++n) {
    const uint32_t a = n % 256, r = (n * 7) % 256, g = (n * 13) % 256, b = (n * 29) % 256;
    (*straight)[n] = packArgb(a, r, g, b);
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    pic.pixels[n] = packArgb(a, mul(r), mul(g), mul(b));
  }
  return pic;
}

TEST(SavePicture, WithAlphaRoundTrips) {
  TempDir dir;
  std::vector<uint32_t> straight;
  const Image pic = paintedPicture(&straight);
  std::string error;
  ASSERT_TRUE(savePicture(pic, dir.file("look.png"), true, &error)) << error;
  int w = 0, h = 0;
  bool hasAlpha = false;
  const std::vector<uint8_t> raw = rawRgba(dir.file("look.png"), &w, &h, &hasAlpha);
  ASSERT_EQ(w, pic.width);
  ASSERT_EQ(h, pic.height);
  EXPECT_TRUE(hasAlpha);
  for (size_t n = 0; n < pic.pixels.size(); ++n) {
    const uint32_t s = straight[n], a = alphaOf(s);
    ASSERT_EQ(raw[n * 4 + 3], a);
    // Un-premultiplied channels come back within one level wherever the premultiplied
    // picture still holds them (alpha of at least half); below that, premultiplying
    // to 8 bits has already dropped the low bits, and no file format brings them back.
    if (a >= 128) {
      EXPECT_NEAR(raw[n * 4 + 0], redOf(s), 1) << n;
      EXPECT_NEAR(raw[n * 4 + 1], greenOf(s), 1) << n;
      EXPECT_NEAR(raw[n * 4 + 2], blueOf(s), 1) << n;
    }
  }
  // Read back by the engine, the premultiplied picture is within one level everywhere.
  const ImagePtr back = loadPngFile(dir.file("look.png"), &error);
  ASSERT_TRUE(back) << error;
  for (size_t n = 0; n < pic.pixels.size(); ++n) {
    for (int k = 0; k < 32; k += 8) {
      ASSERT_NEAR(int((back->pixels[n] >> k) & 0xff), int((pic.pixels[n] >> k) & 0xff), 1) << n;
    }
  }
}

TEST(SavePicture, WithoutAlphaIsOpaqueAndShowsThePictureOverBlack) {
  TempDir dir;
  std::vector<uint32_t> straight;
  const Image pic = paintedPicture(&straight);
  std::string error;
  ASSERT_TRUE(saveScreenshot(pic, dir.file("shot.png"), &error)) << error;
  int w = 0, h = 0;
  bool hasAlpha = true;
  rawRgba(dir.file("shot.png"), &w, &h, &hasAlpha);
  EXPECT_FALSE(hasAlpha);
  const ImagePtr back = loadPngFile(dir.file("shot.png"), &error);
  ASSERT_TRUE(back) << error;
  for (size_t n = 0; n < pic.pixels.size(); ++n) {
    ASSERT_EQ(back->pixels[n], pic.pixels[n] | 0xff000000u) << n;
  }
}

// The CRC-32 of PNG chunks (bitwise; these are a few bytes).
uint32_t crc32Of(const uint8_t* p, size_t n) {
  uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
  }
  return ~c;
}

// A few bytes claiming an 8192 x 8192 picture are refused before the decoder
// allocates 256 MiB for it; a real picture that compresses as well as any can
// (one flat colour) still loads.
TEST(DecodePng, RefusesHeadersPromisingMoreThanTheFileHolds) {
  std::vector<uint8_t> png;
  std::string error;
  ASSERT_TRUE(encodePng(Image(8, 8, 0xff336699), true, png, &error));
  // The IHDR's width and height, right after the signature and the chunk header.
  std::vector<uint8_t> forged = png;
  for (int at : {16, 20}) {
    forged[at] = 0;
    forged[at + 1] = 0;
    forged[at + 2] = 0x20;
    forged[at + 3] = 0;
  }
  // The chunk's CRC must still match, or libpng refuses it earlier for that reason.
  const uint32_t crc = crc32Of(forged.data() + 12, 17);
  for (int k = 0; k < 4; ++k) forged[29 + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
  EXPECT_FALSE(decodePng(forged.data(), forged.size(), &error));
  EXPECT_NE(error.find("truncated"), std::string::npos) << error;
  ASSERT_TRUE(encodePng(Image(2048, 2048, 0xff336699), true, png, &error));
  const ImagePtr flat = decodePng(png.data(), png.size(), &error);
  ASSERT_TRUE(flat) << error << " (" << png.size() << " bytes)";
  EXPECT_EQ(flat->pixels[2048 * 2048 - 1], 0xff336699u);
}

// A text chunk claiming 2 GiB in a file of a hundred bytes (found by the fuzzer):
// libpng would allocate the claimed length before finding the file too short.
TEST(DecodePng, RefusesChunksLongerThanTheFile) {
  std::vector<uint8_t> png;
  std::string error;
  ASSERT_TRUE(encodePng(Image(4, 2, 0xff102030), true, png, &error));
  const uint8_t forged[] = {0x7e, 0x00, 0x00, 0x00, 'i', 'T', 'X', 't', 'a', 'b', 'c'};
  png.insert(png.begin() + 33, std::begin(forged), std::end(forged));  // after IHDR
  EXPECT_FALSE(decodePng(png.data(), png.size(), &error));
  EXPECT_NE(error.find("truncated"), std::string::npos) << error;
}

// Captures log lines for the length of a test.
class LogCapture {
 public:
  LogCapture() : handle_(addLogListener([this](const std::string& l) { lines_.push_back(l); })) {}
  ~LogCapture() { removeLogListener(handle_); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  int handle_;
  std::vector<std::string> lines_;
};

TEST(SavePicture, FailedWriteKeepsThePreviousFileAndSaysWhy) {
  TempDir dir;
  const std::string path = dir.file("imageMackUpLipstic.png");
  const Image first = test::noisePicture(64, 64, 1), second = test::noisePicture(64, 64, 2);
  std::string error;
  ASSERT_TRUE(savePicture(first, path, true, &error)) << error;
  LogCapture logs;
  {
    FileSizeLimit limit(1000);
    EXPECT_FALSE(savePicture(second, path, true, &error));
  }
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_NE(logs.lines()[0].find(path), std::string::npos) << logs.lines()[0];
  EXPECT_NE(logs.lines()[0].find(error), std::string::npos) << logs.lines()[0];
  // The old picture is still there, whole, and no temporary file is left behind.
  const ImagePtr kept = loadPngFile(path, &error);
  ASSERT_TRUE(kept) << error;
  for (size_t n = 0; n < first.pixels.size(); ++n) {
    for (int k = 0; k < 32; k += 8) {
      ASSERT_NEAR(int((kept->pixels[n] >> k) & 0xff), int((first.pixels[n] >> k) & 0xff), 1);
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(SavePicture, MissingFolderFailsWithTheReason) {
  TempDir dir;
  std::string error;
  LogCapture logs;
  EXPECT_FALSE(
      saveScreenshot(test::noisePicture(4, 4, 3), dir.file("no/such/dir/shot.png"), &error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_EQ(logs.lines().size(), 1u);
  EXPECT_FALSE(savePicture(Image(), dir.file("empty.png"), true, &error));
  EXPECT_FALSE(fs::exists(dir.file("empty.png")));
}

}  // namespace
}  // namespace zr
