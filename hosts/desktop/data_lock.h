#pragma once
// One game per data folder: a run holds a lock on "zarimo.lock" in its data folder for
// as long as it runs, so a second game on the same folder cannot mix its photos and
// settings with the first one's. The lock is the kernel's (flock): it goes with the
// process that held it, so the file a killed run leaves behind locks nothing.
#include <string>

namespace desktop {

constexpr const char* kLockFile = "zarimo.lock";

class DataLock {
 public:
  enum class Result {
    Held,         // the lock is this process's until it is destroyed
    Busy,         // another running game holds it
    Unavailable,  // no lock file can be made there (a read-only or missing folder)
    NotAFile,     // something other than a regular file stands in the lock's place
  };

  DataLock() = default;
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

  // Takes the lock of `dir`. Busy: *why names the holder's process when it wrote it;
  // Unavailable, NotAFile: *why says why the file could not be used.
  Result take(const std::string& dir, std::string* why);

 private:
  int fd_ = -1;
};

}  // namespace desktop
