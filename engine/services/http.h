#pragma once
// Asynchronous HTTP. Requests run on one worker thread; the completion always runs on
// the engine thread (drained from the main queue), also for refused connections,
// time-outs and a missing network. Bodies are capped and requests time out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zr {

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::string tag;
  std::vector<uint8_t> body;
  std::vector<std::string> headers;
};

struct HttpResponse {
  HttpRequest request;
  bool succeeded = false;     // a whole response arrived (any status), within the cap
  long statusCode = 0;        // 0 when no response arrived
  std::string errorText;      // why it failed
  std::vector<uint8_t> body;  // capped
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void send(HttpRequest request, HttpCallback onComplete) = 0;
};

}  // namespace zr
