#pragma once
// The write faults every save is put through, and what must hold after each: the file
// that was there before is still there, byte for byte, and nothing half-written is left
// beside it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/write_fault.h"

struct WriteFaultCase {
  const char* name;
  zr::WriteStep step;
  int error;
};

inline constexpr WriteFaultCase kWriteFaults[] = {
    {"FullDisk", zr::WriteStep::Write, ENOSPC},
    {"ReadOnlyFolder", zr::WriteStep::Create, EROFS},
    {"NoPermission", zr::WriteStep::Create, EACCES},
    {"SyncFails", zr::WriteStep::Sync, EIO},
    {"RenameFails", zr::WriteStep::Rename, EXDEV},
};

inline void PrintTo(const WriteFaultCase& c, std::ostream* os) {
  *os << c.name;
}

inline std::string faultName(const ::testing::TestParamInfo<WriteFaultCase>& info) {
  return info.param.name;
}

inline std::vector<char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files in `dir` that start with `name` but are not it: temporaries left behind.
inline std::vector<std::string> leftoversBeside(const std::string& dir, const std::string& name) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string file = entry.path().filename().string();
    if (file != name && file.rfind(name, 0) == 0) out.push_back(file);
  }
  return out;
}

// The file is exactly `before`, and nothing else named after it lies beside it.
inline void expectKept(const std::string& dir, const std::string& name,
                       const std::vector<char>& before) {
  ASSERT_FALSE(before.empty()) << name << " was never written";
  EXPECT_EQ(fileBytes(dir + "/" + name), before) << name << " changed";
  EXPECT_EQ(leftoversBeside(dir, name), std::vector<std::string>{}) << "beside " << name;
}
