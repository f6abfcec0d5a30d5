/*
 * Calls the functions that the host app uses to report back, and checks their effects on the
 * key-value store, the message box and the log. The fixture plugs a file-backed store and a
 * recording box into the shared platform table; box requests wait in the main queue until it is
 * drained.
 */
#include "shell/host_callbacks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/file_store.h"
#include "engine/services/platform.h"
#include "shell/host_bridge.h"

namespace {

// Stands in for the system's message box and keeps title and text in call order.
class RecordingBox : public zr::MessageBoxService {
 public:
  void show(const std::string& title, const std::string& text) override {
    shown.emplace_back(title, text);
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

class HostCallbacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed, test name and process id together keep tests that run at the same time in separate
    // directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("zarimo_host_cb_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
            std::to_string(::getpid()));
    // Removes leftovers under the same name, so the store starts without keys.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    store = std::make_unique<zr::FileStore>(storePath());
    saved_ = zr::platform();
    zr::platform().store = store.get();
    zr::platform().messageBox = &box;
    listener_ = zr::addLogListener([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    // The order matters. The listener captures this fixture, so it goes first; queued boxes are
    // then drained while the table still points at box; the table is restored before the store it
    // pointed to is destroyed; the directory goes last.
    zr::removeLogListener(listener_);
    zr::mainQueue().drain();
    zr::platform() = saved_;
    store.reset();
    std::filesystem::remove_all(dir_);
  }
  std::string storePath() const { return (dir_ / "store.txt").string(); }
  // What a later run of the game would read: proves the value was flushed.
  bool flushedAdFlag() const {
    // A second FileStore on the same path reads the file and not the live store's memory.
    return zr::FileStore(storePath()).getBool("isAdColonyAdAvailable", false);
  }
  bool flushedAdFlagPresent() const {
    // Reads the key with opposite defaults. If it is absent the reads give true and false and
    // differ; if it is stored both give its value.
    return zr::FileStore(storePath()).getBool("isAdColonyAdAvailable", true) ==
           zr::FileStore(storePath()).getBool("isAdColonyAdAvailable", false);
  }
  std::unique_ptr<zr::FileStore> store;
  RecordingBox box;
  std::vector<std::string> lines;

 private:
  std::filesystem::path dir_;
  zr::Platform saved_;
  int listener_ = 0;
};

TEST_F(HostCallbacksTest, AdvertCallbacksWriteFlushAndShowTheBox) {
  EXPECT_FALSE(demoClass::isAdColonyAdAvailable());  // absent key reads false

  onAdAvailable();
  EXPECT_TRUE(flushedAdFlag());
  EXPECT_TRUE(demoClass::isAdColonyAdAvailable());

  onAdVideoShown();
  // Tells a stored false from a missing key, which flushedAdFlag() alone would also report as
  // false.
  EXPECT_TRUE(flushedAdFlagPresent());
  EXPECT_FALSE(flushedAdFlag());
  EXPECT_FALSE(demoClass::isAdColonyAdAvailable());

  // The boxes are shown on the engine thread, when its queue drains.
  EXPECT_TRUE(box.shown.empty());
  zr::mainQueue().drain();
  using P = std::pair<std::string, std::string>;
  // The texts are compared exactly as the callbacks pass them, spelling included.
  EXPECT_EQ(box.shown, (std::vector<P>{{"AdColony ad Available", "AdColony ad Available"},
                                       {"AdColony Video Compelte", "AdColony Video Compelte"}}));
}

TEST_F(HostCallbacksTest, ShareCallbackLogsFromAnyThread) {
  std::thread t(&onShareDone);
  // Joining before lines is read makes the thread's write visible, so the unlocked vector is
  // enough here.
  t.join();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Sharing Done"), lines.end());
}

TEST_F(HostCallbacksTest, WithoutAStoreTheCallbackLogsAndGoesOn) {
  // Both the write and the read that follow have to cope with a null store.
  zr::platform().store = nullptr;
  onAdAvailable();
  EXPECT_FALSE(demoClass::isAdColonyAdAvailable());
  EXPECT_FALSE(lines.empty());
}

}  // namespace
