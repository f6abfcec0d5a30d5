#include "hosts/replay/trace.h"

#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/services/file_store.h"
#include "engine/services/platform.h"

namespace replay {
namespace {

constexpr size_t kMaxLiveEffects = 4096;

std::string volumeText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

TraceWriter::TraceWriter(FILE* file, const uint64_t* frame) : file_(file), frame_(frame) {
  logListener_ = zr::addLogListener([this](const std::string& line) { write("log " + line); });
}

TraceWriter::~TraceWriter() {
  // Removed first, so that no log line reaches a closed file.
  zr::removeLogListener(logListener_);
  if (file_) std::fclose(file_);
}

void TraceWriter::write(const std::string& event) {
  if (!file_) return;
  std::fprintf(file_, "%llu %s\n", static_cast<unsigned long long>(*frame_), event.c_str());
  // Flushed after each line, so what was written so far survives a crash of the process.
  std::fflush(file_);
}

// Takes the current volumes as the last known ones, so a first event with an unchanged volume
// writes no line.
AudioTrace::AudioTrace(zr::AudioBase& audio, TraceWriter& trace)
    : audio_(audio),
      trace_(trace),
      musicVolume_(audio.backgroundMusicVolume()),
      effectsVolume_(audio.effectsVolume()) {
  audio_.setObserver([this](const zr::AudioEvent& e) { onEvent(e); });
}

AudioTrace::~AudioTrace() {
  audio_.setObserver(nullptr);
}

void AudioTrace::onEvent(const zr::AudioEvent& e) {
  using Kind = zr::AudioEvent::Kind;
  switch (e.kind) {
    case Kind::PlayMusic:
      trace_.write("music " + e.file);
      break;
    case Kind::PlayEffect:
      trace_.write("sound " + e.file);
      // At 4096 entries one is dropped to make room; a later stop of that effect is then not
      // written.
      if (live_.size() >= kMaxLiveEffects) live_.erase(live_.begin());
      live_[e.id] = e.file;
      break;
    case Kind::StopEffect:
      // Only an effect still in live_ gets a line, so stopping the same one twice writes a single
      // stop.
      if (live_.erase(e.id)) trace_.write("stop " + e.file);
      break;
    case Kind::StopAllEffects:
      for (auto& [id, file] : live_) trace_.write("stop " + file);
      live_.clear();
      break;
    case Kind::MusicVolume:
    case Kind::EffectsVolume: {
      const bool music = e.kind == Kind::MusicVolume;
      float& last = music ? musicVolume_ : effectsVolume_;
      if (e.volume != last)
        trace_.write(std::string("volume ") + (music ? "music " : "effects ") +
                     volumeText(e.volume));
      last = e.volume;
      break;
    }
    default:
      break;
  }
}

void TracingHttp::send(zr::HttpRequest request, zr::HttpCallback onComplete) {
  // Written before the send, because request is moved away there.
  trace_.write(std::string("http ") +
               (request.method == zr::HttpRequest::Method::Get ? "GET" : "POST") + " " +
               request.url);
  inner_.send(std::move(request), std::move(onComplete));
}

void TracingHost::saveImageToGallery(const std::string& fileName) {
  trace_.write("host saveImageToGallery " + fileName);
  inner_.saveImageToGallery(fileName);
}

void TracingHost::openShareSheet(const std::string& fileName) {
  trace_.write("host openShareSheet " + fileName);
  inner_.openShareSheet(fileName);
}

void TracingHost::showFullScreenAd() {
  trace_.write("host showFullScreenAd");
  inner_.showFullScreenAd();
}

void TracingHost::titleBackKey() {
  trace_.write("host titleBackKey");
  inner_.titleBackKey();
}

bool TracingStore::flush() {
  const bool written = inner_.flush();
  if (written) trace_.write("write " + name_);
  return written;
}

void TracingMessageBox::show(const std::string& title, const std::string& text) {
  trace_.write("box " + title + " | " + text);
  inner_.show(title, text);
}

PlatformTrace::PlatformTrace(TraceWriter& trace, zr::AudioBase& audio,
                             std::vector<std::string> otherFolders)
    : audio_(audio, trace), observer_(trace, zr::platform().writableDir, std::move(otherFolders)) {
  auto& p = zr::platform();
  if (p.host) {
    host_ = std::make_unique<TracingHost>(*p.host, trace);
    p.host = host_.get();
  }
  if (p.http) {
    http_ = std::make_unique<TracingHttp>(*p.http, trace);
    p.http = http_.get();
  }
  if (p.messageBox) {
    box_ = std::make_unique<TracingMessageBox>(*p.messageBox, trace);
    p.messageBox = box_.get();
  }
  // Only a store kept in a file writes one; the file is named as the observer names it.
  if (auto* file = dynamic_cast<zr::FileStore*>(p.store)) {
    const std::string& path = file->path();
    const std::string& dir = p.writableDir;
    std::string name =
        !dir.empty() && path.rfind(dir + "/", 0) == 0 ? path.substr(dir.size() + 1) : path;
    store_ = std::make_unique<TracingStore>(*p.store, trace, std::move(name));
    p.store = store_.get();
  }
  zr::Director::getInstance()->addObserver(&observer_);
}

void PlatformTrace::Observer::onSceneStarted(const std::string& name) {
  trace_.write("scene " + name);
}

// A file in the writable directory is named relative to it, one in another folder the
// game writes to (the gallery) by its full path; screenshots, written elsewhere, are not
// the game's files.
void PlatformTrace::Observer::onFileWritten(const std::string& path) {
  if (path.rfind(writableDir_ + "/", 0) == 0) {
    trace_.write("write " + path.substr(writableDir_.size() + 1));
    return;
  }
  for (const std::string& folder : otherFolders_)
    if (!folder.empty() && path.rfind(folder + "/", 0) == 0) {
      trace_.write("write " + path);
      return;
    }
}

}  // namespace replay
