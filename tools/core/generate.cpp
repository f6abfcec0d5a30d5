#include "tools/core/generate.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "tools/art/canvas.h"
#include "tools/core/jobs.h"
#include "tools/core/particles.h"
#include "tools/core/process.h"
#include "tools/core/registry.h"
#include "tools/sound/voices.h"
#include "tools/sound/wave.h"

namespace zrgen {
namespace fs = std::filesystem;
namespace {

bool wanted(const Options& o, const std::string& kind) {
  return o.kinds.empty() || o.kinds.count(kind) > 0;
}

bool readText(const std::string& path, std::string& out, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!zr::readFile(path, bytes, error)) {
    if (error) *error = path + ": " + *error;
    return false;
  }
  out.assign(bytes.begin(), bytes.end());
  return true;
}

bool loadVoices(const Options& o, std::vector<snd::VoiceLine>& out, std::string* error) {
  std::string text;
  return readText(o.sourceDir + "/" + snd::kVoiceTable, text, error) &&
         snd::parseVoiceTable(text, out, error);
}

// Where a task writes. Tasks run after the planner is gone, so they hold a copy.
struct Paths {
  std::string outDir, work;

  std::string out(const std::string& name) const { return outDir + "/" + name; }
  // Scratch files are named by a hash of the asset's name: unique per task, and never
  // mistaken for a finished asset.
  std::string scratch(const std::string& name, const char* ext) const {
    return work + "/" + std::to_string(std::hash<std::string>{}(name)) + ext;
  }
};

bool writeAsset(const Paths& p, const std::string& name, const void* data, size_t size,
                std::string* err) {
  return zr::writeFileAtomic(p.out(name), data, size, err);
}

// One picture is drawn at a time. cairo recycles its objects through pools guarded by
// atomics inside the library, which the thread sanitizer cannot see (cairo is not built
// with it) and reports as races; drawing is a small part of a run, and encoding and
// writing the PNG stay parallel.
std::mutex& drawingLock() {
  static std::mutex m;
  return m;
}

bool drawPicture(const Paths& p, const PictureRecipe& r, std::string* err) {
  zr::Image image;
  {
    // Declared before the canvas and therefore released after it, so the canvas is also destroyed
    // under the lock; the image is taken out first.
    std::lock_guard<std::mutex> hold(drawingLock());
    art::Canvas canvas(r.width, r.height, r.displayX, r.displayY);
    r.draw(canvas);
    image = canvas.image();
  }
  std::vector<uint8_t> png;
  return zr::encodePng(image, true, png, err) && writeAsset(p, r.name, png.data(), png.size(), err);
}

bool encodeMp3(const Paths& p, const snd::Wave& wave, int kbps, const std::string& name,
               std::string* err) {
  const std::string wav = p.scratch(name, ".wav"), mp3 = p.scratch(name, ".mp3");
  std::vector<uint8_t> bytes = snd::encodeWav(wave);
  bool ok = zr::writeFileAtomic(wav, bytes.data(), bytes.size(), err) &&
            runProgram({"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", std::to_string(kbps),
                        wav, mp3},
                       err);
  std::error_code ec;
  if (ok) {
    // The scratch folder lies inside the output folder, so this is normally a plain rename and the
    // mp3 appears under its final name only when complete.
    fs::rename(mp3, p.out(name), ec);
    if (ec && err) *err = "cannot move the mp3 into place: " + ec.message();
    ok = !ec;
  }
  // Cleans up after success and failure alike. A moved mp3 is simply no longer there, and ok has
  // been settled before ec is reused.
  fs::remove(wav, ec);
  fs::remove(mp3, ec);
  return ok;
}

// The voice lines are spoken by a few festival runs, each speaking its share of the lines
// in one go: starting festival and loading the voice costs far more than a line.
constexpr size_t kSpeechBatches = 2;

std::string festivalMissing() {
  return std::string("festival spoke nothing (is its voice ") + snd::kGirlVoice.voice +
         " installed? apt-get install festival festvox-us-slt-hts)";
}

// One festival run and the lines it speaks. The run is a task of its own, queued before
// every line's task, so a worker always starts it before any line waits for it.
class SpeechBatch {
 public:
  std::vector<snd::VoiceLine> lines;

  std::string words(const Paths& p, const snd::VoiceLine& line) const {
    return p.scratch(line.file, ".words.txt");
  }
  std::string speech(const Paths& p, const snd::VoiceLine& line) const {
    return p.scratch(line.file, ".speech.wav");
  }

  bool speak(const Paths& p, std::string* err) {
    const bool ok = run(p, err);
    std::lock_guard<std::mutex> hold(m_);
    done_ = true;
    ok_ = ok;
    cv_.notify_all();
    return ok;
  }

  // Waits for the run; false when it failed (its own task reports why).
  bool wait() {
    std::unique_lock<std::mutex> hold(m_);
    cv_.wait(hold, [this] { return done_; });
    return ok_;
  }

 private:
  bool run(const Paths& p, std::string* err) {
    std::vector<snd::SpeechFile> files;
    for (const snd::VoiceLine& line : lines) {
      const std::string text = line.text + "\n";
      if (!zr::writeFileAtomic(words(p, line), text.data(), text.size(), err)) return false;
      files.push_back({words(p, line), speech(p, line)});
    }
    const std::string script = p.scratch(lines.front().file, ".speak.scm");
    const std::string scheme = snd::speakScript(files);
    std::string why;
    bool ok = zr::writeFileAtomic(script, scheme.data(), scheme.size(), err);
    // festival stops at the first error (a voice it does not have) and exits non-zero.
    if (ok && !runProgram({"festival", "-b", script}, &why)) {
      if (err) *err = why + ": " + festivalMissing();
      ok = false;
    }
    std::error_code ec;
    fs::remove(script, ec);
    return ok;
  }

  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false, ok_ = false;
};

bool tidyLine(const Paths& p, SpeechBatch& batch, const snd::VoiceLine& line, std::string* err) {
  if (!batch.wait()) {
    if (err) *err = "not spoken: festival failed";
    return false;
  }
  const std::string raw = batch.speech(p, line);
  std::vector<uint8_t> bytes;
  snd::Wave wave;
  bool ok = true;
  if (!fs::exists(raw)) {
    if (err) *err = "festival wrote no speech for this line: " + festivalMissing();
    ok = false;
  }
  ok = ok && zr::readFile(raw, bytes, err) && snd::decodeWav(bytes.data(), bytes.size(), wave, err);
  std::error_code ec;
  fs::remove(raw, ec);
  fs::remove(batch.words(p, line), ec);
  if (!ok) return false;
  if (wave.samples.empty()) {
    if (err) *err = "the synthesiser said nothing";
    return false;
  }
  snd::tidyVoice(wave);
  return encodeMp3(p, wave, 48, line.file, err);
}

// Everything a run makes: the manifest entries and, in the same order, their tasks.
struct Plan {
  std::vector<ManifestEntry> entries;
  std::vector<Task> tasks;
};

class Planner {
 public:
  // Holds references to the options and the plan, so both must outlive it; the tasks get their own
  // copy of paths_.
  Planner(const Options& o, Plan& plan)
      : o_(o), plan_(plan), paths_{o.outDir, o.outDir + "/.work"} {}

  // The festival runs are queued now (they are the slowest tasks); each line's tidying
  // waits for its run, so it is queued last, by lineTasks().
  bool voices(std::string* error) {
    std::vector<snd::VoiceLine> lines;
    if (!loadVoices(o_, lines, error)) return false;
    if (lines.empty()) return true;
    const size_t count = std::min(kSpeechBatches, lines.size());
    for (size_t b = 0; b < count; ++b) {
      auto batch = std::make_shared<SpeechBatch>();
      for (size_t i = lines.size() * b / count; i < lines.size() * (b + 1) / count; ++i)
        batch->lines.push_back(lines[i]);
      plan_.tasks.push_back(
          {"festival (" + batch->lines.front().file + " to " + batch->lines.back().file + ")",
           [p = paths_, batch](std::string* err) { return batch->speak(p, err); }});
      for (const snd::VoiceLine& line : batch->lines)
        lineTasks_.push_back(
            {{line.file, "voice", std::string("assets/") + snd::kVoiceTable + ": " + line.text},
             [p = paths_, batch, line](std::string* err) {
               return tidyLine(p, *batch, line, err);
             }});
    }
    return true;
  }

  void lineTasks() {
    for (auto& [entry, run] : lineTasks_) add(std::move(entry), std::move(run));
    lineTasks_.clear();
  }

  void sounds() {
    for (const SoundRecipe* r : soundRecipes()) {
      // Effects and music come from one list, so the kind is checked per recipe here, while the
      // other kinds are checked once in makePlan.
      if (!wanted(o_, r->kind)) continue;
      // The recipe is held by pointer and must stay alive until the tasks have run; the sound
      // itself is made inside the task, on a worker thread.
      add({r->name, r->kind, r->source}, [p = paths_, r](std::string* err) {
        return encodeMp3(p, r->make(), r->kbps, r->name, err);
      });
    }
  }

  void pictures() {
    for (const PictureRecipe* r : pictureRecipes()) {
      add({r->name, "picture", r->source},
          [p = paths_, r](std::string* err) { return drawPicture(p, *r, err); });
    }
  }

  bool particles(std::string* error) {
    std::vector<ParticleFile> files;
    if (!loadParticleFiles(o_.sourceDir + "/particles", files, error)) return false;
    for (auto& f : files) {
      // Looks among the registered pictures and not in the plan, so the check also works when only
      // particles were asked for.
      if (!findPicture(f.texture)) {
        if (error) *error = f.name + ": its texture \"" + f.texture + "\" has no picture recipe";
        return false;
      }
      add({f.name, "particle", "assets/particles/" + f.name}, [p = paths_, f](std::string* err) {
        return writeAsset(p, f.name, f.text.data(), f.text.size(), err);
      });
    }
    return true;
  }

 private:
  void add(ManifestEntry e, std::function<bool(std::string*)> run) {
    // Must come first: it copies e.file, which the move below takes away.
    plan_.tasks.push_back({e.file, std::move(run)});
    plan_.entries.push_back(std::move(e));
  }

  const Options& o_;
  Plan& plan_;
  Paths paths_;
  std::vector<std::pair<ManifestEntry, std::function<bool(std::string*)>>> lineTasks_;
};

bool makePlan(const Options& o, Plan& plan, std::string* error) {
  Planner p(o, plan);
  // The slow tasks (external programs) first, so the pictures fill the gaps.
  if (wanted(o, "voice") && !p.voices(error)) return false;
  p.sounds();
  if (wanted(o, "picture")) p.pictures();
  if (wanted(o, "particle") && !p.particles(error)) return false;
  p.lineTasks();
  std::map<std::string, std::string> seen;
  for (auto& e : plan.entries) {
    auto [it, fresh] = seen.emplace(e.file, e.maker);
    if (!fresh) {
      if (error) *error = "\"" + e.file + "\" is made by both " + it->second + " and " + e.maker;
      return false;
    }
  }
  return true;
}

// Files the previous full run made (its manifest) that this run no longer makes: a
// renamed or dropped recipe must not leave its old file behind for the game to find.
void removeDropped(const std::string& outDir, const std::vector<ManifestEntry>& now) {
  std::vector<uint8_t> bytes;
  std::vector<ManifestEntry> before;
  // A missing or malformed manifest means nothing is known about earlier files, so nothing is
  // removed.
  if (!zr::readFile(outDir + "/" + kManifestFile, bytes, nullptr) ||
      !parseManifest(std::string(bytes.begin(), bytes.end()), before, nullptr))
    return;
  std::set<std::string> keep;
  for (auto& e : now) keep.insert(e.file);
  for (auto& e : before) {
    // Names with a slash are skipped, so a manifest line cannot reach into another folder. With
    // a.png and b.png before and only b.png now, a.png goes.
    if (keep.count(e.file) || e.file.find('/') != std::string::npos) continue;
    std::error_code ec;
    if (fs::remove(outDir + "/" + e.file, ec))
      std::printf("assetgen: removed %s\n", e.file.c_str());
  }
}

// Sorting makes the manifest independent of the order in which recipes registered and tasks were
// planned.
std::vector<ManifestEntry> sortedByFile(std::vector<ManifestEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const ManifestEntry& a, const ManifestEntry& b) { return a.file < b.file; });
  return entries;
}

}  // namespace

bool planManifest(const Options& options, std::vector<ManifestEntry>& out, std::string* error) {
  Plan plan;
  if (!makePlan(options, plan, error)) return false;
  out = sortedByFile(std::move(plan.entries));
  return true;
}

int generate(const Options& o) {
  Plan plan;
  std::string error;
  if (!makePlan(o, plan, &error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  std::error_code ec;
  fs::create_directories(o.outDir + "/.work", ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", o.outDir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  const int jobs = o.jobs > 0 ? o.jobs : availableCpus();
  std::vector<std::string> failures = runTasks(plan.tasks, jobs);
  fs::remove_all(o.outDir + "/.work", ec);
  for (auto& f : failures) std::fprintf(stderr, "assetgen: %s\n", f.c_str());
  // Leaving here keeps the old manifest, so the next full run still knows which files it listed.
  if (!failures.empty()) return 1;

  std::vector<ManifestEntry> entries = sortedByFile(std::move(plan.entries));
  std::printf("assetgen: %zu files in %s (%d workers)\n", entries.size(), o.outDir.c_str(), jobs);
  // A partial run (--only) leaves the manifest of the last full run alone.
  if (!o.kinds.empty()) return 0;
  // Must run before the manifest is written, as it reads the old one from the same path.
  removeDropped(o.outDir, entries);
  const std::string manifest = formatManifest(entries);
  if (!zr::writeFileAtomic(o.outDir + "/" + kManifestFile, manifest.data(), manifest.size(),
                           &error)) {
    std::fprintf(stderr, "assetgen: manifest: %s\n", error.c_str());
    return 1;
  }
  if (!o.stamp.empty()) {
    const char ok[] = "complete\n";
    // sizeof counts the closing null, so 1 is taken off and nine bytes are written.
    if (!zr::writeFileAtomic(o.stamp, ok, sizeof ok - 1, &error)) {
      std::fprintf(stderr, "assetgen: stamp: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace zrgen
