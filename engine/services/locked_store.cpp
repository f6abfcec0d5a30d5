/*
 * Guards a map of values with a mutex and hands out copies, so callers work on them without
 * holding the lock. The in-memory variant's flush records a copy and a count instead of writing.
 */
#include "engine/services/locked_store.h"

namespace zr {

StoreMap LockedStore::snapshot() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return values_;
}

// Discards the present values entirely; nothing is merged.
void LockedStore::replaceAll(StoreMap values) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_ = std::move(values);
}

void LockedStore::set(const std::string& key, StoreValue value) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_[key] = std::move(value);
}

bool MemoryStore::flush() {
  std::lock_guard<std::mutex> lock(flushMutex_);
  ++flushes_;
  // snapshot() takes the values lock while the flush lock is held, so code needing both must keep
  // this order.
  flushed_ = snapshot();
  return true;
}

int MemoryStore::flushCount() const {
  std::lock_guard<std::mutex> lock(flushMutex_);
  return flushes_;
}

StoreMap MemoryStore::lastFlushed() const {
  std::lock_guard<std::mutex> lock(flushMutex_);
  return flushed_;
}

}  // namespace zr
