/*
 * Sends one screen-view report as a GET request, or logs why it cannot. sendScreenView reads the
 * shared settings and asks for a refusal reason; an empty reason lets the request go to the HTTP
 * client, any other is posted to the main queue as a failed response. Both paths end in
 * onScreenViewCompleted, which only logs and prints.
 */
#include "shell/screen_view_report.h"

#include <cstdio>
#include <string>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/platform.h"
#include "shell/analytics_request.h"
#include "shell/analytics_settings.h"

namespace {

// Why the report cannot be sent, or empty when it can.
std::string refusalReason(const AnalyticsSettings& s) {
  // The first failing check gives the reason, so an empty host is reported as not configured
  // rather than as refused.
  if (s.host.empty()) return "analytics endpoint not configured";
  if (!isValidAnalyticsHost(s.host)) return "analytics host refused: " + s.host;
  if (!isValidTrackingId(s.trackingId))
    return "analytics tracking ID refused: \"" + s.trackingId + "\"";
  if (!zr::platform().http) return "no HTTP client";
  return {};
}

// Delivers a failed answer on the engine thread, as the HTTP client would.
void completeLocally(zr::HttpRequest request, const std::string& reason) {
  zr::HttpResponse response;
  response.request = std::move(request);
  response.errorText = reason;
  // The lambda holds its own copy of the response, because the local one ends with this call.
  zr::mainQueue().post([response] { onScreenViewCompleted(response); });
}

}  // namespace

void sendScreenView(const char* screenName, zr::Size windowSize) {
  const AnalyticsSettings& settings = analyticsSettings();
  zr::HttpRequest request;
  request.method = zr::HttpRequest::Method::Get;
  request.tag = analytics::kRequestTag;
  const std::string reason = refusalReason(settings);
  if (!reason.empty()) {
    zr::log("%s; screen view \"%s\" not sent", reason.c_str(), screenName ? screenName : "");
    completeLocally(std::move(request), reason);
    return;
  }
  request.url =
      analytics::screenViewUrl(settings.host, settings.trackingId, windowSize, screenName);
  zr::platform().http->send(std::move(request), onScreenViewCompleted);
}

void onScreenViewCompleted(const zr::HttpResponse& response) {
  const std::string& tag = response.request.tag;
  if (!tag.empty()) zr::log("%s completed", tag.c_str());
  const int code = static_cast<int>(response.statusCode);
  // Room for 63 characters: with code 200 the fixed text takes 29, so snprintf cuts a tag after
  // 34.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "HTTP Status Code: %d, tag = %s", code, tag.c_str());
  zr::log("response code: %d", code);
  zr::log("response code: %s", buffer);
  if (code == 200) zr::log("Success. Thank You");
  if (!response.succeeded) {
    zr::log("response failed");
    zr::log("error buffer: %s", response.errorText.c_str());
    return;
  }
  std::fputs("Http Test, dump data: ", stdout);
  if (!response.body.empty()) std::fwrite(response.body.data(), 1, response.body.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
