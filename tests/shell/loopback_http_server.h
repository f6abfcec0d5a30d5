#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: it listens on a free port, answers every
// request with "200 OK" and a short body, and keeps the request lines it received.
// Loopback only, bounded: it stops when destroyed.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool ok() const { return fd_ >= 0; }
  int port() const { return port_; }
  // "127.0.0.1:<port>".
  std::string hostAndPort() const;
  // The request lines so far, e.g. "GET /collect?v=1... HTTP/1.1".
  std::vector<std::string> requests() const;

 private:
  void serve();
  void answer(int client);

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};
