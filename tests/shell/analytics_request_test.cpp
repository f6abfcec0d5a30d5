#include "shell/analytics_request.h"

#include <gtest/gtest.h>

#include "shell/analytics_settings.h"

namespace {

TEST(AnalyticsRequest, QueryHasTheFixedKeysInOrder) {
  EXPECT_EQ(analytics::screenViewQuery("UA-123-4", {768, 1024}, "Zarimo_SpaView"),
            "v=1&ul=en-us&t=appview&sr=768x1024&an=Zarimo&a=448166238&tid=UA-123-4"
            "&aid=com.quorvel.zarimo&cid=ZarimoUA-123-4&_u=.sB&av=1.0.0&_v=ma1b3"
            "&cd=Zarimo_SpaView&qt=2500&z=185");
}

TEST(AnalyticsRequest, ResolutionTruncatesAndUrlUsesCollect) {
  // Fractions are dropped, not rounded: 1024.6 gives 1024, where rounding would give 1025.
  EXPECT_EQ(analytics::screenResolution({767.9f, 1024.6f}), "767x1024");
  const auto url = analytics::screenViewUrl("127.0.0.1:8080", "UA-1-1", {768, 1024}, "X");
  // rfind() with start position 0 can match only at the beginning, which makes this a prefix test.
  EXPECT_EQ(url.rfind("http://127.0.0.1:8080/collect?v=1&", 0), 0u) << url;
}

// Reports cross the network only over https; plain http is kept for a server on this
// machine, and a name that merely starts like a loopback address is not one.
TEST(AnalyticsRequest, SchemeIsHttpsUnlessTheHostIsLoopback) {
  struct Case {
    const char* host;
    const char* scheme;
  } cases[] = {{"127.0.0.1:8080", "http://"},
               {"127.0.0.1", "http://"},
               {"127.1.2.3:5000", "http://"},
               {"localhost", "http://"},
               {"localhost:8080", "http://"},
               {"stats.example.org", "https://"},
               {"stats.example.org:8080", "https://"},
               {"127.0.0.1.example.org", "https://"},
               {"localhost.example.org", "https://"},
               {"128.0.0.1", "https://"},
               {"127.0.0.256", "https://"},
               {"127.0.0", "https://"},
               {"127.0.0.1.1", "https://"},
               {"127.0.0.1:80x", "https://"},
               {"0127.0.0.1", "https://"},
               {"10.0.0.1", "https://"}};
  for (const auto& c : cases) {
    const auto url = analytics::screenViewUrl(c.host, "UA-1-1", {768, 1024}, "X");
    EXPECT_EQ(url, std::string(c.scheme) + c.host + "/collect?" +
                       analytics::screenViewQuery("UA-1-1", {768, 1024}, "X"))
        << c.host;
  }
}

TEST(AnalyticsSettings, TrackingIdMustLookLikeAnAccountId) {
  struct Case {
    const char* id;
    bool valid;
  } cases[] = {{"UA-12345-1", true}, {"UA-1-22", true},     {"", false},        {"UA-", false},
               {"UA-12345", false},  {"UA-12a45-1", false}, {"ua-1-1", false},  {"UA-1-", false},
               {"UA--1", false},     {"UA-1-1&x=y", false}, {"G-ABC123", false}};
  // The id is streamed so that a failure names the row of the table.
  for (const auto& c : cases) EXPECT_EQ(isValidTrackingId(c.id), c.valid) << c.id;
}

TEST(AnalyticsSettings, HostMustBeAPlainNameWithOptionalPort) {
  EXPECT_TRUE(isValidAnalyticsHost("www.example.org"));
  EXPECT_TRUE(isValidAnalyticsHost("127.0.0.1:5000"));
  EXPECT_FALSE(isValidAnalyticsHost(""));
  EXPECT_FALSE(isValidAnalyticsHost("evil.org/path?"));
  EXPECT_FALSE(isValidAnalyticsHost("a b"));
}

}  // namespace
