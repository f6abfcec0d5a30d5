// The game's host bridge: each of its calls reaches the host app's service once, under
// its own name and with its file, and with no host plugged in it is skipped.
#include "shell/host_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/platform.h"
#include "engine/services/recording_host.h"

namespace {

struct BridgeCase {
  const char* name;
  void (*call)();
  zr::HostCall expected;
};

void PrintTo(const BridgeCase& c, std::ostream* os) {
  *os << c.name;
}

const BridgeCase kCalls[] = {
    {"Gallery",
     [] { demoClass::saveToGallery("Zarimo photo.png"); },
     {"saveImageToGallery", "Zarimo photo.png"}},
    {"Share", [] { demoClass::openShareSheet(); }, {"openShareSheet", "Image_Save.png"}},
    {"Advert", [] { demoClass::showFullScreenAd(); }, {"showFullScreenAd", ""}},
    {"BackKey", [] { demoClass::titleBackKey(); }, {"titleBackKey", ""}},
};

class HostBridgeTest : public ::testing::TestWithParam<BridgeCase> {
 protected:
  void SetUp() override { saved_ = zr::platform().host; }
  void TearDown() override { zr::platform().host = saved_; }
  zr::RecordingHost host;

 private:
  zr::HostServices* saved_ = nullptr;
};

TEST_P(HostBridgeTest, ReachesThePluggedInHostOnceAndIsSkippedWithoutOne) {
  const BridgeCase& c = GetParam();
  zr::platform().host = &host;
  c.call();
  EXPECT_EQ(host.calls(), std::vector<zr::HostCall>{c.expected});
  zr::platform().host = nullptr;
  c.call();  // no host: nothing happens, nothing breaks
  EXPECT_EQ(host.calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Calls, HostBridgeTest, ::testing::ValuesIn(kCalls),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
