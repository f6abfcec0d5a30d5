#include "shell/analytics_request.h"

#include "shell/analytics_settings.h"

namespace analytics {

std::string screenResolution(zr::Size windowSize) {
  return std::to_string(static_cast<int>(windowSize.width)) + "x" +
         std::to_string(static_cast<int>(windowSize.height));
}

std::string screenViewQuery(const std::string& trackingId, zr::Size windowSize,
                            const char* screenName) {
  const std::string appName = kAppName;
  // The client ID is the app name immediately followed by the tracking ID.
  const std::string clientId = appName + trackingId;
  // A null screenName becomes an empty cd value, since joining a null pointer to a std::string is
  // undefined.
  return "v=1&ul=en-us&t=appview&sr=" + screenResolution(windowSize) + "&an=" + appName +
         "&a=448166238&tid=" + trackingId + "&aid=" + kAppId + "&cid=" + clientId +
         "&_u=.sB&av=" + kAppVersion + "&_v=ma1b3&cd=" + (screenName ? screenName : "") +
         "&qt=2500&z=185";
}

std::string screenViewUrl(const std::string& host, const std::string& trackingId,
                          zr::Size windowSize, const char* screenName) {
  const char* scheme = isLoopbackAnalyticsHost(host) ? "http://" : "https://";
  return scheme + host + "/collect?" + screenViewQuery(trackingId, windowSize, screenName);
}

}  // namespace analytics
