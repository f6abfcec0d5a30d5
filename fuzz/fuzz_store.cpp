// Feeds arbitrary bytes to the key-value store's file reader, then to the store itself
// as its file. What the reader accepts must write back and read again as the same
// values; a store opened on any file must start (empty when the file is corrupt) and
// save.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/services/file_store.h"
#include "engine/services/store_format.h"

namespace {

const std::string& scratchFile() {
  static const std::string path = [] {
    // In memory where there is such a folder: every run syncs the file it writes.
    const char* base = std::getenv("TMPDIR");
    std::string dir = base && *base ? base : ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return dir + "/zarimo-fuzz-store-" + std::to_string(::getpid());
  }();
  return path;
}

// Equal values, a NaN matching any NaN (the file keeps that it is one, not its bits).
bool sameValues(const zr::StoreMap& a, const zr::StoreMap& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || i->second.index() != j->second.index()) return false;
    const auto* x = std::get_if<double>(&i->second);
    const auto* y = std::get_if<double>(&j->second);
    if (x && std::isnan(*x) && std::isnan(*y)) continue;
    if (i->second != j->second) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    zr::setLogToStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zr::StoreMap values;
  std::string error;
  if (zr::parseStore(text, values, &error)) {
    zr::StoreMap again;
    if (!zr::parseStore(zr::formatStore(values), again, &error) || !sameValues(again, values))
      __builtin_trap();
  } else if (!values.empty() || error.empty()) {
    __builtin_trap();  // a rejection leaves nothing half-read and says why
  }

  // The same bytes as the store's file on disk: it opens, and a flush replaces the file
  // with one that reads back.
  if (!zr::writeFileAtomic(scratchFile(), data, size, &error)) return 0;
  {
    zr::FileStore store(scratchFile());
    store.setInt("fuzz", 1);
    if (!store.flush()) __builtin_trap();
  }
  zr::FileStore reopened(scratchFile());
  if (reopened.getInt("fuzz", 0) != 1) __builtin_trap();
  std::remove(scratchFile().c_str());
  return 0;
}
