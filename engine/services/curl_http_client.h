#pragma once
// The HTTP client on libcurl. Requests queue up for one worker thread, which runs them
// one at a time; every completion (success, error status, refused, time-out, no
// network, a URL that is not http or https) is posted to the engine thread's main
// queue, in the order the requests were sent. Only http and https are spoken, also
// when following redirects. A body larger than the cap fails the request (its first
// maxBodyBytes are kept). The callback is moved, never copied, and it is destroyed on
// the engine thread.
//
// Destroy the client on the engine thread. Requests still queued or running then are
// dropped: their callbacks are not called and are destroyed by the destructor; a
// running transfer is interrupted at once. Completions already posted stay posted.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/http.h"

namespace zr {

struct CurlHttpOptions {
  double timeoutSeconds = 5;  // the whole request, connecting included
  double connectTimeoutSeconds = 3;
  size_t maxBodyBytes = 1u << 20;
  int maxRedirects = 5;
  size_t maxPending = 256;  // further requests fail at once
};

class CurlTransfer;

class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpOptions options = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  // Any thread.
  void send(HttpRequest request, HttpCallback onComplete) override;

 private:
  struct Job {
    HttpRequest request;
    HttpCallback callback;
  };
  void run();
  bool nextJob(Job& job);
  void deliver(Job job, HttpResponse response);

  CurlHttpOptions options_;
  std::unique_ptr<CurlTransfer> transfer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<Job> dropped_;  // finished after shutdown began
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace zr
