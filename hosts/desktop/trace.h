#pragma once
// The trace: what the game did, one line per event with its frame number, so a build
// can be checked from outside. Decorators wrap the platform services and write a line
// for each call before passing it on.
//   F scene NAME | F sound FILE | F stop FILE | F music FILE | F volume music V
//   F volume effects V | F write FILE | F box TITLE | TEXT | F http METHOD URL
//   F host CALL | F log TEXT
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/services/host.h"
#include "engine/services/http.h"
#include "engine/services/message_box.h"
#include "engine/sound/audio.h"

namespace desktop {

class TraceWriter {
 public:
  // Writes to `file` (owned); `frame` is the host's frame counter.
  TraceWriter(FILE* file, const uint64_t* frame);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void write(const std::string& event);  // "scene MainScreen" -> "F scene MainScreen"

 private:
  FILE* file_;
  const uint64_t* frame_;
  int logListener_ = 0;
};

class TracingAudio : public zr::AudioEngine {
 public:
  TracingAudio(zr::AudioEngine& inner, TraceWriter& trace) : inner_(inner), trace_(trace) {}

  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override { inner_.stopBackgroundMusic(); }
  void pauseBackgroundMusic() override { inner_.pauseBackgroundMusic(); }
  void resumeBackgroundMusic() override { inner_.resumeBackgroundMusic(); }
  void setBackgroundMusicVolume(float volume) override;
  float backgroundMusicVolume() const override { return inner_.backgroundMusicVolume(); }

  zr::EffectId playEffect(const std::string& file, bool loop) override;
  void stopEffect(zr::EffectId id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override { inner_.pauseAllEffects(); }
  void resumeAllEffects() override { inner_.resumeAllEffects(); }
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return inner_.effectsVolume(); }

 private:
  void traceVolume(const char* which, float before, float after);

  zr::AudioEngine& inner_;
  TraceWriter& trace_;
  // Effects started and not yet stopped, for the file name of a stop line. Bounded:
  // the oldest entries go first (their effects have long ended).
  std::map<zr::EffectId, std::string> live_;
};

class TracingHttp : public zr::HttpClient {
 public:
  TracingHttp(zr::HttpClient& inner, TraceWriter& trace) : inner_(inner), trace_(trace) {}
  void send(zr::HttpRequest request, zr::HttpCallback onComplete) override;

 private:
  zr::HttpClient& inner_;
  TraceWriter& trace_;
};

class TracingHost : public zr::HostServices {
 public:
  TracingHost(zr::HostServices& inner, TraceWriter& trace) : inner_(inner), trace_(trace) {}
  void saveImageToGallery(const std::string& fileName) override;
  void openShareSheet(const std::string& fileName) override;
  void showFullScreenAd() override;
  void titleBackKey() override;

 private:
  zr::HostServices& inner_;
  TraceWriter& trace_;
};

class TracingMessageBox : public zr::MessageBoxService {
 public:
  TracingMessageBox(zr::MessageBoxService& inner, TraceWriter& trace)
      : inner_(inner), trace_(trace) {}
  void show(const std::string& title, const std::string& text) override;

 private:
  zr::MessageBoxService& inner_;
  TraceWriter& trace_;
};

}  // namespace desktop
