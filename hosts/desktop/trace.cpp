/*
 * Writes the game's events as numbered lines from decorators placed around its sound, network,
 * host and message box services. A traced call usually writes its line through the shared
 * TraceWriter and then goes on to the inner service. The volume setters work the other way round,
 * since they report what the engine holds after the change. Log lines join the same file through a
 * listener.
 */
#include "hosts/desktop/trace.h"

#include "engine/base/log.h"

namespace desktop {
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
  // The listener holds this object's pointer, so it goes before the file is closed; a later log
  // line would otherwise reach a dead writer.
  zr::removeLogListener(logListener_);
  if (file_) std::fclose(file_);
}

void TraceWriter::write(const std::string& event) {
  if (!file_) return;
  std::fprintf(file_, "%llu %s\n", static_cast<unsigned long long>(*frame_), event.c_str());
  // Flushed per line, so the trace is complete up to the last event even if the process dies.
  std::fflush(file_);
}

void TracingAudio::playBackgroundMusic(const std::string& file, bool loop) {
  trace_.write("music " + file);
  inner_.playBackgroundMusic(file, loop);
}

void TracingAudio::traceVolume(const char* which, float before, float after) {
  // Compares the engine's own readings, so setting the volume it already has writes no line.
  if (before != after) trace_.write(std::string("volume ") + which + " " + volumeText(after));
}

void TracingAudio::setBackgroundMusicVolume(float volume) {
  float before = inner_.backgroundMusicVolume();
  inner_.setBackgroundMusicVolume(volume);
  traceVolume("music", before, inner_.backgroundMusicVolume());
}

void TracingAudio::setEffectsVolume(float volume) {
  float before = inner_.effectsVolume();
  inner_.setEffectsVolume(volume);
  traceVolume("effects", before, inner_.effectsVolume());
}

zr::EffectId TracingAudio::playEffect(const std::string& file, bool loop) {
  trace_.write("sound " + file);
  zr::EffectId id = inner_.playEffect(file, loop);
  // At the cap the entry with the smallest id makes room; stopping that effect later writes no
  // line.
  if (live_.size() >= kMaxLiveEffects) live_.erase(live_.begin());
  live_[id] = file;
  return id;
}

void TracingAudio::stopEffect(zr::EffectId id) {
  auto it = live_.find(id);
  if (it != live_.end()) {
    trace_.write("stop " + it->second);
    live_.erase(it);
  }
  // Passed on even when the id is unknown here.
  inner_.stopEffect(id);
}

void TracingAudio::stopAllEffects() {
  for (auto& [id, file] : live_) trace_.write("stop " + file);
  live_.clear();
  inner_.stopAllEffects();
}

void TracingHttp::send(zr::HttpRequest request, zr::HttpCallback onComplete) {
  trace_.write(std::string("http ") + (request.method == zr::HttpRequest::Method::Get ? "GET" : "POST") +
               " " + request.url);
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

void TracingMessageBox::show(const std::string& title, const std::string& text) {
  trace_.write("box " + title + " | " + text);
  inner_.show(title, text);
}

}  // namespace desktop
