#include "hosts/desktop/desktop_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_EQ(
      copyToNewFile((root_ / "data" / "none.png").string(), (root_ / "g").string(), "x", &error),
      "");
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(root_ / "g" / "x 1.png"));
}

// A pictures folder that cannot be made is reported with the folder's own error, not
// with the missing folder's "No such file or directory" when the file is then created.
TEST_F(DesktopHostTest, AFolderThatCannotBeMadeGivesItsOwnReason) {
  writePhoto("photo");
  std::ofstream(root_ / "plain") << "a file, not a folder";
  fs::create_directories(root_ / "locked");
  fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string folder;
    std::string reason;  // empty: any, but not "No such file or directory"
  };
  std::vector<Case> cases = {{(root_ / "plain" / "Zarimo").string(), "Not a directory"}};
  // Root may write in a read-only folder; sysfs refuses every user a new folder.
  if (::geteuid() == 0)
    cases.push_back({"/sys/zarimo-test-" + std::to_string(::getpid()) + "/Zarimo", ""});
  else
    cases.push_back({(root_ / "locked" / "Zarimo").string(), "Permission denied"});
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(copyToNewFile((root_ / "data" / "Image_Save.png").string(), c.folder, "x", &error),
              "");
    EXPECT_EQ(error.rfind("cannot create the folder " + c.folder + ": ", 0), 0u) << error;
    EXPECT_EQ(error.find("No such file or directory"), std::string::npos) << error;
    if (!c.reason.empty()) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
  fs::permissions(root_ / "locked", fs::perms::owner_all);
}

TEST_F(DesktopHostTest, TitleBackKeyQuits) {
  bool quit = false;
  DesktopHost host({}, [&] { quit = true; });
  host.titleBackKey();
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace desktop
