#pragma once
// Sending one screen-view report and logging its answer. The report is fire-and-forget:
// nothing waits for it, nothing is retried or stored. With no valid endpoint configured
// (see analytics_settings.h) no request leaves the machine; the completion still runs,
// on the engine thread, as a failed response, so every screen takes the same path.
#include "engine/base/geometry.h"
#include "engine/services/http.h"

// Builds the request for `screenName` and hands it to the platform's HTTP client; the
// completion is delivered to onScreenViewCompleted on the engine thread.
void sendScreenView(const char* screenName, zr::Size windowSize);

// Logs the answer: the tag, the status code, success or the failure and its reason;
// a response body is dumped to standard output.
void onScreenViewCompleted(const zr::HttpResponse& response);
