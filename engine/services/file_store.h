#pragma once
// The key-value store kept in one file (normally in the writable directory). The file
// is read once, at construction: a missing file is a first run and starts empty; an
// unreadable or corrupt one also starts empty and says so in the log (the file stays
// until the next successful flush replaces it). flush() writes the whole store through
// writeFileAtomic, so the file is always either the old or the new version; a failed
// flush logs why, keeps the old file and returns false. Safe from any thread; flushes
// are serialised, and each writes the values as they are when it starts writing.
#include <mutex>
#include <string>

#include "engine/base/file.h"
#include "engine/services/locked_store.h"

namespace zr {

class FileStore : public LockedStore {
 public:
  explicit FileStore(std::string path);
  bool flush() override;
  const std::string& path() const { return path_; }

 private:
  void load();

  std::string path_;
  std::mutex flushMutex_;
};

}  // namespace zr
