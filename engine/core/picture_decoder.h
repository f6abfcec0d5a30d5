#pragma once
// Pictures decoded ahead on a worker thread: the engine thread says which files it will
// want soon (want), and takes each decoded picture when it needs it (take), instead of
// reading and decoding the PNG inside a frame. The worker runs at a lower priority than
// the engine thread, so on one core it uses the time frames leave over.
//
// Only the engine thread calls these; the worker touches nothing but its queue and the
// files. Results are the same pictures the engine thread would decode itself, so what the
// game shows never depends on how far the worker got.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/image.h"

namespace zr {

class PictureDecoder {
 public:
  struct File {
    std::string key;   // the texture cache's name for it
    std::string path;  // where it is read
  };

  PictureDecoder() = default;
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // From now on these files are wanted, first to last: those not decoded yet are queued,
  // decoded ones no longer wanted are dropped (their memory goes). Starts the worker.
  void want(const std::vector<File>& files);
  // True when `key` is wanted from `path`; then *image is the picture (waiting for the
  // worker if it is still being read), or null with *error when it could not be read.
  bool take(const std::string& key, const std::string& path, ImagePtr* image, std::string* error);
  // The file at `path` was rewritten: what was decoded of it is stale; it is read again
  // if still wanted.
  void fileChanged(const std::string& path);
  bool isWanted(const std::string& key) const;

  // Counts for tests and logs.
  uint64_t decoded() const;

 private:
  struct Entry {
    std::string path;
    enum class State { Queued, Decoding, Done } state = State::Queued;
    ImagePtr image;
    std::string error;
    uint64_t generation = 0;  // bumped when the file changes while it is read
  };

  void run();
  void queue(const std::string& key);

  mutable std::mutex mutex_;
  std::condition_variable work_, done_;
  std::map<std::string, Entry> entries_;  // the wanted files
  std::deque<std::string> queue_;         // keys of Queued entries, next first
  std::thread worker_;
  bool stopping_ = false;
  uint64_t decoded_ = 0;
};

}  // namespace zr
