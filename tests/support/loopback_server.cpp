/*
 * The constructor binds a socket and starts a thread that polls it, reads a request, records it
 * and asks the reply callback for an answer. Each wait for input lasts at most 20 ms, so the stop
 * flag is soon seen and the destructor can join. The mutex guards the recorded requests, which a
 * test may read while the server runs; the held connections need no lock, since the destructor
 * closes them after the join.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace zr::test {
namespace {

constexpr size_t kMaxRequest = 1u << 20;

// Binds a TCP socket to 127.0.0.1 on a free port; returns the fd and sets *port.
int bindLoopback(int* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  // Port 0 let the system choose, so the real number has to be read back from the socket.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  *port = ntohs(addr.sin_port);
  return fd;
}

bool readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, timeoutMs) > 0;
}

size_t contentLength(const std::string& headers) {
  const char* key = "\r\nContent-Length:";
  auto pos = headers.find(key);
  if (pos == std::string::npos) return 0;
  return std::strtoul(headers.c_str() + pos + std::strlen(key), nullptr, 10);
}

void writeAll(int fd, const std::string& data) {
  size_t off = 0;
  while (off < data.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE.
    // send may take part of the data, hence the offset.
    ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client gave up; fine for a test server
    off += static_cast<size_t>(n);
  }
}

}  // namespace

LoopbackServer::LoopbackServer(Reply reply) : reply_(std::move(reply)) {
  listenFd_ = bindLoopback(&port_);
  if (listenFd_ >= 0) ::listen(listenFd_, 8);
  // Started last, because serve() reads listenFd_ at once; after a failed bind it is -1 and the
  // thread ends immediately.
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  thread_.join();
  for (int fd : held_) ::close(fd);
  if (listenFd_ >= 0) ::close(listenFd_);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::string LoopbackServer::response(int status, const std::string& body, bool withLength,
                                     const std::string& extraHeaders) {
  std::string r = "HTTP/1.1 " + std::to_string(status) + " Test\r\nConnection: close\r\n";
  if (withLength) r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  // Each extra header must bring its own CRLF, as the blank line follows directly.
  return r + extraHeaders + "\r\n" + body;
}

std::string LoopbackServer::readRequest(int fd) {
  std::string text;
  char buf[4096];
  size_t need = std::string::npos;  // total size once the headers are in
  while (!stop_ && text.size() < kMaxRequest && (need == std::string::npos || text.size() < need)) {
    if (!readable(fd, 20)) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
    auto end = text.find("\r\n\r\n");
    // For "POST / HTTP/1.1" with the single header "Content-Length: 5", end is 34 and need becomes
    // 34 + 4 + 5 = 43 bytes.
    if (need == std::string::npos && end != std::string::npos)
      need = end + 4 + contentLength(text.substr(0, end + 2));
  }
  return text;
}

void LoopbackServer::serve() {
  while (!stop_ && listenFd_ >= 0) {
    if (!readable(listenFd_, 20)) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::string request = readRequest(fd);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
    }
    // Runs with the mutex released, so a reply may call requests() without a deadlock and finds
    // this request in the list.
    auto answer = reply_(request);
    if (!answer) {
      held_.push_back(fd);
      continue;
    }
    writeAll(fd, *answer);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
  }
}

RefusingPort::RefusingPort() {
  fd_ = bindLoopback(&port_);
}

RefusingPort::~RefusingPort() {
  if (fd_ >= 0) ::close(fd_);
}

std::string RefusingPort::url() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace zr::test
