#pragma once
// Decoded sound effects, by file, for the SDL2_mixer backend. A file is decoded once;
// one that cannot be decoded is remembered as bad and logged only the first time. The
// decoded PCM of a hundred voice lines would run to tens of MiB, so the cache keeps a
// byte budget and frees the least recently used chunks that no channel is playing.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct Mix_Chunk;

namespace zr {

class SdlChunkCache {
 public:
  explicit SdlChunkCache(size_t budgetBytes = 48u << 20) : budget_(budgetBytes) {}
  ~SdlChunkCache();
  SdlChunkCache(const SdlChunkCache&) = delete;
  SdlChunkCache& operator=(const SdlChunkCache&) = delete;

  // Null when the file cannot be decoded. `path` is where the file is read from.
  Mix_Chunk* get(const std::string& file, const std::string& path);
  size_t bytes() const { return bytes_; }
  void clear();

 private:
  struct Entry {
    Mix_Chunk* chunk;
    std::list<std::string>::iterator lru;
  };
  void trim();

  size_t budget_;
  size_t bytes_ = 0;
  std::unordered_map<std::string, Entry> chunks_;  // only files that decoded
  std::unordered_set<std::string> bad_;
  std::list<std::string> lru_;  // most recent first
};

}  // namespace zr
