#include "engine/services/file_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"

namespace zr {
namespace {

// A store holds a handful of keys; a file far larger than that is not ours.
constexpr size_t kMaxFileBytes = 16u << 20;

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  load();
}

void FileStore::load() {
  struct stat st;
  std::vector<uint8_t> bytes;
  std::string why;
  if (::stat(path_.c_str(), &st) != 0) {
    if (errno == ENOENT) return;  // first run
    why = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    why = "it is a directory";
  } else if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes) {
    // Tested before reading, so an oversized file is not pulled into memory; exactly 16777216
    // bytes still passes.
    why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
  } else if (readFile(path_, bytes, &why)) {
    StoreMap values;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (parseStore(text, values, &why)) {
      replaceAll(std::move(values));
      return;
    }
    logWarning("store: %s is corrupt (%s); starting empty", path_.c_str(), why.c_str());
    return;
  }
  logWarning("store: cannot read %s (%s); starting empty", path_.c_str(), why.c_str());
}

bool FileStore::flush() {
  // Held from snapshot to write; otherwise a slower flush could overwrite a newer file with older
  // values.
  std::lock_guard<std::mutex> lock(flushMutex_);
  std::string text = formatStore(snapshot());
  std::string why;
  if (writeFileAtomic(path_, text.data(), text.size(), &why)) return true;
  logError("store: cannot save %s (%s); the file on disk is unchanged", path_.c_str(), why.c_str());
  return false;
}

}  // namespace zr
