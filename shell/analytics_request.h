#pragma once
// The screen-view request of the measurement protocol (version 1, hit type "appview"),
// built exactly as the service expects: fixed keys in a fixed order, values inserted
// as they are (no percent-encoding; every value here is plain ASCII).
#include <string>

#include "engine/base/geometry.h"

namespace analytics {

inline constexpr const char* kAppName = "Zarimo";
inline constexpr const char* kAppId = "com.quorvel.zarimo";
inline constexpr const char* kAppVersion = "1.0.0";
inline constexpr const char* kRequestTag = "POST test1";

// "768x1024": width and height truncated to integers.
std::string screenResolution(zr::Size windowSize);

// The query string (without '?') for one screen view.
std::string screenViewQuery(const std::string& trackingId, zr::Size windowSize,
                            const char* screenName);

// "https://<host>/collect?<query>"; plain "http://" only for a loopback host (a test's
// own server), so a report never crosses a network in the clear.
std::string screenViewUrl(const std::string& host, const std::string& trackingId,
                          zr::Size windowSize, const char* screenName);

}  // namespace analytics
