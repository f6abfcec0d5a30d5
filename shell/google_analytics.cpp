#include "shell/google_analytics.h"

#include "engine/core/director.h"
#include "shell/screen_view_report.h"

bool GoogleAnalytics::init() {
  if (!zr::Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void GoogleAnalytics::callGoogleAnalytics(const char* screenName) {
  sendScreenView(screenName, zr::Director::getInstance()->getWinSize());
}

void GoogleAnalytics::onHttpRequestCompleted(zr::Node*, const zr::HttpResponse& response) {
  onScreenViewCompleted(response);
}
