/*
 * Tests FileStore on real files in a temporary directory, and MemoryStore's record of its flushes.
 * The round trips set values, flush, and open a second store on the same path, so what they check
 * has come from the disk. Other tests put a corrupt file, a directory, a FIFO or a device at the
 * path, make a flush fail by limiting the file size, or use one store from several threads. The
 * captured log shows which of these are reported and which stay silent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "engine/base/png.h"
#include "engine/services/file_store.h"
#include "test_support.h"

namespace zr {
namespace {

// A file that cannot be opened reads as an empty string, with no error.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class FileStoreTest : public testing::Test {
 protected:
  test::TempDir dir;
  // Built from dir, so it has to stay declared after it.
  std::string path = dir.file("store.txt");
  test::LogCapture logs;
};

TEST_F(FileStoreTest, EveryTypeAndAwkwardTextSurvivesAFlushAndAReload) {
  // The control text gives its length, 3+1+4+1+3+1 = 13, to keep the NUL inside it. Its literal is
  // split because the d and e after \x07 would otherwise be read as further hex digits.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"plain", "hello"},
      {"blanks and = signs", " two  blanks = "},
      {"lines", "one\ntwo\r\nthree\t"},
      {"escapes", "back\\slash \\s \\x41 \\"},
      {"control", std::string("nul\0bell\x07"
                              "del\x7f",
                              13)},
      {"utf8 \xc3\xa9", "caf\xc3\xa9 \xf0\x9f\x8e\x80"},
      {"empty", ""},
      {"", "empty key"},
  };
  // Values that a careless text form would lose: 0.1 has no exact binary form, -0.0 has a sign,
  // and -5e-324 is the smallest step below zero.
  const std::vector<double> doubles = {
      0.1, -0.0, 1e300, -5e-324, 123456789.125, std::numeric_limits<double>::infinity()};
  const std::vector<int> ints = {0, -1, INT_MAX, INT_MIN};
  {
    FileStore store(path);
    for (const auto& [k, v] : strings) store.setString(k, v);
    for (size_t i = 0; i < doubles.size(); ++i)
      store.setDouble("d" + std::to_string(i), doubles[i]);
    for (size_t i = 0; i < ints.size(); ++i) store.setInt("i" + std::to_string(i), ints[i]);
    store.setBool("isAdColonyAdAvailable", true);
    store.setBool("off", false);
    ASSERT_TRUE(store.flush());
  }
  FileStore back(path);
  // The defaults used from here on, "missing", 42 and the opposite bool, differ from the stored
  // values, so a lost key cannot pass unnoticed.
  for (const auto& [k, v] : strings) EXPECT_EQ(back.getString(k, "missing"), v) << k;
  for (size_t i = 0; i < doubles.size(); ++i) {
    double d = back.getDouble("d" + std::to_string(i), 42);
    EXPECT_EQ(d, doubles[i]);
    // -0.0 and 0.0 compare equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(d), std::signbit(doubles[i]));
  }
  for (size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(back.getInt("i" + std::to_string(i), 42), ints[i]);
  EXPECT_TRUE(back.getBool("isAdColonyAdAvailable", false));
  EXPECT_FALSE(back.getBool("off", true));
  EXPECT_TRUE(logs.lines().empty());
}

TEST_F(FileStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
  FileStore store(path);  // no file yet: a first run, not an error
  store.setInt("n", 7);
  EXPECT_EQ(store.getInt("absent", 3), 3);
  EXPECT_EQ(store.getString("n", "def"), "def");
  // Even an int is not converted to a double: the caller gets 2.5, not 7.
  EXPECT_EQ(store.getDouble("n", 2.5), 2.5);
  EXPECT_TRUE(store.getBool("n", true));
  // Setting a key again replaces its type along with its value, so the int is gone.
  store.setString("n", "now text");
  EXPECT_EQ(store.getInt("n", -1), -1);
  EXPECT_TRUE(logs.lines().empty());
}

TEST_F(FileStoreTest, ACorruptFileReadsAsEmptyAndIsLogged) {
  const std::string header = "zarimo-store 1\n";
  // One bad line discards the whole file: several cases have a valid "good" line first, and it
  // must not survive either. The cut-short case lacks only its last newline, and 99999999999 does
  // not fit in an int, whose maximum is 2147483647.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"garbage", "\x89PNG\r\n\x1a\n\0\0\0"},
      {"empty file", ""},
      {"foreign header", "<plist>\nb k 1\n"},
      {"cut short", header + "b good 1\ns k unfinished"},
      {"unknown type", header + "b good 1\nx k 1\n"},
      {"bool not 0/1", header + "b k true\n"},
      {"int with junk", header + "i k 12x\n"},
      {"int too large", header + "i k 99999999999\n"},
      {"double junk", header + "d k 1.5.2\n"},
      {"bad escape", header + "s k a\\qb\n"},
      {"half hex escape", header + "s k \\x4\n"},
      {"missing value field", header + "s k\n"},
      {"empty line", header + "b good 1\n\n"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    writeText(path, text);
    // The captured log grows over the whole loop and the path stays the same, so only the increase
    // belongs to this case.
    int before = logs.count({path, "corrupt"});
    FileStore store(path);
    EXPECT_TRUE(store.snapshot().empty());
    EXPECT_FALSE(store.getBool("good", false));
    EXPECT_EQ(logs.count({path, "corrupt"}), before + 1);
    // The next flush replaces the corrupt file with a good one.
    store.setInt("k", 5);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStore(path).getInt("k"), 5);
  }
}

// Makes every file write past `bytes` fail with EFBIG, as a full disk would; root
// ignores permissions, but not this limit.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the handler returns, so the signal is never live while the low
    // limit holds.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_;
  sighandler_t oldHandler_;
};

TEST_F(FileStoreTest, AFailedFlushKeepsThePreviousFileAndLogsWhy) {
  FileStore store(path);
  store.setString("photo", "Image_Save.png");
  ASSERT_TRUE(store.flush());
  const std::string good = readText(path);

  // 2 << 20 is 2097152 bytes, twice the limit of 1 << 20 set below, so the flush cannot fit.
  store.setString("big", std::string(2 << 20, 'x'));
  bool flushed;
  {
    // Confined to this block, so the limit affects the flush and not the checks that follow.
    FileSizeLimit limit(1 << 20);
    flushed = store.flush();
  }
  EXPECT_FALSE(flushed);
  EXPECT_EQ(readText(path), good);
  EXPECT_EQ(logs.count({"store: cannot save", path, "file on disk is unchanged"}), 1);
  // Nothing half-written is left beside it.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  // The one file is the store itself; a leftover temporary file would make it two.
  EXPECT_EQ(files, 1);
  EXPECT_EQ(store.getString("big").size(), size_t(2 << 20));  // memory keeps the values
}

TEST_F(FileStoreTest, AStorePathThatIsADirectoryNeverCrashes) {
  std::filesystem::create_directory(path);
  FileStore store(path);
  EXPECT_EQ(logs.count({"store: cannot read", path}), 1);
  // The store stays usable in memory even though its path can be neither read nor written.
  store.setBool("k", true);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(logs.count({"store: cannot save", path}), 1);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_TRUE(store.getBool("k"));
}

// A FIFO (no writer: opening it blocks a plain reader for ever) or a device in the
// store's place is reported and read as a missing store, without waiting.
TEST_F(FileStoreTest, AFifoOrDeviceInPlaceOfTheStoreIsReportedNotWaitedOn) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  // /dev/zero never reaches an end, so reading it whole would not finish either.
  for (const std::string& where : {path, std::string("/dev/zero")}) {
    FileStore store(where);
    EXPECT_EQ(logs.count({"store: cannot read", where, "not a regular file"}), 1) << where;
    EXPECT_TRUE(store.snapshot().empty()) << where;
  }
}

TEST_F(FileStoreTest, ThreadsSetGetAndFlushAtOnce) {
  constexpr int kThreads = 8, kRounds = 300;
  {
    FileStore store(path);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&store, t] {
        const std::string mine = "thread" + std::to_string(t);
        for (int i = 0; i < kRounds; ++i) {
          store.setInt(mine, i);
          store.setString("shared", mine);
          // No other thread writes this key, so the value just set must come back. The shared key
          // may already hold another thread's name, so it can only be checked for not being empty.
          EXPECT_EQ(store.getInt(mine, -1), i);
          EXPECT_NE(store.getString("shared"), "");
          // True for i = 0, 50, 100, 150, 200 and 250: six flushes per thread, 48 in all, mixed in
          // with the other threads' writes.
          if (i % 50 == 0) {
            EXPECT_TRUE(store.flush());
          }
        }
      });
    }
    for (auto& th : threads) th.join();
    // Flushed again after the joins, because the last flush inside the threads came before round
    // 299, the value expected below.
    ASSERT_TRUE(store.flush());
  }
  FileStore back(path);
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(back.getInt("thread" + std::to_string(t)), kRounds - 1);
  EXPECT_EQ(back.getString("shared").rfind("thread", 0), 0u);
}

TEST(MemoryStore, KeepsWhatEachFlushSaw) {
  MemoryStore store;
  store.setBool("isAdColonyAdAvailable", true);
  EXPECT_TRUE(store.flush());
  store.setBool("isAdColonyAdAvailable", false);
  EXPECT_EQ(store.flushCount(), 1);
  // The later change to false was not flushed, so the kept copy still says true. std::get throws
  // if the value was stored as another type.
  EXPECT_EQ(std::get<bool>(store.lastFlushed().at("isAdColonyAdAvailable")), true);
}

}  // namespace
}  // namespace zr
