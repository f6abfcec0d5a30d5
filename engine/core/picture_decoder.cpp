#include "engine/core/picture_decoder.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/png.h"

namespace zr {

namespace {

// A WebAssembly build without threads has no worker: a wanted picture is read when it is
// taken, on the engine thread, the same picture the worker would have made.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasWorker = false;
#else
constexpr bool kHasWorker = true;
#endif

}  // namespace

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PictureDecoder::want(const std::vector<File>& files) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::map<std::string, Entry> kept;
    queue_.clear();
    for (const File& f : files) {
      if (kept.count(f.key)) continue;
      auto it = entries_.find(f.key);
      if (it != entries_.end() && it->second.path == f.path) {
        kept[f.key] = std::move(it->second);
        entries_.erase(it);
      } else {
        kept[f.key].path = f.path;
      }
      if (kept[f.key].state == Entry::State::Queued) queue_.push_back(f.key);
    }
    // One being read and no longer wanted finishes into nothing: its key is gone.
    for (auto& [key, e] : entries_)
      if (e.state == Entry::State::Decoding) {
        e.image.reset();
        kept.emplace("\x01" + key, std::move(e));  // kept apart until the worker is done
      }
    entries_.swap(kept);
    if (kHasWorker && !worker_.joinable() && !queue_.empty())
      worker_ = std::thread([this] { run(); });
  }
  work_.notify_all();
}

bool PictureDecoder::take(const std::string& key, const std::string& path, ImagePtr* image,
                          std::string* error) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.path != path) return false;
  if (!kHasWorker && it->second.state == Entry::State::Queued) {
    queue_.erase(std::remove(queue_.begin(), queue_.end(), key), queue_.end());
    *image = loadPngFile(path, error);
    if (!*image && error->empty()) *error = "unreadable";
    ++decoded_;
    entries_.erase(it);
    return true;
  }
  if (it->second.state == Entry::State::Queued) {
    // Needed now: it goes to the front of the queue.
    queue_.erase(std::remove(queue_.begin(), queue_.end(), key), queue_.end());
    queue_.push_front(key);
    work_.notify_all();
  }
  done_.wait(lock, [&] {
    it = entries_.find(key);
    return it == entries_.end() || it->second.state == Entry::State::Done;
  });
  if (it == entries_.end()) return false;
  *image = std::move(it->second.image);
  *error = it->second.error;
  entries_.erase(it);
  return true;
}

void PictureDecoder::fileChanged(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [key, e] : entries_) {
    if (e.path != path || key[0] == '\x01') continue;
    ++e.generation;
    if (e.state == Entry::State::Done) {
      e.state = Entry::State::Queued;
      e.image.reset();
      e.error.clear();
      queue_.push_back(key);
    }
  }
  work_.notify_all();
}

bool PictureDecoder::isWanted(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.count(key) > 0;
}

uint64_t PictureDecoder::decoded() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return decoded_;
}

void PictureDecoder::run() {
  // Below the engine thread: on a busy core the frames come first.
#ifdef SYS_gettid
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string key = queue_.front();
    queue_.pop_front();
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.state != Entry::State::Queued) continue;
    it->second.state = Entry::State::Decoding;
    const std::string path = it->second.path;
    const uint64_t generation = it->second.generation;
    lock.unlock();
    std::string error;
    ImagePtr image = loadPngFile(path, &error);
    if (!image && error.empty()) error = "unreadable";
    lock.lock();
    ++decoded_;
    it = entries_.find(key);
    if (it != entries_.end() && it->second.state == Entry::State::Decoding) {
      if (it->second.generation != generation) {
        // Rewritten while it was read: read it again.
        it->second.state = Entry::State::Queued;
        queue_.push_front(key);
      } else {
        it->second.state = Entry::State::Done;
        it->second.image = std::move(image);
        it->second.error = std::move(error);
      }
    }
    // One no longer wanted was kept apart under a marked key while it was read.
    entries_.erase("\x01" + key);
    done_.notify_all();
  }
}

}  // namespace zr
