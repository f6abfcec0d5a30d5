#include "engine/base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/base/write_fault.h"

namespace zr {

bool readFile(const std::string& path, std::vector<uint8_t>& out, std::string* error) {
  out.clear();
  // Non-blocking, so that a FIFO or a device in the file's place cannot stall the
  // caller; only a regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  const bool statted = ::fstat(fd, &st) == 0;
  if (!statted || !S_ISREG(st.st_mode)) {
    if (error)
      *error = !statted              ? std::strerror(errno)
               : S_ISDIR(st.st_mode) ? "it is a directory, not a file"
                                     : "not a regular file";
    ::close(fd);
    return false;
  }
  uint8_t buf[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out.insert(out.end(), buf, buf + n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;
      if (error) *error = std::strerror(errno);
      break;
    }
  }
  ::close(fd);
  return ok;
}

namespace {

// "<name>.<ext>.XXXXXX", the X being what mkstemp puts there.
bool isLeftoverTemporary(const std::string& file) {
  constexpr size_t kSuffix = 7;  // ".XXXXXX"
  if (file.size() <= kSuffix + 2) return false;
  const size_t dot = file.size() - kSuffix;
  if (file[dot] != '.') return false;
  for (size_t i = dot + 1; i < file.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(file[i]))) return false;
  const std::string target = file.substr(0, dot);
  const size_t ext = target.rfind('.');
  return ext != std::string::npos && ext > 0 && ext + 1 < target.size();
}

}  // namespace

int removeLeftoverTemporaries(const std::string& dir, const std::string& prefix) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    const std::string file = it->path().filename().string();
    if (!it->is_regular_file(kind) || file.rfind(prefix, 0) != 0 || !isLeftoverTemporary(file))
      continue;
    std::error_code gone;
    if (fs::remove(it->path(), gone)) ++removed;
  }
  return removed;
}

// The new file's name is on disk only once its folder is synced: until then a power cut can
// bring back the old file, or none. The file itself is already written, so a folder that
// cannot be synced (some file systems refuse) leaves the save as it is.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

namespace {

void syncFolderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  syncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
}

// Six letters or digits for a temporary name; uniqueness comes from O_EXCL, this only
// makes a clash unlikely.
std::string randomSuffix() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random(std::random_device{}() ^
                                   static_cast<unsigned>(::getpid()) * 2654435761u);
  std::string out(6, 'x');
  for (char& c : out) c = kChars[random() % (sizeof kChars - 1)];
  return out;
}

}  // namespace

int createTemporaryBeside(const std::string& path, std::string* tmp) {
  if (int fault = writeFaultAt(WriteStep::Create)) {
    errno = fault;
    return -1;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    *tmp = path + "." + randomSuffix();
    // 0666: the user's umask decides who may read it, as for any file the user makes.
    int fd = ::open(tmp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int writeAndSync(int fd, const void* data, size_t size) {
  if (int fault = writeFaultAt(WriteStep::Write)) return fault;
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += static_cast<size_t>(n);
  }
  if (int fault = writeFaultAt(WriteStep::Sync)) return fault;
  if (::fsync(fd) != 0 && errno != EINVAL) return errno;
  return 0;
}

bool writeFileAtomic(const std::string& path, const void* data, size_t size, std::string* error) {
  // A unique temporary file beside the target, so two writers never share one.
  std::string tmp;
  int fd = createTemporaryBeside(path, &tmp);
  if (fd < 0) {
    if (error)
      *error = std::string("cannot create a file beside ") + path + ": " + std::strerror(errno);
    return false;
  }
  int failure = writeAndSync(fd, data, size);
  if (::close(fd) != 0 && !failure) failure = errno;
  if (failure) {
    if (error) *error = std::string("cannot write ") + path + ": " + std::strerror(failure);
    ::unlink(tmp.c_str());
    return false;
  }
  int renamed = -1;
  if (int fault = writeFaultAt(WriteStep::Rename))
    errno = fault;
  else
    renamed = std::rename(tmp.c_str(), path.c_str());
  if (renamed != 0) {
    if (error) *error = std::string("cannot replace ") + path + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  syncFolderOf(path);
  return true;
}

}  // namespace zr
