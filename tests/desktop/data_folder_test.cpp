// The desktop app's folders as a user's machine has them: one game per data folder
// (the lock, with real processes), the pictures folder the desktop keeps pictures in,
// and standard error free of the sound library's own lines.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "hosts/desktop/data_lock.h"
#include "hosts/desktop/user_dirs.h"
#include "tests/desktop/app_runner.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using desktop_test::readAll;

class DataFolderTest : public desktop_test::AppRun {
 protected:
  // Starts the app in the background; returns its process id.
  pid_t spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    static std::string program = ZARIMO_BIN;
    argv.push_back(program.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    return pid;
  }
  // Waits until the lock file names `pid` (the game has taken the lock).
  bool waitForLock(const fs::path& data, pid_t pid) {
    const std::string expected = std::to_string(pid) + "\n";
    for (int i = 0; i < 400; ++i) {
      if (readAll(data / desktop::kLockFile) == expected) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
};

TEST_F(DataFolderTest, ASecondGameOnTheSameFolderIsRefusedAndAKilledOnesLockIsTakenOver) {
  const fs::path data = path("data");
  // Ten hours of game time headless: the first game runs until it is killed.
  const pid_t first =
      spawn({"--headless", "--data", data.string(), "--quit-after", "36000", "--seed", "1"});
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitForLock(data, first)) << readAll(data / desktop::kLockFile);

  writeFile("wait.txt", "30 quit\n");
  const std::string onData = "--headless --data '" + data.string() + "' ";
  EXPECT_EQ(run("second", onData + "--replay wait.txt --trace second.trace"), 2)
      << output("second");
  const std::string out = output("second");
  EXPECT_EQ(out, "zarimo: the game is already running on the data folder " + data.string() +
                     " (process " + std::to_string(first) +
                     "); close it first, or give another --data\n");
  // Refused before the run: its trace was not even opened.
  EXPECT_FALSE(fs::exists(path("second.trace")));

  ASSERT_EQ(::kill(first, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  // The killed game's lock file stays behind, naming it; it locks nothing.
  EXPECT_EQ(readAll(data / desktop::kLockFile), std::to_string(first) + "\n");
  EXPECT_EQ(run("third", onData + "--replay wait.txt --trace third.trace"), 0) << output("third");
  EXPECT_NE(readAll(path("third.trace")).find(" scene MainScreen"), std::string::npos);
  // Its own lock went with it: a fourth game starts too.
  EXPECT_EQ(run("fourth", onData + "--replay wait.txt"), 0) << output("fourth");
}

TEST_F(DataFolderTest, TwoFoldersAreTwoLocks) {
  desktop::DataLock a, b, again;
  std::string why;
  fs::create_directories(path("a"));
  fs::create_directories(path("b"));
  EXPECT_EQ(a.take(path("a").string(), &why), desktop::DataLock::Result::Held) << why;
  EXPECT_EQ(b.take(path("b").string(), &why), desktop::DataLock::Result::Held) << why;
  // The same folder again from this process: a separate open file, so a separate lock.
  EXPECT_EQ(again.take(path("a").string(), &why), desktop::DataLock::Result::Busy);
  EXPECT_EQ(why, "process " + std::to_string(::getpid()));
  // A link in the lock file's place is not followed; a missing folder has no lock.
  fs::create_directories(path("c"));
  fs::create_symlink(path("elsewhere"), path("c") / desktop::kLockFile);
  desktop::DataLock c, d;
  EXPECT_EQ(c.take(path("c").string(), &why), desktop::DataLock::Result::NotAFile);
  EXPECT_FALSE(fs::exists(path("elsewhere")));
  EXPECT_EQ(d.take(path("none").string(), &why), desktop::DataLock::Result::Unavailable);
  EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
}

TEST(UserDirs, ReadsTheValueAsTheShellWould) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;  // null: unset
  } cases[] = {
      {"HomeRelative", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/mia/Bilder"},
      {"Absolute", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
      {"HomeItself", "XDG_PICTURES_DIR=\"$HOME\"\n", "/home/mia"},
      {"Unquoted", "XDG_PICTURES_DIR=$HOME/Images\n", "/home/mia/Images"},
      {"Escaped", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/mia/My \"Pics\""},
      {"Spaces", "XDG_PICTURES_DIR=\"$HOME/Mes images\"\n", "/home/mia/Mes images"},
      {"LastWins", "XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/mia/b"},
      {"AmongOthers",
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "  XDG_PICTURES_DIR=\"$HOME/Fotos\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
       "/home/mia/Fotos"},
      {"Commented", "#XDG_PICTURES_DIR=\"$HOME/x\"\n", nullptr},
      {"Relative", "XDG_PICTURES_DIR=\"Pictures\"\n", nullptr},
      {"OtherKeyOnly", "XDG_PICTURES_DIRS=\"$HOME/x\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", nullptr},
      {"Unclosed", "XDG_PICTURES_DIR=\"$HOME/x\n", nullptr},
      {"Empty", "", nullptr},
  };
  for (const auto& c : cases) {
    auto got = desktop::userDirFromText(c.text, "XDG_PICTURES_DIR", "/home/mia");
    if (c.expected) {
      EXPECT_EQ(got.value_or("(unset)"), c.expected) << c.name;
    } else {
      EXPECT_FALSE(got) << c.name << ": " << *got;
    }
  }
}

// The demo saves a photo to the gallery: where it lands is the pictures folder.
TEST_F(DataFolderTest, PhotosGoWhereTheDesktopKeepsPictures) {
  const std::string home = path("home").string();
  fs::create_directories(path("home/.config"));
  fs::create_directories(path("config"));
  const std::string file = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  struct Case {
    const char* name;
    const char* userDirs;  // where user-dirs.dirs is written (under the test's folder)
    std::string env;
    std::string gallery;
  };
  const std::vector<Case> cases = {
      {"environment", "home/.config", "XDG_PICTURES_DIR='" + path("env").string() + "'",
       path("env/Zarimo").string()},
      {"userDirs", "home/.config", "", home + "/Bilder/Zarimo"},
      {"configHome", "config", "XDG_CONFIG_HOME='" + path("config").string() + "'",
       home + "/Bilder/Zarimo"},
      {"default", nullptr, "", home + "/Pictures/Zarimo"},
  };
  for (const auto& c : cases) {
    fs::remove(path("home/.config/user-dirs.dirs"));
    fs::remove(path("config/user-dirs.dirs"));
    if (c.userDirs) writeFile(std::string(c.userDirs) + "/user-dirs.dirs", file);
    const std::string env =
        "env -u XDG_PICTURES_DIR -u XDG_CONFIG_HOME HOME='" + home + "' " + c.env;
    ASSERT_EQ(run(c.name, "--headless --demo --seed 1", env), 0) << output(c.name);
    EXPECT_TRUE(fs::exists(fs::path(c.gallery) / "Zarimo photo 1.png"))
        << c.name << ": nothing in " << c.gallery;
    fs::remove_all(path("env"));
    fs::remove_all(path("home/Bilder"));
    fs::remove_all(path("home/Pictures"));
  }
}

// Without a sound card ALSA writes lines of its own before SDL gives up; the app's one
// warning is all that shows. The card named in this configuration exists nowhere.
TEST_F(DataFolderTest, NoSoundCardIsOneWarning) {
  if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb here";
  writeFile("asound.conf", "pcm.!default { type hw card \"ZarimoNoSuchCard\" }\n");
  const std::string env = "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH='" + path("asound.conf").string() +
                          "' XDG_PICTURES_DIR='" + path("pictures").string() + "'";
  const int code = run(
      "nocard",
      "'" + std::string(ZARIMO_BIN) + "' --data '" + path("data").string() + "' --quit-after 0.5",
      env, ZARIMO_SOURCE_DIR "/tests/desktop/on_xvfb.sh");
  if (code == 77) GTEST_SKIP() << "Xvfb did not start: " << output("nocard");
  ASSERT_EQ(code, 0) << output("nocard");
  const std::string out = output("nocard");
  EXPECT_EQ(out.rfind("warning: sound: cannot open the audio device", 0), 0u) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
}

}  // namespace
