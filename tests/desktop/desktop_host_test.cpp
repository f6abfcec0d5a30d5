#include "hosts/desktop/desktop_host.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "engine/base/write_fault.h"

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

// Files in `dir`, by name.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct KilledCopyCase {
  const char* name;
  zr::WriteStep step;  // the copy is killed just before this step
};

void PrintTo(const KilledCopyCase& c, std::ostream* os) {
  *os << c.name;
}

class KilledCopyTest : public DesktopHostTest,
                       public ::testing::WithParamInterface<KilledCopyCase> {
 protected:
  HostFolders folders() const {
    return {(root_ / "data").string(), (root_ / "gallery").string(), (root_ / "share").string()};
  }
};

// A gallery copy killed at any step leaves the earlier photo as it was and no broken file
// under a photo's name; the next start clears the unfinished copy away (only the game's
// own), and the next photo takes the next number, whole.
TEST_P(KilledCopyTest, LeavesTheEarlierPhotosAndNoBrokenFile) {
  writePhoto("first");
  {
    DesktopHost host(folders(), [] {});
    host.saveImageToGallery("Image_Save.png");
  }
  writePhoto("second, a bigger picture");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DesktopHost host(folders(), [] {});
    zr::setWriteFault(GetParam().step, zr::kKilledAtStep);
    host.saveImageToGallery("Image_Save.png");
    ::_exit(0);  // not reached when the step is reached
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the copy was not killed";

  EXPECT_EQ(readAll(root_ / "gallery" / "Zarimo photo 1.png"), "first");
  EXPECT_FALSE(fs::exists(root_ / "gallery" / "Zarimo photo 2.png"));
  std::ofstream(root_ / "gallery" / "holiday.png.Ab12Cd") << "not the game's";

  DesktopHost restarted(folders(), [] {});
  EXPECT_EQ(filesIn(root_ / "gallery"),
            (std::vector<std::string>{"Zarimo photo 1.png", "holiday.png.Ab12Cd"}));
  restarted.saveImageToGallery("Image_Save.png");
  EXPECT_EQ(readAll(root_ / "gallery" / "Zarimo photo 1.png"), "first");
  EXPECT_EQ(readAll(root_ / "gallery" / "Zarimo photo 2.png"), "second, a bigger picture");
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledCopyTest,
                         ::testing::Values(KilledCopyCase{"Create", zr::WriteStep::Create},
                                           KilledCopyCase{"Write", zr::WriteStep::Write},
                                           KilledCopyCase{"Sync", zr::WriteStep::Sync},
                                           KilledCopyCase{"Link", zr::WriteStep::Link}),
                         [](const auto& step) { return std::string(step.param.name); });

// A copy that fails (a full disk, a failing sync) leaves nothing behind and takes no
// number; a share copy goes through the same steps into the share folder.
TEST_F(DesktopHostTest, AFailedCopyLeavesNothingAndTakesNoNumber) {
  const HostFolders folders{(root_ / "data").string(), (root_ / "gallery").string(),
                            (root_ / "share").string()};
  DesktopHost host(folders, [] {});
  writePhoto("photo");
  for (zr::WriteStep step : {zr::WriteStep::Write, zr::WriteStep::Sync, zr::WriteStep::Link}) {
    zr::ScopedWriteFault fault(step, ENOSPC);
    host.saveImageToGallery("Image_Save.png");
    host.openShareSheet("Image_Save.png");
  }
  EXPECT_EQ(filesIn(root_ / "gallery"), std::vector<std::string>{});
  EXPECT_EQ(filesIn(root_ / "share"), std::vector<std::string>{});
  host.openShareSheet("Image_Save.png");
  EXPECT_EQ(filesIn(root_ / "share"), std::vector<std::string>{"Zarimo share 1.png"});
}

// New files follow the user's umask, as any file the user makes: the gallery and share
// copies as much as the game's own saves.
TEST_F(DesktopHostTest, CopiesAndSavesFollowTheUmask) {
  const HostFolders folders{(root_ / "data").string(), (root_ / "gallery").string(),
                            (root_ / "share").string()};
  DesktopHost host(folders, [] {});
  writePhoto("photo");
  struct Case {
    mode_t umask;
    fs::perms mode;
  };
  using P = fs::perms;
  const Case cases[] = {
      {022, P::owner_read | P::owner_write | P::group_read | P::others_read},
      {027, P::owner_read | P::owner_write | P::group_read},
      {002, P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read},
      {077, P::owner_read | P::owner_write},
  };
  const mode_t before = ::umask(022);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.umask);
    ::umask(c.umask);
    ++n;
    host.saveImageToGallery("Image_Save.png");
    host.openShareSheet("Image_Save.png");
    const std::string saved = (root_ / "data" / ("saved" + std::to_string(n) + ".png")).string();
    ASSERT_TRUE(zr::writeFileAtomic(saved, "x", 1, nullptr));
    const std::string number = " " + std::to_string(n) + ".png";
    for (const fs::path& file : {root_ / "gallery" / ("Zarimo photo" + number),
                                 root_ / "share" / ("Zarimo share" + number), fs::path(saved)})
      EXPECT_EQ(fs::status(file).permissions(), c.mode) << file;
  }
  ::umask(before);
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
