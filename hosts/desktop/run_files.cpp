#include "hosts/desktop/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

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

bool isShot(const RunFile& f) {
  return f.option.rfind("shot ", 0) == 0;
}

}  // namespace

std::string sameFileError(const std::vector<RunFile>& files) {
  std::vector<std::string> paths;
  for (const auto& f : files) paths.push_back(resolved(f.path));
  for (size_t i = 0; i < files.size(); ++i)
    for (size_t j = i + 1; j < files.size(); ++j) {
      if (paths[i] != paths[j] || (isShot(files[i]) && isShot(files[j]))) continue;
      return files[i].option + " and " + files[j].option + " are the same file: " + files[j].path;
    }
  return "";
}

std::string outputError(const RunFile& file) {
  std::error_code ec;
  fs::path path(file.path);
  if (fs::is_directory(path, ec)) return file.option + " " + file.path + " is a directory";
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
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = errno == ENXIO ? "a FIFO with no reader" : std::strerror(errno);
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
