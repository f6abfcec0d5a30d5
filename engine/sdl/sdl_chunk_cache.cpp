#include "engine/sdl/sdl_chunk_cache.h"

#include <SDL_mixer.h>

#include <iterator>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/services/platform.h"

namespace zr {
namespace {

bool chunkIsPlaying(Mix_Chunk* chunk) {
  int channels = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < channels; ++ch) {
    // A paused channel counts as playing too, so its chunk survives until it resumes.
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
  }
  return false;
}

}  // namespace

SdlChunkCache::~SdlChunkCache() {
  clear();
}

// Leaves bad_ alone, so files that failed before stay refused.
void SdlChunkCache::clear() {
  for (auto& [file, e] : chunks_) Mix_FreeChunk(e.chunk);
  chunks_.clear();
  lru_.clear();
  bytes_ = 0;
}

// The cache keeps ownership: a later get() may free the returned chunk once no channel plays it.
Mix_Chunk* SdlChunkCache::get(const std::string& file, const std::string& path) {
  if (bad_.count(file)) return nullptr;
  auto it = chunks_.find(file);
  if (it != chunks_.end()) {
    // Splicing moves the node itself, so the iterator stored in the entry stays valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.chunk;
  }
  // Read through the engine's file reader (regular files only, never blocking), then
  // decoded from memory.
  std::vector<uint8_t> bytes;
  std::string why;
  Mix_Chunk* chunk = nullptr;
  if (readFile(path, bytes, &why)) {
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    why = chunk ? "no audio in it" : Mix_GetError();
  }
  if (!chunk || chunk->alen == 0) {
    if (!platform().assetsReported)
      logWarning("sound: cannot decode %s (%s); it plays nothing", path.c_str(), why.c_str());
    if (chunk) Mix_FreeChunk(chunk);
    bad_.insert(file);
    return nullptr;
  }
  lru_.push_front(file);
  chunks_[file] = {chunk, lru_.begin()};
  bytes_ += chunk->alen;
  trim();
  return chunk;
}

// With a budget of 10 and sizes 6 (newest), 5 and 4 (oldest), the total falls from 15 to 11 to 6.
// Chunks still playing are skipped, so the total can stay over budget.
void SdlChunkCache::trim() {
  // Oldest first; the chunk just loaded is at the front and never freed here.
  for (auto it = std::prev(lru_.end()); bytes_ > budget_ && it != lru_.begin();) {
    auto prev = std::prev(it);
    auto entry = chunks_.find(*it);
    if (!chunkIsPlaying(entry->second.chunk)) {
      bytes_ -= entry->second.chunk->alen;
      Mix_FreeChunk(entry->second.chunk);
      chunks_.erase(entry);
      lru_.erase(it);
    }
    it = prev;
  }
}

}  // namespace zr
