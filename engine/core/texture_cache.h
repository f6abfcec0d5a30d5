#pragma once
// The texture cache: each picture file is read once (PNG, premultiplied RGBA8) and the
// same texture is handed out afterwards, until removeAllTextures().
//
// File names are looked up in the asset folder, then in the writable folder (pictures
// the game saved); absolute paths are read as they are. A missing or unreadable file
// never stops the game: it gets a small visible placeholder (a magenta and white
// checkerboard of 16 x 16) and one log line naming the file and why, once per file for
// the life of the cache. Tests can install a handler that turns this into a failure.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/texture.h"

namespace zr {

class TextureCache {
 public:
  using MissingPictureHandler =
      std::function<void(const std::string& file, const std::string& why)>;

  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture file; never null.
  Texture2D* addImage(const std::string& file);
  // The cached texture of a file, or null if it is not loaded.
  Texture2D* getTextureForKey(const std::string& file) const;
  // Forgets every texture so that later loads read the files again (textures still used
  // by sprites stay alive with them).
  void removeAllTextures();
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& file);
  std::size_t size() const { return textures_.size(); }

  // The path a file name is read from ("" when it exists nowhere).
  std::string fullPathFor(const std::string& file) const;

  // Called whenever a missing or unreadable picture is looked for (its placeholder is
  // cached like a picture, so once per file until removeAllTextures); the log line is
  // written once per file for the life of the cache.
  void setMissingPictureHandler(MissingPictureHandler handler) { onMissing_ = std::move(handler); }

 private:
  Texture2D* placeholderFor(const std::string& file, const std::string& why);

  std::map<std::string, Texture2D*> textures_;  // retained
  std::set<std::string> reported_;
  MissingPictureHandler onMissing_;
};

}  // namespace zr
