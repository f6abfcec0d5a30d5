#pragma once
// The in-memory half of a key-value store: typed values under one mutex, so any thread
// may read and write. A key holds one value of one type; reading it as another type
// gives the default. Subclasses decide what flush() does with snapshot().
#include <mutex>

#include "engine/services/store.h"
#include "engine/services/store_format.h"

namespace zr {

class LockedStore : public KeyValueStore {
 public:
  bool getBool(const std::string& key, bool def = false) const override { return get(key, def); }
  int getInt(const std::string& key, int def = 0) const override { return get(key, def); }
  double getDouble(const std::string& key, double def = 0) const override { return get(key, def); }
  std::string getString(const std::string& key, const std::string& def = "") const override {
    return get(key, def);
  }
  void setBool(const std::string& key, bool value) override { set(key, value); }
  void setInt(const std::string& key, int value) override { set(key, value); }
  void setDouble(const std::string& key, double value) override { set(key, value); }
  void setString(const std::string& key, const std::string& value) override { set(key, value); }

  StoreMap snapshot() const;

 protected:
  void replaceAll(StoreMap values);

 private:
  template <typename T>
  T get(const std::string& key, const T& def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : def;
  }
  void set(const std::string& key, StoreValue value);

  mutable std::mutex mutex_;
  StoreMap values_;
};

// A store that lives in memory only: tests count and inspect the flushes.
class MemoryStore : public LockedStore {
 public:
  bool flush() override;
  int flushCount() const;
  // What the last flush would have written; empty before the first.
  StoreMap lastFlushed() const;

 private:
  mutable std::mutex flushMutex_;
  int flushes_ = 0;
  StoreMap flushed_;
};

}  // namespace zr
