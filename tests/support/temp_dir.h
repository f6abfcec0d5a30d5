#pragma once
// A folder of the test's own under the system's temporary folder, removed with everything
// in it at the end. Test programs run side by side (ctest -j, other checkouts), so fixed
// names in the shared temporary folder let one test overwrite another's files.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zr::test {

class TempDir {
 public:
  explicit TempDir(const char* prefix = "zarimo-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Without a trailing slash, as the platform's asset and data folders are kept.
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace zr::test
