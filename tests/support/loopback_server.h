#pragma once
// A tiny HTTP server for tests, on 127.0.0.1 only, on a port the system picks. One
// thread takes connections one after another; for each it reads the request (headers
// and a Content-Length body, at most 1 MiB) and answers with what `reply` returns. A
// reply of std::nullopt says nothing and holds the connection open until the server
// is destroyed, like a server that hangs.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zr::test {

class LoopbackServer {
 public:
  using Reply = std::function<std::optional<std::string>(const std::string& request)>;
  explicit LoopbackServer(Reply reply);
  ~LoopbackServer();

  int port() const { return port_; }
  std::string url(const std::string& path = "/") const;
  // "127.0.0.1:<port>".
  std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> requests() const;

  // A complete HTTP/1.1 response; without a length the end of the body is the close.
  static std::string response(int status, const std::string& body, bool withLength = true,
                              const std::string& extraHeaders = "");

 private:
  void serve();
  std::string readRequest(int fd);

  Reply reply_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::vector<int> held_;
  std::thread thread_;
};

// A loopback port with a socket bound but not listening: connecting is refused.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  std::string url() const;
  std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace zr::test
