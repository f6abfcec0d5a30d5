/*
 * Checks the desktop host by calling it directly, without starting the app: copying photos to the
 * gallery, judging file names and passing on the title's back key. SetUp gives each test a
 * temporary folder with only its data folder inside, and TearDown removes it. Short strings stand
 * in for pictures, since the copies are compared as bytes.
 */
#include "hosts/desktop/desktop_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests that run at the same time out of each other's
    // folder.
    root_ = fs::temp_directory_path() /
            ("zarimo-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
             std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
  }
  void TearDown() override { fs::remove_all(root_); }

  void writePhoto(const std::string& content) {
    std::ofstream(root_ / "data" / "Image_Save.png", std::ios::binary) << content;
  }
  static std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path root_;
};

TEST_F(DesktopHostTest, GalleryNeverOverwritesAnEarlierPhoto) {
  // The gallery folder does not exist yet; the host has to create it.
  DesktopHost host(
      {(root_ / "data").string(), (root_ / "gallery").string(), (root_ / "share").string()}, [] {});
  writePhoto("first");
  host.saveImageToGallery("Image_Save.png");
  writePhoto("second");
  host.saveImageToGallery("Image_Save.png");
  EXPECT_EQ(readAll(root_ / "gallery" / "Zarimo photo 1.png"), "first");
  EXPECT_EQ(readAll(root_ / "gallery" / "Zarimo photo 2.png"), "second");
}

TEST_F(DesktopHostTest, RefusesNamesOutsideTheWritableDirectory) {
  EXPECT_TRUE(isPlainFileName("Image_Save.png"));
  for (const char* bad : {"", ".", "..", "../x.png", "/etc/passwd", "a/b.png"})
    EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

TEST_F(DesktopHostTest, MissingSourceReportsWhyAndWritesNothing) {
  std::string error;
  // An empty result means no copy was made; the reason goes to the last argument.
  EXPECT_EQ(
      copyToNewFile((root_ / "data" / "none.png").string(), (root_ / "g").string(), "x", &error),
      "");
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(root_ / "g" / "x 1.png"));
}

TEST_F(DesktopHostTest, TitleBackKeyQuits) {
  bool quit = false;
  // The callback holds a reference to quit, which is declared first and so outlives the host.
  DesktopHost host({}, [&] { quit = true; });
  host.titleBackKey();
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace desktop
