#include "hosts/desktop/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The path with every link resolved as far as the file system has it; a file that does
// not exist yet resolves through its existing parent.
std::string resolved(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : p.string();
}

// A file's identity: its device and inode, the same under every name it has.
using FileId = std::pair<dev_t, ino_t>;

std::optional<FileId> fileId(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

bool isShot(const RunFile& f) {
  return f.option.rfind("shot ", 0) == 0;
}

}  // namespace

std::string sameFileError(const std::vector<RunFile>& files) {
  std::vector<std::string> paths;
  std::vector<std::optional<FileId>> ids;
  for (const auto& f : files) {
    paths.push_back(resolved(f.path));
    ids.push_back(fileId(f.path));
  }
  for (size_t i = 0; i < files.size(); ++i)
    for (size_t j = i + 1; j < files.size(); ++j) {
      // One file under two names: a link of either kind, or the same path spelled twice.
      const bool same = (ids[i] && ids[i] == ids[j]) || paths[i] == paths[j];
      if (!same || (isShot(files[i]) && isShot(files[j]))) continue;
      return files[i].option + " and " + files[j].option + " are the same file: " + files[j].path;
    }
  return "";
}

std::string notRegularError(const std::string& path) {
  struct stat st;
  // lstat: a link is judged as itself, never by what it points at.
  if (::lstat(path.c_str(), &st) != 0) return "";
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISLNK(st.st_mode)) return "is a symbolic link (outputs are not written through links)";
  if (S_ISDIR(st.st_mode)) return "is a directory";
  if (S_ISFIFO(st.st_mode)) return "is a FIFO, not a regular file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device, not a regular file";
  return "is not a regular file";
}

std::string outputError(const RunFile& file) {
  std::error_code ec;
  fs::path path(file.path);
  // Only a regular file is ever replaced: a device, FIFO, socket, folder or link in its
  // place is refused, for root as for everyone (the check looks at the file's type, not
  // at what the caller may do with it).
  if (std::string why = notRegularError(file.path); !why.empty())
    return file.option + " " + file.path + " " + why;
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec))
    return file.option + " " + file.path + ": the folder " + folder.string() + " does not exist";
  // A file replaced by a rename needs a writable folder; one written in place needs
  // the file itself writable, or the folder when the file is new.
  const bool exists = fs::exists(path, ec);
  const std::string& target = file.renamed || !exists ? folder.string() : file.path;
  if (::access(target.c_str(), W_OK) != 0)
    return file.option + " " + file.path + ": cannot write " + target + ": " + std::strerror(errno);
  return "";
}

FILE* openOutput(const std::string& path, std::string* why) {
  // No O_TRUNC yet: what was opened is checked first, so a FIFO or device put in the
  // file's place after the run's checks is left as it is. O_NOFOLLOW refuses a link.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    *why = errno == ELOOP   ? "it is a symbolic link"
           : errno == ENXIO ? "a FIFO with no reader"
                            : std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  const char* refused = ::fstat(fd, &st) != 0     ? std::strerror(errno)
                        : !S_ISREG(st.st_mode)    ? "not a regular file"
                        : ::ftruncate(fd, 0) != 0 ? std::strerror(errno)
                                                  : nullptr;
  if (refused) {
    *why = refused;
    ::close(fd);
    return nullptr;
  }
  // Writes block as usual from here on: the file is open.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* f = ::fdopen(fd, "w");
  if (!f) {
    *why = std::strerror(errno);
    ::close(fd);
  }
  return f;
}

}  // namespace desktop
