#include "hosts/desktop/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace desktop {

DataLock::~DataLock() {
  // Closing the file lets go of the lock; the file stays (removing it would race with
  // a game that has just opened it).
  if (fd_ >= 0) ::close(fd_);
}

DataLock::Result DataLock::take(const std::string& dir, std::string* why) {
  const std::string path = dir + "/" + kLockFile;
  // O_NOFOLLOW: a link in the lock's place is not followed to some other file.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = "cannot open " + path + ": " + std::strerror(errno);
    return errno == ELOOP ? Result::NotAFile : Result::Unavailable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *why = path + " is not a regular file";
    ::close(fd);
    return Result::NotAFile;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      char holder[32] = {};
      const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
      std::string pid;
      for (ssize_t i = 0; i < n && holder[i] >= '0' && holder[i] <= '9'; ++i) pid += holder[i];
      *why = pid.empty() ? "" : "process " + pid;
      ::close(fd);
      return Result::Busy;
    }
    *why = "cannot lock " + path + ": " + std::strerror(error);
    ::close(fd);
    return Result::Unavailable;
  }
  // The holder's process id, for the message a second game gives.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock holds without the id; the message then names no process.
  }
  fd_ = fd;
  return Result::Held;
}

}  // namespace desktop
