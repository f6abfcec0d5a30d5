/*
 * Accepts connections on one background thread, answers them one after another and records the
 * first line of each. The constructor opens the socket and starts the thread last; the destructor
 * stops the thread before it closes the socket. The request list is shared with the caller under a
 * mutex.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

LoopbackHttpServer::LoopbackHttpServer() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname() then reads back which one it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
  // Started once fd_ and port_ are final, so serve() can read fd_ without a lock. After a failed
  // setup there is no thread and fd_ is -1.
  thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  // Joining first ensures that serve() is not using the descriptor when it is closed.
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) ::close(fd_);
}

std::string LoopbackHttpServer::hostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::serve() {
  while (!stop_) {
    pollfd p{fd_, POLLIN, 0};
    // The 50 ms limit lets the loop notice stop_ even when no client connects.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int client = ::accept(fd_, nullptr, nullptr);
    if (client < 0) continue;
    answer(client);
    ::close(client);
  }
}

void LoopbackHttpServer::answer(int client) {
  std::string received;
  char buf[4096];
  // Read until the end of the headers, with a bounded wait per read.
  while (received.find("\r\n\r\n") == std::string::npos && received.size() < 65536) {
    pollfd p{client, POLLIN, 0};
    // A client that stays silent for two seconds ends the read, and what has arrived so far is
    // still recorded and answered.
    if (::poll(&p, 1, 2000) <= 0) break;
    const ssize_t n = ::recv(client, buf, sizeof buf, 0);
    if (n <= 0) break;
    received.append(buf, static_cast<size_t>(n));
  }
  const auto eol = received.find("\r\n");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stored before the reply goes out, so a client that has its answer will find its request in
    // requests(). Without a line break the whole text is kept.
    requests_.push_back(received.substr(0, eol));
  }
  static const char kReply[] =
      "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\nok";
  (void)::send(client, kReply, sizeof kReply - 1, MSG_NOSIGNAL);
}
