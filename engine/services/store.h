#pragma once
// Persistent key-value store: typed values with defaults, kept in one file of the
// writable directory and replaced atomically on flush. Safe to call from any thread.
#include <string>

namespace zr {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool getBool(const std::string& key, bool def = false) const = 0;
  virtual int getInt(const std::string& key, int def = 0) const = 0;
  virtual double getDouble(const std::string& key, double def = 0) const = 0;
  virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;
  virtual void setBool(const std::string& key, bool value) = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setDouble(const std::string& key, double value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool flush() = 0;
};

}  // namespace zr
