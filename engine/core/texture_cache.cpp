#include "engine/core/texture_cache.h"

#include <sys/stat.h>

#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/core/director.h"
#include "engine/core/picture_decoder.h"
#include "engine/services/platform.h"

namespace zr {
namespace {

bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

ImagePtr makePlaceholderImage() {
  constexpr int kSize = 16, kCell = 4;
  auto img = std::make_shared<Image>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Cells are 4 pixels wide: (5, 0) gives 1 + 0, odd, so white, while (5, 4) gives 1 + 1,
      // even, so magenta.
      bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
      img->at(x, y) = magenta ? packArgb(255, 255, 0, 255) : packArgb(255, 255, 255, 255);
    }
  }
  return img;
}

}  // namespace

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
  removeAllTextures();
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
  std::vector<PictureDecoder::File> wanted;
  wanted.reserve(files.size());
  for (const std::string& file : files) {
    listed_.insert(file);
    if (textures_.count(file)) continue;
    std::string path = fullPathFor(file);
    if (!path.empty()) wanted.push_back({file, std::move(path)});
  }
  if (!decoder_) decoder_ = std::make_unique<PictureDecoder>();
  decoder_->want(wanted);
}

void TextureCache::fileWritten(const std::string& path) {
  std::vector<std::string> stale;
  for (const auto& [name, texture] : textures_) {
    auto it = paths_.find(name);
    if (it != paths_.end() ? it->second == path
                           : texture->isPlaceholder() && fullPathFor(name) == path)
      stale.push_back(name);
  }
  for (const std::string& name : stale) removeTextureForKey(name);
  if (decoder_) decoder_->fileChanged(path);
}

uint64_t TextureCache::decodedAhead() const {
  return decoder_ ? decoder_->decoded() : 0;
}

std::string TextureCache::fullPathFor(const std::string& file) const {
  if (file.empty()) return "";
  if (file.front() == '/') return isFile(file) ? file : "";
  const Platform& p = platform();
  if (!p.assetDir.empty() && isFile(p.assetPath(file))) return p.assetPath(file);
  if (!p.writableDir.empty() && isFile(p.writablePath(file))) return p.writablePath(file);
  return "";
}

Texture2D* TextureCache::addImage(const std::string& file) {
  if (Texture2D* cached = getTextureForKey(file)) return cached;
  std::string path = fullPathFor(file);
  if (path.empty()) return placeholderFor(file, "file not found");
  std::string error;
  ImagePtr image;
  if (!decoder_ || !decoder_->take(file, path, &image, &error)) {
    const Director* d = Director::current();
    if (decoder_ && d && d->getFrameIndex() > 1 && !listed_.count(file))
      log("texture: \"%s\" decoded on the engine thread: no scene lists it", file.c_str());
    image = loadPngFile(path, &error);
  }
  if (!image) return placeholderFor(file, error.empty() ? "unreadable" : error);
  Texture2D* texture = new Texture2D(std::move(image), file);
  textures_[file] = texture;  // the cache keeps the creation reference
  paths_[file] = path;
  return texture;
}

Texture2D* TextureCache::placeholderFor(const std::string& file, const std::string& why) {
  static const ImagePtr placeholder = makePlaceholderImage();
  // insert() runs first, so the name is recorded even when assetsReported silences the line.
  if (reported_.insert(file).second && !platform().assetsReported) {
    logWarning("texture: cannot load picture \"%s\": %s; showing a placeholder", file.c_str(),
               why.c_str());
  }
  // The handler runs before the placeholder is stored, so if it throws, the next request for this
  // file searches again.
  if (onMissing_) onMissing_(file, why);
  // Cached like a real picture, so the file is not searched for again every frame; the
  // placeholder's pixels are shared and never drawn into.
  Texture2D* texture = new Texture2D(placeholder, file);
  texture->placeholder_ = true;
  textures_[file] = texture;
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
  auto it = textures_.find(file);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
  std::map<std::string, Texture2D*> now;
  now.swap(textures_);
  paths_.clear();
  // What was decoded ahead goes too (the worker finishes the picture it is reading).
  decoder_.reset();
  for (auto& [name, texture] : now) texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second == texture) {
      paths_.erase(it->first);
      it->second->release();
      textures_.erase(it);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& file) {
  if (Texture2D* t = getTextureForKey(file)) removeTexture(t);
}

}  // namespace zr
