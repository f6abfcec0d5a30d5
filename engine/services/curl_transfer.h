#pragma once
// One libcurl transfer at a time, for the HTTP client's worker thread. The handles
// are reused between requests so that connections to one host stay open.
#include <atomic>
#include <string>

#include "engine/services/curl_http_client.h"

// libcurl's own handle types (both are void), so that curl.h stays out of this header.
typedef void CURL;
typedef void CURLM;
struct curl_slist;

namespace zr {

// "http://..." or "https://..." (scheme in any case).
bool isHttpUrl(const std::string& url);

class CurlTransfer {
 public:
  explicit CurlTransfer(const CurlHttpOptions& options);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Blocks until the response, a failure or interrupt(). Worker thread only.
  HttpResponse perform(const HttpRequest& request);
  // Any thread: the running perform and every later one return a failure at once.
  void interrupt();

 private:
  struct Sink;
  void configure(const HttpRequest& request, Sink& sink, curl_slist* headers, char* errorBuffer);
  int run();  // the CURLcode of the finished transfer

  CurlHttpOptions options_;
  CURLM* multi_;
  CURL* easy_;
  std::atomic<bool> interrupted_{false};
};

}  // namespace zr
