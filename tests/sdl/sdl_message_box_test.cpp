#include "engine/sdl/sdl_message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace zr {
namespace {

// With no display no box can open; the message must still reach the log, and nothing
// may block or crash.
TEST(SdlMessageBox, WithoutADisplayTheMessageGoesToTheLog) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::vector<std::string> lines;
  int h = addLogListener([&](const std::string& l) { lines.push_back(l); });
  SdlMessageBox box;
  box.show("AdColony ad Available", "AdColony ad Available");
  removeLogListener(h);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("message box not shown"), std::string::npos);
  EXPECT_NE(lines[0].find("AdColony ad Available | AdColony ad Available"), std::string::npos);
}

}  // namespace
}  // namespace zr
