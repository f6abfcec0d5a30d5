/*
 * Checks that showMessageBox passes its message through the main queue, so that it reaches the box
 * service, or the log if there is none, on the thread that drains. The fixture installs a
 * recording box in the platform for each test and then restores the previous service.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/main_queue.h"
#include "engine/services/platform.h"
#include "engine/services/recording_message_box.h"
#include "test_support.h"

namespace zr {
namespace {

class MessageBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    // Drained before the swap, or a message queued earlier would be recorded in this test's box.
    mainQueue().drain();
    saved_ = platform().messageBox;
    platform().messageBox = &box;
  }
  void TearDown() override {
    // Drained while box is still installed, so a leftover message does not reach the restored
    // service.
    mainQueue().drain();
    platform().messageBox = saved_;
  }
  RecordingMessageBox box;

 private:
  MessageBoxService* saved_ = nullptr;
};

TEST_F(MessageBoxTest, ABoxAskedForOnAnotherThreadShowsOnTheEngineThread) {
  std::thread host([] { showMessageBox("AdColony ad Available", "AdColony ad Available"); });
  // Joining first makes sure the call has been made, so an empty list means the message is
  // waiting.
  host.join();
  EXPECT_TRUE(box.shown().empty());  // not before the engine thread drains
  mainQueue().drain();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].title, "AdColony ad Available");
  EXPECT_EQ(box.shown()[0].text, "AdColony ad Available");
  EXPECT_EQ(box.shown()[0].thread, std::this_thread::get_id());
}

TEST_F(MessageBoxTest, WithoutABoxServiceTheMessageGoesToTheLog) {
  platform().messageBox = nullptr;
  test::LogCapture logs;
  showMessageBox("AdColony Video Compelte", "AdColony Video Compelte");
  mainQueue().drain();
  EXPECT_EQ(logs.count({"AdColony Video Compelte | AdColony Video Compelte"}), 1);
}

}  // namespace
}  // namespace zr
