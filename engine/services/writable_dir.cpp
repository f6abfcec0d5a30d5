/*
 * Picks the app's data folder from the override, XDG_DATA_HOME or HOME, in that order, and creates
 * it on request. Choosing a path does not touch the disk; makeWritableDir() does.
 */
#include "engine/services/writable_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zr {
namespace {

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Unset, empty and relative values all come back empty, which sends the caller on to its next
// choice.
std::string absoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && v[0] == '/' ? std::string(v) : std::string();
}

}  // namespace

std::string writableDirFor(const std::string& appName, const std::string& override) {
  if (!override.empty()) return withoutTrailingSlash(override);
  std::string xdg = absoluteEnv("XDG_DATA_HOME");
  if (!xdg.empty()) return withoutTrailingSlash(xdg) + "/" + appName;
  std::string home = absoluteEnv("HOME");
  if (!home.empty()) return withoutTrailingSlash(home) + "/.local/share/" + appName;
  return "./" + appName;
}

bool makeWritableDir(const std::string& path, std::string* why) {
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing.
  std::filesystem::create_directories(path, ec);
  if (ec) {
    if (why) *why = "cannot create " + path + ": " + ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(path, ec)) {
    if (why) *why = path + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace zr
