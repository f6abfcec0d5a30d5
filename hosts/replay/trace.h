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
#include <vector>

#include "engine/core/observer.h"
#include "engine/services/host.h"
#include "engine/services/http.h"
#include "engine/services/message_box.h"
#include "engine/services/store.h"
#include "engine/sound/audio_base.h"

namespace replay {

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

// Writes the sound lines from an audio backend's own call observer, whatever backend
// plays: effects started and stopped, music started, volumes when they change.
class AudioTrace {
 public:
  AudioTrace(zr::AudioBase& audio, TraceWriter& trace);
  ~AudioTrace();
  AudioTrace(const AudioTrace&) = delete;
  AudioTrace& operator=(const AudioTrace&) = delete;

 private:
  void onEvent(const zr::AudioEvent& event);

  zr::AudioBase& audio_;
  TraceWriter& trace_;
  float musicVolume_, effectsVolume_;
  // Effects started and not yet stopped, for the lines of "stop all". Bounded: the
  // oldest entries go first (their effects have long ended).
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

// The store, with a write line for each flush that reached the disk (`name`: its file,
// as the trace names files).
class TracingStore : public zr::KeyValueStore {
 public:
  TracingStore(zr::KeyValueStore& inner, TraceWriter& trace, std::string name)
      : inner_(inner), trace_(trace), name_(std::move(name)) {}
  bool getBool(const std::string& key, bool def) const override { return inner_.getBool(key, def); }
  int getInt(const std::string& key, int def) const override { return inner_.getInt(key, def); }
  double getDouble(const std::string& key, double def) const override {
    return inner_.getDouble(key, def);
  }
  std::string getString(const std::string& key, const std::string& def) const override {
    return inner_.getString(key, def);
  }
  void setBool(const std::string& key, bool value) override { inner_.setBool(key, value); }
  void setInt(const std::string& key, int value) override { inner_.setInt(key, value); }
  void setDouble(const std::string& key, double value) override { inner_.setDouble(key, value); }
  void setString(const std::string& key, const std::string& value) override {
    inner_.setString(key, value);
  }
  bool flush() override;

 private:
  zr::KeyValueStore& inner_;
  TraceWriter& trace_;
  std::string name_;
};

// Every trace line of a run: puts the decorators above in front of the platform's host,
// HTTP client, message box (when there is one) and file store, observes the audio backend, and
// watches the director for scene starts and for files written into the writable
// directory (and in `otherFolders`, named in full: the host's gallery). Make it once the
// platform's services are plugged in; the director must be destroyed before it.
class PlatformTrace {
 public:
  PlatformTrace(TraceWriter& trace, zr::AudioBase& audio,
                std::vector<std::string> otherFolders = {});
  PlatformTrace(const PlatformTrace&) = delete;
  PlatformTrace& operator=(const PlatformTrace&) = delete;

 private:
  class Observer : public zr::EngineObserver {
   public:
    Observer(TraceWriter& trace, std::string writableDir, std::vector<std::string> otherFolders)
        : trace_(trace),
          writableDir_(std::move(writableDir)),
          otherFolders_(std::move(otherFolders)) {}
    void onSceneStarted(const std::string& name) override;
    void onFileWritten(const std::string& path) override;

   private:
    TraceWriter& trace_;
    std::string writableDir_;
    std::vector<std::string> otherFolders_;
  };

  AudioTrace audio_;
  std::unique_ptr<TracingHost> host_;
  std::unique_ptr<TracingHttp> http_;
  std::unique_ptr<TracingMessageBox> box_;
  std::unique_ptr<TracingStore> store_;
  Observer observer_;
};

}  // namespace replay
