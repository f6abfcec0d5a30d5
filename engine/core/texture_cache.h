#pragma once
// The texture cache: each picture file is read once (PNG, premultiplied RGBA8) and the
// same texture is handed out afterwards, until removeAllTextures().
//
// File names are looked up in the asset folder, then in the writable folder (pictures
// the game saved); absolute paths are read as they are. A missing or unreadable file
// never stops the game: it gets a small visible placeholder (a magenta and white
// checkerboard of 16 x 16) and one log line naming the file and why, once per file for
// the life of the cache. Tests can install a handler that turns this into a failure.
//
// Decoding ahead: prefetch() names the pictures the game will want soon (the next
// scene's); a worker thread decodes them, and addImage() takes the decoded picture
// instead of reading the file in the frame. Once prefetching has started, a picture that
// no prefetch named and that is read after the first frame is logged ("texture: ...
// decoded on the engine thread: no scene lists it"). A file written into (a save) drops
// only the textures read from that file (see fileWritten).
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/texture.h"

namespace zr {

class PictureDecoder;

class TextureCache {
 public:
  using MissingPictureHandler =
      std::function<void(const std::string& file, const std::string& why)>;

  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture file; never null.
  Texture2D* addImage(const std::string& file);
  // The cached texture of a file, or null if it is not loaded.
  Texture2D* getTextureForKey(const std::string& file) const;
  // Forgets every texture, and every picture decoded ahead, so that later loads read the
  // files again (textures still used by sprites stay alive with them).
  void removeAllTextures();
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& file);
  std::size_t size() const { return textures_.size(); }

  // These pictures will be wanted soon, first to last: those not in the cache are
  // decoded on the worker; earlier prefetched pictures not named again are dropped.
  void prefetch(const std::vector<std::string>& files);
  // The file at `path` (a full path) was written: the textures read from it are dropped,
  // and a placeholder for a name that now finds it, so that the next load reads the new
  // picture; a prefetched copy is decoded again. Every other texture stays.
  void fileWritten(const std::string& path);
  // Pictures decoded on the worker so far (tests).
  uint64_t decodedAhead() const;

  // The path a file name is read from ("" when it exists nowhere).
  std::string fullPathFor(const std::string& file) const;

  // Called whenever a missing or unreadable picture is looked for (its placeholder is
  // cached like a picture, so once per file until removeAllTextures); the log line is
  // written once per file for the life of the cache.
  void setMissingPictureHandler(MissingPictureHandler handler) { onMissing_ = std::move(handler); }

 private:
  Texture2D* placeholderFor(const std::string& file, const std::string& why);

  std::map<std::string, Texture2D*> textures_;  // retained
  std::map<std::string, std::string> paths_;    // where each texture was read from
  std::unique_ptr<PictureDecoder> decoder_;     // from the first prefetch on
  std::set<std::string> listed_;                // every file a prefetch named
  std::set<std::string> reported_;
  MissingPictureHandler onMissing_;
};

}  // namespace zr
