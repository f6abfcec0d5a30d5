#include "shell/host_callbacks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/platform.h"
#include "shell/demo_class.h"

namespace {

// A store that remembers what was written and whether it was flushed afterwards.
class MemoryStore : public zr::KeyValueStore {
 public:
  bool getBool(const std::string& k, bool def) const override {
    auto it = bools.find(k);
    return it == bools.end() ? def : it->second;
  }
  int getInt(const std::string&, int def) const override { return def; }
  double getDouble(const std::string&, double def) const override { return def; }
  std::string getString(const std::string&, const std::string& def) const override { return def; }
  void setBool(const std::string& k, bool v) override {
    bools[k] = v;
    dirty = true;
  }
  void setInt(const std::string&, int) override {}
  void setDouble(const std::string&, double) override {}
  void setString(const std::string&, const std::string&) override {}
  bool flush() override {
    dirty = false;
    ++flushes;
    return true;
  }
  std::map<std::string, bool> bools;
  bool dirty = false;
  int flushes = 0;
};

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
    saved_ = zr::platform();
    zr::platform().store = &store;
    zr::platform().messageBox = &box;
    listener_ = zr::addLogListener([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    zr::removeLogListener(listener_);
    zr::mainQueue().drain();
    zr::platform() = saved_;
  }
  MemoryStore store;
  RecordingBox box;
  std::vector<std::string> lines;

 private:
  zr::Platform saved_;
  int listener_ = 0;
};

TEST_F(HostCallbacksTest, AdvertCallbacksWriteFlushAndShowTheBox) {
  EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());  // absent key reads false

  Java_com_tessalink_orvenx_jni_AndroidJNI_isAdColonyAdAvailable(nullptr, nullptr);
  EXPECT_TRUE(store.bools.at("isAdColonyAdAvailable"));
  EXPECT_FALSE(store.dirty);
  EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());

  Java_com_tessalink_orvenx_jni_AndroidJNI_AdColonyVideoShown(nullptr, nullptr);
  EXPECT_FALSE(store.bools.at("isAdColonyAdAvailable"));
  EXPECT_FALSE(store.dirty);
  EXPECT_EQ(store.flushes, 2);
  EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());

  // The boxes are shown on the engine thread, when its queue drains.
  EXPECT_TRUE(box.shown.empty());
  zr::mainQueue().drain();
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(box.shown, (std::vector<P>{{"AdColony ad Available", "AdColony ad Available"},
                                       {"AdColony Video Compelte", "AdColony Video Compelte"}}));
}

TEST_F(HostCallbacksTest, ShareCallbackLogsFromAnyThread) {
  std::thread t([] { Java_com_tessalink_orvenx_jni_AndroidJNI_saveShareCallback(nullptr, nullptr); });
  t.join();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Sharing Done"), lines.end());
}

TEST_F(HostCallbacksTest, WithoutAStoreTheCallbackLogsAndGoesOn) {
  zr::platform().store = nullptr;
  Java_com_tessalink_orvenx_jni_AndroidJNI_isAdColonyAdAvailable(nullptr, nullptr);
  EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
  EXPECT_FALSE(lines.empty());
}

}  // namespace
