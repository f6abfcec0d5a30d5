#include "hosts/desktop/desktop_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/png.h"
#include "engine/base/write_fault.h"
#include "engine/core/director.h"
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

// Keeps a name joined to a folder directly inside it: "a/b.png" and ".." are both refused.
bool isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

namespace {

// Gives the finished temporary copy `tmp` the name `path` unless that name is taken:
// a hard link, or where the file system has none (FAT on a memory card) a rename that
// refuses to replace. 0, or the errno (EEXIST: the name is taken).
int linkWithoutReplacing(const std::string& tmp, const std::string& path) {
  if (int fault = zr::writeFaultAt(zr::WriteStep::Link)) return fault;
  if (::link(tmp.c_str(), path.c_str()) == 0) {
    ::unlink(tmp.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
  return errno;
}

// The temporary name of a copy: "<stem>.png.XXXXXX" in the copy's folder.
std::string temporaryPrefix(const std::string& stem) {
  return stem + ".png.";
}

}  // namespace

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
  // Written whole under a temporary name first, so a copy cut short (a kill, a full
  // disk) never leaves a broken picture under a photo's name nor takes a number.
  std::string tmp;
  int fd = zr::createTemporaryBeside(folder + "/" + stem + ".png", &tmp);
  if (fd < 0) {
    *error = "cannot create a file in " + folder + ": " + std::strerror(errno);
    return {};
  }
  int failure = zr::writeAndSync(fd, bytes.data(), bytes.size());
  if (::close(fd) != 0 && !failure) failure = errno;
  if (failure) {
    *error = "cannot write " + tmp + ": " + std::strerror(failure);
    ::unlink(tmp.c_str());
    return {};
  }
  for (int n = 1; n < 100000; ++n) {
    std::string path = folder + "/" + stem + " " + std::to_string(n) + ".png";
    const int linked = linkWithoutReplacing(tmp, path);
    if (linked == EEXIST) continue;
    if (linked != 0) {
      *error = "cannot name " + path + ": " + std::strerror(linked);
      ::unlink(tmp.c_str());
      return {};
    }
    zr::syncFolder(folder);
    return path;
  }
  ::unlink(tmp.c_str());
  *error = "no free name in " + folder;
  return {};
}

int removeUnfinishedCopies(const HostFolders& folders) {
  return zr::removeLeftoverTemporaries(folders.galleryDir, temporaryPrefix("Zarimo photo")) +
         zr::removeLeftoverTemporaries(folders.shareDir, temporaryPrefix("Zarimo share"));
}

DesktopHost::DesktopHost(HostFolders folders, std::function<void()> quit)
    : folders_(std::move(folders)), quit_(std::move(quit)) {
  if (int n = removeUnfinishedCopies(folders_))
    zr::log("gallery: removed %d unfinished copies of a run that was cut short", n);
}

namespace {

// A copy made for the game is a file the game wrote: the log says where, and the
// director's observers (the trace) hear of it.
void savedCopy(const char* format, const std::string& path) {
  zr::log(format, path.c_str());
  if (zr::Director* director = zr::Director::current()) director->notifyFileWritten(path);
}

}  // namespace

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
    savedCopy("gallery: photo saved as %s", path);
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
  savedCopy("share: picture ready at %s", path);
  // A real share sheet answers later, from its own thread; so does this one.
  zr::mainQueue().post(&onShareDone);
}

}  // namespace desktop
