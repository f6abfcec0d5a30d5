/*
 * Answers each request with a copy of the canned reply current at send time, so a later
 * respondWith() or failWith() leaves completions already queued unchanged. One mutex covers the
 * request list and the reply.
 */
#include "engine/services/recording_http.h"

#include "engine/base/main_queue.h"

namespace zr {

HttpResponse RecordingHttp::failure(std::string text) {
  HttpResponse r;
  r.errorText = std::move(text);
  return r;
}

void RecordingHttp::send(HttpRequest request, HttpCallback onComplete) {
  HttpResponse response;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied, because the original is moved into the response below.
    requests_.push_back(request);
    response = reply_;
  }
  response.request = std::move(request);
  mainQueue().post([cb = std::move(onComplete), r = std::move(response)] {
    if (cb) cb(r);
  });
}

std::vector<HttpRequest> RecordingHttp::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void RecordingHttp::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.clear();
}

void RecordingHttp::respondWith(long statusCode, std::string body) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Starts from a blank response so that no error text from an earlier failWith() remains.
  reply_ = HttpResponse();
  reply_.succeeded = true;
  reply_.statusCode = statusCode;
  reply_.body.assign(body.begin(), body.end());
}

void RecordingHttp::failWith(std::string errorText) {
  std::lock_guard<std::mutex> lock(mutex_);
  reply_ = failure(std::move(errorText));
}

}  // namespace zr
