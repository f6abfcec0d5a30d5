/*
 * Checks which directory writableDirFor() picks from an override, XDG_DATA_HOME and HOME, and that
 * makeWritableDir() creates a nested path or reports why it can't. The first test runs a table of
 * cases, each under ScopedEnv guards that put the environment back; the second works on real files
 * inside a TempDir.
 */
#include "engine/services/writable_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "test_support.h"

namespace zr {
namespace {

// Sets (or clears, for nullopt) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string before set() runs, because setenv() may invalidate the
    // pointer that getenv() returned.
    if (const char* old = std::getenv(name)) old_ = old;
    set(name, value);
  }
  ~ScopedEnv() { set(name_, old_); }
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Kept as a bare pointer, so the name must outlive the guard; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WritableDir, FollowsTheXdgRulesAndTheOverride) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg, home;
    std::string override, expected;
  };
  const Case cases[] = {
      {"xdg", "/data/xdg", "/home/kim", "", "/data/xdg/zarimo"},
      {"xdg with slash", "/data/xdg/", "/home/kim", "", "/data/xdg/zarimo"},
      {"relative xdg ignored", "rel/xdg", "/home/kim", "", "/home/kim/.local/share/zarimo"},
      {"empty xdg", "", "/home/kim", "", "/home/kim/.local/share/zarimo"},
      {"no xdg", std::nullopt, "/home/kim/", "", "/home/kim/.local/share/zarimo"},
      {"nothing set", std::nullopt, std::nullopt, "", "./zarimo"},
      {"override wins", "/data/xdg", "/home/kim", "/tmp/run1/", "/tmp/run1"},
  };
  for (const auto& c : cases) {
    // Both guards end with the loop body, so one case's variables do not leak into the next.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(writableDirFor("zarimo", c.override), c.expected) << c.name;
  }
}

TEST(WritableDir, IsCreatedWithItsParentsOrSaysWhyNot) {
  test::TempDir tmp;
  std::string why;
  const std::string nested = tmp.file("a/b/zarimo");
  EXPECT_TRUE(makeWritableDir(nested, &why)) << why;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(makeWritableDir(nested, &why));  // already there

  // The temporary stream closes at the end of this statement, so a regular file now blocks the
  // path itself and the path below it.
  std::ofstream(tmp.file("plain")) << "x";
  EXPECT_FALSE(makeWritableDir(tmp.file("plain"), &why));
  EXPECT_FALSE(makeWritableDir(tmp.file("plain/below"), &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace zr
