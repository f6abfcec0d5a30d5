// Screen-view reports end to end: the reporter layer, the real libcurl client and a
// small HTTP server on the loopback interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/core/director.h"
#include "engine/services/curl_http_client.h"
#include "engine/services/platform.h"
#include "shell/analytics_request.h"
#include "shell/analytics_settings.h"
#include "shell/google_analytics.h"
#include "tests/support/loopback_server.h"

namespace {

// Has the form UA-digits-digits that isValidTrackingId() accepts, so a case that uses it can fail
// only because of its host.
constexpr const char* kTrackingId = "UA-1234567-8";

using zr::test::LoopbackServer;

// A measurement endpoint that takes every report.
LoopbackServer::Reply acceptAll() {
  // The reply ignores the request text; the tests look at what arrived through server.requests()
  // instead.
  return [](const std::string&) { return LoopbackServer::response(200, "ok"); };
}

// The request lines the server received ("GET /collect?... HTTP/1.1").
std::vector<std::string> requestLines(const LoopbackServer& server) {
  std::vector<std::string> lines;
  // If a request holds no line break, find() returns npos and substr() keeps the whole text.
  for (const auto& r : server.requests()) lines.push_back(r.substr(0, r.find("\r\n")));
  return lines;
}

// Puts a real CurlHttpClient into the shared platform table and collects log lines, since the
// outcome of a report is visible only in the log. Tests set the analytics settings, call report()
// and then waitForCompletions(), which steps the engine until the outcome has been logged.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before http is replaced, so that TearDown() can put the whole table back.
    saved_ = zr::platform();
    zr::platform().http = &http_;
    listener_ = zr::addLogListener([this](const std::string& l) {
      // The listener and countLines() share this lock, so a line logged from another thread can't
      // disturb a count.
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(l);
    });
  }
  void TearDown() override {
    // The listener captures this fixture, so it goes first. The queue is drained while
    // platform().http still points at http_, which lives until the fixture itself is destroyed;
    // only then is the saved table restored.
    zr::removeLogListener(listener_);
    zr::Director::destroyInstance();
    zr::mainQueue().drain();
    zr::platform() = saved_;
    setAnalyticsSettings({});
  }

  void report(const char* screen) {
    auto* reporter = GoogleAnalytics::create();
    reporter->callGoogleAnalytics(screen);
  }
  int countLines(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Compares whole lines, so "response code: 200" does not also count the longer line that
    // begins "response code: HTTP Status Code: 200".
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
  }
  // Runs engine frames until `n` completions were logged (bounded in real time: the
  // worker thread needs a moment to reach the loopback server).
  bool waitForCompletions(int n) {
    // n is the total since the start of the test, not the number of further completions. Reaching
    // the deadline returns false, so a lost report fails the test instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (countLines("POST test1 completed") < n) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      zr::Director::getInstance()->step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  zr::CurlHttpClient http_;
  std::mutex mutex_;
  std::vector<std::string> lines_;

 private:
  zr::Platform saved_;
  int listener_ = 0;
};

TEST_F(AnalyticsTest, EachScreenNameArrivesWithTheExactQuery) {
  LoopbackServer server(acceptAll());
  ASSERT_GT(server.port(), 0);
  setAnalyticsSettings({server.hostAndPort(), kTrackingId});
  const char* screens[] = {"Zarimo_MainScreen", "Zarimo_Levelscreen",       "Zarimo_SpaView",
                           "Zarimo_HairSalon",  "Zarimo_Phase2_MakeUpView", "Zarimo_Dressup",
                           "Zarimo_CameraView"};
  for (const char* s : screens) report(s);
  // Waiting for all seven first means the server's list is complete when it is read below.
  ASSERT_TRUE(waitForCompletions(7));

  const auto requests = requestLines(server);
  ASSERT_EQ(requests.size(), 7u);
  // Requests are matched by index, so the reports must also arrive in the order in which they were
  // made.
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(requests[i],
              std::string("GET /collect?v=1&ul=en-us&t=appview&sr=768x1024&an=Zarimo&a=448166238"
                          "&tid=UA-1234567-8&aid=com.quorvel.zarimo&cid=ZarimoUA-1234567-8&_u=.sB"
                          "&av=1.0.0&_v=ma1b3&cd=") +
                  screens[i] + "&qt=2500&z=185 HTTP/1.1");
  }
  EXPECT_EQ(countLines("response code: 200"), 7);
  EXPECT_EQ(countLines("response code: HTTP Status Code: 200, tag = POST test1"), 7);
  EXPECT_EQ(countLines("Success. Thank You"), 7);
  EXPECT_EQ(countLines("response failed"), 0);
}

// The "completed" line is logged for failures as well, which is why the same wait works here. The
// logged code is 0 because no HTTP response came back.
TEST_F(AnalyticsTest, ARefusedConnectionIsLoggedAsAFailure) {
  zr::test::RefusingPort refusing;
  setAnalyticsSettings({refusing.hostAndPort(), kTrackingId});
  report("Zarimo_SpaView");
  ASSERT_TRUE(waitForCompletions(1));
  EXPECT_EQ(countLines("response code: 0"), 1);
  EXPECT_EQ(countLines("response failed"), 1);
}

struct OffCase {
  const char* name;
  AnalyticsSettings settings;
};

// Inherits the fixture and adds the parameter, so the cases below run with the same client, log
// capture and cleanup.
class AnalyticsOffTest : public AnalyticsTest, public ::testing::WithParamInterface<OffCase> {};

// Without a valid endpoint nothing is sent, and the completion still runs the failure path.
TEST_P(AnalyticsOffTest, NoRequestLeavesAndTheFailurePathRuns) {
  LoopbackServer server(acceptAll());
  ASSERT_GT(server.port(), 0);
  AnalyticsSettings s = GetParam().settings;
  // The server's port is known only once it runs, while the parameters are built earlier.
  // "LOOPBACK" therefore marks the cases whose host is filled in here, leaving the tracking id as
  // the reason to refuse.
  if (s.host == "LOOPBACK") s.host = server.hostAndPort();
  setAnalyticsSettings(s);
  report("Zarimo_MainScreen");
  ASSERT_TRUE(waitForCompletions(1));
  EXPECT_EQ(countLines("response failed"), 1);
  EXPECT_EQ(countLines("Success. Thank You"), 0);
  // Give a stray request every chance to arrive before checking none did.
  for (int i = 0; i < 10; ++i) zr::Director::getInstance()->step(1.0 / 60);
  // Frames advance engine time only; this real pause gives a worker thread and the server time to
  // act.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(server.requests().empty());
}

// The last argument turns each case's name into the test name suffix, so the names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Settings, AnalyticsOffTest,
    ::testing::Values(OffCase{"NoHost", {"", kTrackingId}},
                      OffCase{"NoTrackingId", {"LOOPBACK", ""}},
                      OffCase{"MalformedTrackingId", {"LOOPBACK", "UA-12&cd=x"}},
                      OffCase{"HostWithPath", {"127.0.0.1/evil?", kTrackingId}}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
