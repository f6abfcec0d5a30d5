#include "hosts/desktop/desktop_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/png.h"
#include "hosts/desktop/user_dirs.h"
#include "shell/host_callbacks.h"

namespace desktop {

namespace fs = std::filesystem;

HostFolders defaultHostFolders(const std::string& writableDir) {
  HostFolders f;
  f.writableDir = writableDir;
  const std::string pictures = picturesFolder();
  f.galleryDir = pictures.empty() ? writableDir + "/gallery" : pictures + "/Zarimo";
  f.shareDir = writableDir + "/shared";
  return f;
}

bool isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

std::string copyToNewFile(const std::string& source, const std::string& folder,
                          const std::string& stem, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!zr::readFile(source, bytes, error)) return {};
  std::error_code ec;
  // The folder's own error is the reason (a read-only file system, no permission), not
  // the "No such file or directory" that creating a file in it would give next.
  if (!fs::create_directories(folder, ec) && ec) {
    *error = "cannot create the folder " + folder + ": " + ec.message();
    return {};
  }
  for (int n = 1; n < 100000; ++n) {
    std::string path = folder + "/" + stem + " " + std::to_string(n) + ".png";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      *error = "cannot create " + path + ": " + std::strerror(errno);
      return {};
    }
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (w <= 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(path.c_str());
        return {};
      }
      done += static_cast<size_t>(w);
    }
    ::close(fd);
    return path;
  }
  *error = "no free name in " + folder;
  return {};
}

void DesktopHost::saveImageToGallery(const std::string& fileName) {
  if (!isPlainFileName(fileName)) {
    zr::logWarning("gallery: refused file name \"%s\"", fileName.c_str());
    return;
  }
  std::string error;
  std::string path = copyToNewFile(folders_.writableDir + "/" + fileName, folders_.galleryDir,
                                   "Zarimo photo", &error);
  if (path.empty())
    zr::logError("gallery: photo not saved: %s", error.c_str());
  else
    zr::log("gallery: photo saved as %s", path.c_str());
}

void DesktopHost::openShareSheet(const std::string& fileName) {
  if (!isPlainFileName(fileName)) {
    zr::logWarning("share: refused file name \"%s\"", fileName.c_str());
    return;
  }
  std::string error;
  std::string path = copyToNewFile(folders_.writableDir + "/" + fileName, folders_.shareDir,
                                   "Zarimo share", &error);
  if (path.empty()) {
    zr::logError("share: not shared: %s", error.c_str());
    return;
  }
  zr::log("share: picture ready at %s", path.c_str());
  // A real share sheet answers later, from its own thread; so does this one.
  zr::mainQueue().post(&onShareDone);
}

}  // namespace desktop
