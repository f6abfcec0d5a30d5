/*
 * Plays the game with random but repeatable input for a set amount of virtual time, then judges
 * the result. run() builds a harness and a Player; the Player makes gestures, steps frames and
 * fills the Report with visited scenes, error lines and heap sizes. When every scene has been
 * seen, a pass ends and the heap is measured on the title screen. judge() turns the report into
 * failures and describe() prints it with the command to replay the run.
 */
#include "tests/soak/soak.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "engine/core/menu_item.h"
#include "engine/core/sprite.h"
#include "engine/core/texture_cache.h"
#include "engine/testing/harness.h"
#include "shell/analytics_settings.h"
#include "shell/game_state.h"
#include "shell/scene_registry.h"
#include "tests/support/error_lines.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang announces its sanitizers through __has_feature, GCC through the __SANITIZE_ macros below,
// so both are checked.
#define ZARIMO_SANITIZER_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZARIMO_SANITIZER_HEAP 1
#endif
#ifdef ZARIMO_SANITIZER_HEAP
// From the sanitizer runtime (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {
namespace {

constexpr int kMaxErrorLinesKept = 20;
// 600 frames are ten seconds of virtual time; the watchdog's limit below is in real seconds.
constexpr int kLogCheckFrames = 600;
constexpr int kWatchdogSeconds = 60;

size_t heapInUse() {
#ifdef ZARIMO_SANITIZER_HEAP
  // Sanitizers replace the allocator, so mallinfo2() would not see the program's blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  struct mallinfo2 m = mallinfo2();
  // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so the two
  // are added.
  return m.uordblks + m.hblkhd;
#endif
}

size_t peakRssKb() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is in KiB and holds the peak over the whole life of the process.
  return static_cast<size_t>(usage.ru_maxrss);
}

// Aborts the run (with its seed) when no frame finishes for a long time: a hang.
class Watchdog {
 public:
  Watchdog(const std::atomic<uint64_t>& frames, uint32_t seed)
      : thread_([this, &frames, seed] {
          std::unique_lock<std::mutex> lock(mutex_);
          uint64_t seen = frames.load();
          while (!stop_) {
            // Waiting releases the mutex, so the destructor can set stop_. A true result means
            // stop; false means the full interval has passed.
            if (wake_.wait_for(lock, std::chrono::seconds(kWatchdogSeconds),
                               [this] { return stop_; }))
              break;
            uint64_t now = frames.load();
            // The counter is compared once per interval, so a hang is reported between 60 and
            // about 120 seconds after the last finished frame.
            if (now == seen) {
              std::fprintf(stderr,
                           "soak: no frame finished in %d s at frame %llu: a hang (seed %u)\n",
                           kWatchdogSeconds, static_cast<unsigned long long>(now), seed);
              // The stuck thread can't be made to return, so ending the process is the way out.
              std::abort();
            }
            seen = now;
          }
        }) {}
  ~Watchdog() {
    {
      // Setting stop_ under the mutex keeps the wake-up from slipping in between the thread's test
      // of stop_ and its wait.
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  // Declared last so that the mutex, the condition variable and stop_ exist before the thread
  // starts to use them.
  std::thread thread_;
};

class Player {
 public:
  // Keeps references to all three arguments, so they must outlive the player. The random picks
  // come from this one generator, so the same seed gives the same sequence of picks.
  Player(zr::Harness& h, const Options& options, Report& report)
      : h_(h), options_(options), report_(report), random_(options.seed) {
    for (SceneId id : registeredScenes()) scenes_.push_back(id);
    // Minutes times 60 seconds times 60 frames: 2 minutes are 7200 frames.
    frameBudget_ = static_cast<uint64_t>(options.minutes * 60 * 60);
  }

  void play() {
    // Created before launch(), so a hang while the game starts is caught too.
    Watchdog watchdog(frames_, options_.seed);
    launch();
    // The budget is tested between gestures, so a run can end some frames beyond it.
    while (report_.frames < frameBudget_) {
      gesture();
      notePass();
    }
    // Picks up lines logged since the last periodic check.
    checkLog();
    for (SceneId id : scenes_)
      if (!report_.scenesVisited.count(sceneName(id)))
        report_.scenesNeverVisited.push_back(sceneName(id));
    report_.peakRssKb = peakRssKb();
  }

 private:
  // --- Time ---------------------------------------------------------------------------
  void frames(int n) {
    // The central clock of the run: gestures and waits pass through here, so counting, drawing,
    // log checks and scene tracking happen at frame granularity.
    for (int i = 0; i < n; ++i) {
      h_.director().step(zr::Harness::kFrameSeconds);
      ++report_.frames;
      frames_.store(report_.frames);
      // With drawEvery at 4, frames 4, 8, 12 and so on are drawn. The value is a divisor and must
      // not be 0.
      if (report_.frames % static_cast<uint64_t>(options_.drawEvery) == 0) {
        h_.frame();
        ++report_.framesDrawn;
      }
      if (report_.frames % kLogCheckFrames == 0) checkLog();
      noteScenes();
    }
  }
  // The extra frame means that a wait of zero seconds still lets the engine run once.
  void waitSeconds(double lo, double hi) { frames(static_cast<int>(uniform(lo, hi) * 60) + 1); }

  // --- Random picks -------------------------------------------------------------------
  double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(random_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(random_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  zr::Vec2 anywhere() {
    // Mostly on screen, now and then at or past its edges.
    if (chance(0.05))
      return {static_cast<float>(uniform(-40, 808)), static_cast<float>(uniform(-40, 1064))};
    return {static_cast<float>(uniform(0, 768)), static_cast<float>(uniform(0, 1024))};
  }
  zr::Vec2 near(zr::Vec2 p, float reach) {
    return {p.x + static_cast<float>(uniform(-reach, reach)),
            p.y + static_cast<float>(uniform(-reach, reach))};
  }

  // --- Touches ------------------------------------------------------------------------
  void queue(zr::TouchPhase phase, int id, zr::Vec2 p) {
    // Points are picked in design coordinates, while the director's touch queue takes window
    // coordinates.
    h_.director().queueTouch(phase, id, h_.director().designToWindow(p));
  }
  // Fingers down together, moved together for a while, then lifted (or, now and then,
  // cancelled as the system does when a call comes in).
  void fingers(std::vector<zr::Vec2> at, int moves, float reach, int firstId) {
    // Finger i keeps the id firstId + i from Began to its end, so the engine can match the phases
    // of one touch.
    for (size_t i = 0; i < at.size(); ++i)
      queue(zr::TouchPhase::Began, firstId + static_cast<int>(i), at[i]);
    // A frame runs here so that the touches are down before the first move is queued.
    frames(1);
    for (int m = 0; m < moves; ++m) {
      for (size_t i = 0; i < at.size(); ++i) {
        at[i] = near(at[i], reach);
        queue(zr::TouchPhase::Moved, firstId + static_cast<int>(i), at[i]);
      }
      // Four moves in five follow frame by frame; the others hold the fingers still for 2 to 20
      // frames.
      frames(chance(0.8) ? 1 : between(2, 20));
    }
    // Decided once for the group, so its fingers all end the same way.
    const bool cancel = chance(0.05);
    for (size_t i = 0; i < at.size(); ++i)
      queue(cancel ? zr::TouchPhase::Cancelled : zr::TouchPhase::Ended,
            firstId + static_cast<int>(i), at[i]);
    frames(1);
  }

  // Every visible, enabled button of the scene on screen, and every visible picture.
  std::vector<zr::Node*> shown(bool buttons) {
    // The pointers are good only for the moment, as a later frame may destroy the nodes.
    std::vector<zr::Node*> out;
    h_.forEachNode([&](zr::Node* n) {
      if (!zr::Harness::isShown(n)) return;
      if (buttons) {
        auto* item = dynamic_cast<zr::MenuItem*>(n);
        if (item && item->isEnabled()) out.push_back(n);
      } else if (dynamic_cast<zr::Sprite*>(n)) {
        out.push_back(n);
      }
    });
    return out;
  }
  // Returns null for an empty list, and the callers then skip the touch.
  zr::Node* pick(const std::vector<zr::Node*>& nodes) {
    return nodes.empty()
               ? nullptr
               : nodes[static_cast<size_t>(between(0, static_cast<int>(nodes.size()) - 1))];
  }

  void gesture() {
    // The bands are percentages: 25 tap, 15 drag, 10 several fingers, 15 button, 13 picture, 3
    // back key, 2 background, 2 scene switch. The remaining 15, from 85 up, do nothing but wait.
    const double roll = uniform(0, 100);
    if (roll < 25) {  // a tap anywhere
      fingers({anywhere()}, 0, 0, between(0, 3));
    } else if (roll < 40) {  // a drag anywhere
      fingers({anywhere()}, between(2, 60), 40, between(0, 3));
    } else if (roll < 50) {  // two to five fingers at once
      std::vector<zr::Vec2> at;
      for (int i = between(2, 5); i > 0; --i) at.push_back(anywhere());
      fingers(at, between(0, 30), 30, 0);
    } else if (roll < 65) {  // a button on screen: the way on
      // The centre is computed before fingers() runs a frame, so the node is not touched after a
      // scene change could have destroyed it.
      if (zr::Node* button = pick(shown(true))) fingers({zr::Harness::centreOf(button)}, 0, 0, 0);
    } else if (roll < 78) {  // a picture picked up and dragged about (the activities' tools)
      if (zr::Node* sprite = pick(shown(false)))
        fingers({zr::Harness::centreOf(sprite)}, between(5, 120), 25, 0);
    } else if (roll < 81) {
      h_.director().queueBackKey();
      frames(1);
    } else if (roll < 83) {  // to the background and back
      // Frames stepped in the background count towards the budget as well.
      applicationDidEnterBackground();
      frames(between(1, 30));
      applicationWillEnterForeground();
      frames(1);
    } else if (roll < 85) {  // the scene seen least so far
      // passVisits() gives 0 or 1, so this finds the first registered scene not yet seen in this
      // pass, or the first of all if none is left. It lets a pass finish even when random taps
      // don't reach some scene.
      SceneId least = scenes_.front();
      for (SceneId id : scenes_)
        if (passVisits(id) < passVisits(least)) least = id;
      switchToScene(least, 0.5f);
      frames(1);
    }
    waitSeconds(0, chance(0.2) ? 3.0 : 0.4);
  }

  // --- What happened ------------------------------------------------------------------
  int passVisits(SceneId id) const { return passSeen_.count(sceneName(id)) ? 1 : 0; }

  void noteScenes() {
    const auto& started = h_.scenesStarted();
    // scenesSeen_ is the position up to which the harness's history has been read, so a start is
    // counted once. It must go back to 0 whenever that history is cleared.
    for (; scenesSeen_ < started.size(); ++scenesSeen_) {
      ++report_.scenesVisited[started[scenesSeen_]];
      passSeen_.insert(started[scenesSeen_]);
    }
  }

  // After every scene has run once since the last pass: back to the title screen, let
  // it settle, measure.
  void notePass() {
    for (SceneId id : scenes_)
      if (!passSeen_.count(sceneName(id))) return;
    // Ids 0 to 7 cover those the gestures use, so no finger stays down across the scene change.
    for (int id = 0; id < 8; ++id) queue(zr::TouchPhase::Cancelled, id, {0, 0});
    h_.runScene(buildScene(SceneId::MainScreen));
    // Three seconds of virtual time.
    frames(180);
    // Some activities empty the texture cache and some do not: empty it here too, so
    // that every pass is measured with only the title screen's pictures held.
    h_.director().getTextureCache()->removeAllTextures();
    frames(1);
    checkLog();
    // Must come before forgetHistory(), or starts not yet counted would be lost. The log and the
    // history are both emptied before the heap is measured, so their growth does not look like a
    // leak.
    noteScenes();
    h_.forgetHistory();
    scenesSeen_ = 0;
    report_.heapAfterPass.push_back(heapInUse());
    // Cleared last, so the title screen started here does not count for the next pass.
    passSeen_.clear();
  }

  void checkLog() {
    for (const std::string& line : h_.logLines()) {
      if (!isErrorLine(line)) continue;
      // Keeps the first 20 error lines. The frame number is that of the check, which can be later
      // than the frame that logged the line.
      if (report_.errorLines.size() < kMaxErrorLinesKept)
        report_.errorLines.push_back("frame " + std::to_string(report_.frames) + ": " + line);
      ++errorCount_;
    }
    // Clearing keeps a line from being reported twice and the log from growing through a long run.
    h_.clearLog();
  }

  void launch() {
    applicationDidFinishLaunching();
    frames(1);
  }

  zr::Harness& h_;
  const Options& options_;
  Report& report_;
  std::mt19937 random_;
  std::vector<SceneId> scenes_;
  uint64_t frameBudget_ = 0;
  // An atomic copy of report_.frames for the watchdog thread; the report itself is written without
  // a lock by the playing thread.
  std::atomic<uint64_t> frames_{0};
  size_t scenesSeen_ = 0;
  std::set<std::string> passSeen_;

 public:
  int errorCount_ = 0;
};

// Adds to failures already in the report, such as missing pictures noted during play.
void judge(Report& report) {
  if (!report.scenesNeverVisited.empty()) {
    std::string names;
    for (const auto& n : report.scenesNeverVisited) names += " " + n;
    report.failures.push_back("scenes never visited:" + names);
  }
  // The kept list is capped, so its size is a lower bound, hence the plus sign.
  if (!report.errorLines.empty())
    report.failures.push_back(std::to_string(report.errorLines.size()) +
                              "+ error lines in the log");
  const auto& heap = report.heapAfterPass;
  // Two passes form the baseline, so a third is the first that can be compared.
  if (heap.size() < 3) {
    report.failures.push_back("fewer than three passes through the scenes (" +
                              std::to_string(heap.size()) + "): memory growth not measured");
  } else {
    // With 50, 54 and 53 MiB the baseline is 54, and the third pass fails only above 54 MiB plus
    // kHeapGrowthAllowed.
    const size_t baseline = std::max(heap[0], heap[1]);  // the caches fill in these
    for (size_t i = 2; i < heap.size(); ++i)
      if (heap[i] > baseline + kHeapGrowthAllowed)
        report.failures.push_back("heap grew to " + std::to_string(heap[i]) + " bytes after pass " +
                                  std::to_string(i + 1) + " (first two passes: at most " +
                                  std::to_string(baseline) + ")");
  }
}

}  // namespace

// The inner block destroys the player and the harness before the globals are restored and the
// report is judged. The report is declared outside it because the harness callback and the player
// write to it by reference.
Report run(const Options& options) {
  Report report;
  {
    restoreInitialGameState();
    setAnalyticsSettings({});
    zr::HarnessOptions ho;
    ho.seed = options.seed;
    ho.echoLog = options.echoLog;
    ho.onMissingPicture = [&report](const std::string& file, const std::string& why) {
      report.failures.push_back("missing picture " + file + ": " + why);
    };
    zr::Harness h(ho);
    // Must precede the Player, whose constructor copies the list of registered scenes.
    registerGameScenes();
    Player player(h, options, report);
    player.play();
  }
  restoreInitialGameState();
  judge(report);
  return report;
}

// Builds the text for the reader: heap sizes go from bytes to KiB and the peak from KiB to MiB,
// both rounded down by integer division.
std::string describe(const Options& options, const Report& report) {
  std::ostringstream out;
  out << "soak: seed " << options.seed << ", " << options.minutes << " min of virtual time\n";
  out << "frames: " << report.frames << " (" << report.framesDrawn << " drawn)\n";
  out << "scenes:";
  for (const auto& [name, n] : report.scenesVisited) out << " " << name << " " << n;
  out << "\nheap after each pass (KiB):";
  for (size_t b : report.heapAfterPass) out << " " << b / 1024;
  out << "\npeak RSS: " << report.peakRssKb / 1024 << " MiB\n";
  for (const auto& line : report.errorLines) out << "error line: " << line << "\n";
  for (const auto& f : report.failures) out << "FAILED: " << f << "\n";
  // The verdict depends on the failures list alone. The replay command repeats the seed, the
  // length and the drawing interval.
  out << (report.failures.empty() ? "soak: passed" : "soak: FAILED")
      << "; replay with: soak --seed " << options.seed << " --minutes " << options.minutes
      << " --draw-every " << options.drawEvery << "\n";
  return out.str();
}

}  // namespace soak
