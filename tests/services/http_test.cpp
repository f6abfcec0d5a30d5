/*
 * Checks CurlHttpClient against servers on the loopback interface, and RecordingHttp without a
 * network. Completions arrive through the main queue, so the test's own thread plays the engine
 * thread: Frames drains the queue in a loop, while Outcome keeps the response and the thread it
 * came on. The curl tests cover responses, failures, time-outs, the body cap, order and shutdown.
 * Their fixture drains the queue before and after each test, so a completion left over from one
 * cannot run during the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/base/main_queue.h"
#include "engine/services/curl_http_client.h"
#include "engine/services/recording_http.h"
#include "tests/support/loopback_server.h"

namespace zr {
namespace {

using Clock = std::chrono::steady_clock;

std::string text(const std::vector<uint8_t>& bytes) {
  // Builds the string from the iterator range, so zero bytes are kept and do not end it.
  return {bytes.begin(), bytes.end()};
}

HttpRequest get(const std::string& url, const std::string& tag = "POST test1") {
  HttpRequest r;
  r.url = url;
  r.tag = tag;
  return r;
}

// Plays the engine thread: runs frames (a drain of the main queue each) until `done`
// or the deadline, and counts them.
struct Frames {
  // Adds up over calls of runUntil, whereas seconds is set afresh by each call.
  int count = 0;
  double seconds = 0;
  template <typename Pred>
  bool runUntil(Pred done, double deadlineSeconds = 10) {
    auto start = Clock::now();
    // The condition is asked before a frame runs, so one that already holds returns true and
    // leaves count as it was.
    while (!done()) {
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (seconds > deadlineSeconds) return false;
      mainQueue().drain();
      ++count;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return true;
  }
};

// One completion as the test saw it.
struct Outcome {
  // Stays empty until the callback has run, which is what fetch waits for.
  std::optional<HttpResponse> response;
  std::thread::id thread;
  // The returned callback points at this Outcome, which must therefore stay in place until the
  // completion has run or been dropped.
  HttpCallback callback() {
    return [this](const HttpResponse& r) {
      response = r;
      thread = std::this_thread::get_id();
    };
  }
};

class CurlHttpTest : public testing::Test {
 protected:
  void SetUp() override { mainQueue().drain(); }
  void TearDown() override { mainQueue().drain(); }
  // Half a second for both limits keeps the failure tests short.
  static CurlHttpOptions shortTimeouts() {
    CurlHttpOptions o;
    o.timeoutSeconds = 0.5;
    o.connectTimeoutSeconds = 0.5;
    return o;
  }
  // Sends one request and runs frames until it completes.
  Outcome fetch(CurlHttpClient& http, HttpRequest request, Frames& frames) {
    Outcome out;
    http.send(std::move(request), out.callback());
    EXPECT_TRUE(frames.runUntil([&] { return out.response.has_value(); })) << "no completion";
    return out;
  }
};

TEST_F(CurlHttpTest, StatusAndBodyArriveOnTheEngineThread) {
  struct Case {
    int status;
    std::string body;
  };
  const Case cases[] = {{200, "Success"}, {404, "no such page"}, {500, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // A new server for each case, so its list of requests holds just the one sent here.
    test::LoopbackServer server(
        [&](const std::string&) { return test::LoopbackServer::response(c.status, c.body); });
    // Declared after the server and so destroyed before it: the client never outlives its peer.
    CurlHttpClient http;
    Frames frames;
    Outcome out = fetch(http, get(server.url("/collect?v=1&t=appview")), frames);
    ASSERT_TRUE(out.response);
    EXPECT_TRUE(out.response->succeeded);  // any status is a response
    EXPECT_EQ(out.response->statusCode, c.status);
    EXPECT_EQ(text(out.response->body), c.body);
    EXPECT_EQ(out.response->request.tag, "POST test1");
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    ASSERT_EQ(server.requests().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a starts-with test. It shows
    // that the query string reached the server unchanged.
    EXPECT_EQ(server.requests()[0].rfind("GET /collect?v=1&t=appview HTTP/1.1\r\n", 0), 0u);
  }
}

TEST_F(CurlHttpTest, PostCarriesItsBodyAndHeaders) {
  test::LoopbackServer server(
      [](const std::string&) { return test::LoopbackServer::response(200, "ok"); });
  CurlHttpClient http;
  HttpRequest req = get(server.url("/report"));
  req.method = HttpRequest::Method::Post;
  req.headers = {"X-Zarimo: yes"};
  const std::string body = "screen=Zarimo_SpaView&n=2";
  req.body.assign(body.begin(), body.end());
  Frames frames;
  Outcome out = fetch(http, req, frames);
  ASSERT_TRUE(out.response && out.response->succeeded);
  ASSERT_EQ(server.requests().size(), 1u);
  const std::string seen = server.requests()[0];
  EXPECT_EQ(seen.rfind("POST /report HTTP/1.1\r\n", 0), 0u);
  // The line breaks on both sides make this match a whole header line, not part of another.
  EXPECT_NE(seen.find("\r\nX-Zarimo: yes\r\n"), std::string::npos);
  // The body ends the raw request, so its last 25 bytes are compared.
  EXPECT_EQ(seen.substr(seen.size() - body.size()), body);
}

TEST_F(CurlHttpTest, FailuresCompleteOnTheEngineThreadWithinTheTimeoutWhileFramesRun) {
  test::RefusingPort refused;
  // A handler that returns nullopt sends no answer, which leaves the time-out as the only end.
  test::LoopbackServer silent([](const std::string&) { return std::nullopt; });
  // The answer itself is valid HTTP but points to a file URL. The request has to fail instead of
  // going on to read a local file.
  test::LoopbackServer redirect([](const std::string&) {
    return test::LoopbackServer::response(302, "", true, "Location: file:///etc/passwd\r\n");
  });
  struct Case {
    const char* name;
    std::string url;
    bool waitsForTimeout;
  };
  const Case cases[] = {
      {"refused port", refused.url(), false},
      {"server never answers", silent.url(), true},
      {"not http", "file:///etc/passwd", false},
      {"redirect to another scheme", redirect.url(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CurlHttpClient http(shortTimeouts());
    Frames frames;
    Outcome out = fetch(http, get(c.url), frames);
    ASSERT_TRUE(out.response);
    EXPECT_FALSE(out.response->succeeded);
    EXPECT_FALSE(out.response->errorText.empty());
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    EXPECT_GT(frames.count, 0);
    if (c.waitsForTimeout) {
      // The limit is 0.5 s; 0.4 leaves room for timer inaccuracy.
      EXPECT_GE(frames.seconds, 0.4);  // it waited for the time-out, not less
      // No status line ever came, so there is no code to report.
      EXPECT_EQ(out.response->statusCode, 0);
      // Frames went on all the while: roughly one per millisecond slept.
      EXPECT_GT(frames.count, 50);
    }
  }
}

TEST_F(CurlHttpTest, ABodyOverTheCapFailsAndKeepsOnlyTheCap) {
  const std::string big(5000, 'z');
  // With a length, the client can learn the size before the body comes; without one, it finds out
  // only by counting the bytes as they arrive.
  for (bool withLength : {true, false}) {
    SCOPED_TRACE(withLength ? "with length" : "until close");
    test::LoopbackServer server(
        [&](const std::string&) { return test::LoopbackServer::response(200, big, withLength); });
    CurlHttpOptions options;
    options.maxBodyBytes = 1000;
    CurlHttpClient http(options);
    Frames frames;
    Outcome out = fetch(http, get(server.url()), frames);
    ASSERT_TRUE(out.response);
    EXPECT_FALSE(out.response->succeeded);
    EXPECT_NE(out.response->errorText.find("larger than 1000 bytes"), std::string::npos)
        << out.response->errorText;
    // An upper bound, not an exact size, since a transfer may be given up before the cap is
    // reached.
    EXPECT_LE(out.response->body.size(), 1000u);
  }
}

TEST_F(CurlHttpTest, CompletionsComeInTheOrderOfTheRequests) {
  test::LoopbackServer server([](const std::string& req) {
    // Echoes the path: in "GET /2 HTTP/1.1" the next blank after position 4 is at 6, so substr(4,
    // 2) gives "/2".
    return test::LoopbackServer::response(200, req.substr(4, req.find(' ', 4) - 4));
  });
  test::RefusingPort refused;
  CurlHttpClient http(shortTimeouts());
  std::vector<std::string> order;
  for (int i = 0; i < 6; ++i) {
    std::string tag = std::to_string(i);
    // Request 3 goes to the refusing port. Its failure still has to be delivered between 2 and 4,
    // neither ahead of slower successes nor after them.
    http.send(get(i == 3 ? refused.url() : server.url("/" + tag), tag),
              [&order](const HttpResponse& r) { order.push_back(r.request.tag); });
  }
  Frames frames;
  ASSERT_TRUE(frames.runUntil([&] { return order.size() == 6; }));
  EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(CurlHttpTest, ShutdownDropsPendingRequestsAtOnceAndFreesTheirCallbacks) {
  test::LoopbackServer silent([](const std::string&) { return std::nullopt; });
  auto owner = std::make_shared<int>(0);  // stands for the node a callback keeps alive
  int called = 0;
  auto start = Clock::now();
  {
    // The client lives in this inner block, so its destructor, the shutdown under test, runs
    // inside the measured time while the server is still up.
    CurlHttpOptions slow;
    slow.timeoutSeconds = 30;
    CurlHttpClient http(slow);
    for (int i = 0; i < 3; ++i) {
      // Each callback holds its own copy of owner, which raises the use count until that callback
      // is destroyed.
      http.send(get(silent.url()), [owner, &called](const HttpResponse&) { ++called; });
    }
    // Let the first request reach the server, so one transfer is running.
    for (int i = 0; i < 2000 && silent.requests().empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_LT(seconds, 10.0);  // far below the 30 s time-out: the transfer was interrupted
  // Runs whatever the client may have queued before it went away; such a late completion would
  // show up in called.
  mainQueue().drain();
  EXPECT_EQ(called, 0);
  // A count of one means the three callbacks were destroyed, not merely left uncalled.
  EXPECT_EQ(owner.use_count(), 1);
}

TEST(RecordingHttp, RecordsAndCompletesOnTheNextDrain) {
  // This test has no fixture, so it clears what earlier tests may have left in the queue.
  mainQueue().drain();
  RecordingHttp http;
  std::vector<HttpResponse> seen;
  http.send(get("http://collect.example/collect?cd=Zarimo_MainScreen"),
            [&](const HttpResponse& r) { seen.push_back(r); });
  EXPECT_TRUE(seen.empty());  // never inside send
  mainQueue().drain();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].succeeded);
  EXPECT_EQ(seen[0].errorText, "no network");

  // Until an answer is set, requests fail with "no network"; from here on they succeed with this
  // one.
  http.respondWith(200, "ok");
  http.send(get("http://collect.example/2"), [&](const HttpResponse& r) { seen.push_back(r); });
  mainQueue().drain();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[1].succeeded);
  EXPECT_EQ(seen[1].statusCode, 200);
  EXPECT_EQ(text(seen[1].body), "ok");
  EXPECT_EQ(seen[1].request.url, "http://collect.example/2");
  ASSERT_EQ(http.requests().size(), 2u);
  EXPECT_EQ(http.requests()[0].url, "http://collect.example/collect?cd=Zarimo_MainScreen");
}

}  // namespace
}  // namespace zr
