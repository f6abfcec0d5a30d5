#pragma once
// The screen-view reporter: a layer without content that each screen adds as a child
// and asks, once at set-up, to report the screen's name.
#include "engine/core/layer.h"
#include "engine/services/http.h"

class GoogleAnalytics : public zr::Layer {
 public:
  ZR_CREATE_FUNC(GoogleAnalytics)
  bool init() override;

  // Sends one screen-view report for `screenName` ("Zarimo_SpaView").
  void callGoogleAnalytics(const char* screenName);
  // The HTTP completion: logs what came back. It never touches the reporter, so a
  // screen that is replaced before the answer arrives leaves nothing dangling.
  static void onHttpRequestCompleted(zr::Node* sender, const zr::HttpResponse& response);
};
