#pragma once
// The HTTP client of tests: sends nothing. Every request is kept, and its completion
// is posted to the main queue at once, so it runs on the next drain (the next frame):
// a failure ("no network" unless told otherwise) or the canned response set last.
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/http.h"

namespace zr {

class RecordingHttp : public HttpClient {
 public:
  void send(HttpRequest request, HttpCallback onComplete) override;

  std::vector<HttpRequest> requests() const;
  void clearRequests();
  // Later requests get this status and body (succeeded).
  void respondWith(long statusCode, std::string body);
  // Later requests fail with this text.
  void failWith(std::string errorText);

 private:
  mutable std::mutex mutex_;
  std::vector<HttpRequest> requests_;
  HttpResponse reply_ = failure("no network");

  static HttpResponse failure(std::string text);
};

}  // namespace zr
