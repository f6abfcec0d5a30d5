// After the build, every file of the manifest is in the asset folder and is what its
// kind says: a PNG with alpha, an MP3 the sound backend decodes, a particle file the
// particle loader reads.
#include <gtest/gtest.h>

#include <set>

#include "asset_files.h"
#include "engine/base/file.h"
#include "engine/base/png.h"
#include "engine/particles/particle_config.h"
#if ZARIMO_HAVE_SOUND_CHECK
#include "engine/sdl/sound_check.h"
#endif

namespace zrtest {
namespace {

std::vector<std::string> filesOfKind(const std::set<std::string>& kinds) {
  std::vector<std::string> out;
  for (auto& [file, e] : manifest())
    if (kinds.count(e.kind)) out.push_back(file);
  return out;
}

TEST(AssetManifest, ListsEveryKindWithItsMaker) {
  const std::set<std::string> kinds = {"picture", "voice", "effect", "music", "particle"};
  std::map<std::string, int> count;
  for (auto& [file, e] : manifest()) {
    EXPECT_TRUE(kinds.count(e.kind)) << file << " has kind " << e.kind;
    EXPECT_FALSE(e.maker.empty()) << file << " names no maker";
    ++count[e.kind];
  }
  for (auto& k : kinds) EXPECT_GT(count[k], 0) << "no " << k << " in the manifest";
}

TEST(AssetManifest, EveryEntryExistsAndIsNotEmpty) {
  ASSERT_FALSE(manifest().empty());
  for (auto& [file, e] : manifest()) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(zr::readFile(assetPath(file), bytes, &error)) << file << ": " << error;
    EXPECT_FALSE(bytes.empty()) << file << " is empty";
  }
}

// Colour type 6 in the header: RGBA. The game draws every picture over others.
bool pngHasAlpha(const std::vector<uint8_t>& bytes) {
  return bytes.size() > 25 && bytes[25] == 6;
}

TEST(AssetManifest, EveryPictureDecodesWithAlpha) {
  const auto files = filesOfKind({"picture"});
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(zr::readFile(assetPath(file), bytes, nullptr)) << file;
    EXPECT_TRUE(pngHasAlpha(bytes)) << file << " has no alpha channel";
    std::string error;
    zr::ImagePtr img = zr::decodePng(bytes.data(), bytes.size(), &error);
    ASSERT_TRUE(img) << file << ": " << error;
    // A picture that is transparent all over would be a recipe that drew nothing.
    bool seen = false;
    for (uint32_t p : img->pixels) seen |= zr::alphaOf(p) > 0;
    EXPECT_TRUE(seen) << file << " is blank";
  }
}

TEST(AssetManifest, EverySoundIsWholeMp3Frames) {
  const auto files = filesOfKind({"voice", "effect", "music"});
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(zr::readFile(assetPath(file), bytes, nullptr)) << file;
    Mp3Walk w = walkMp3(bytes);
    EXPECT_TRUE(w.ok) << "\"" << file << "\": " << w.why;
    // The shortest sound of the game is a click of a tenth of a second.
    EXPECT_GT(w.seconds, 0.08) << "\"" << file << "\" is too short to hear";
  }
}

#if ZARIMO_HAVE_SOUND_CHECK
TEST(AssetManifest, EverySoundDecodesInTheSoundBackend) {
  for (auto& file : filesOfKind({"voice", "effect", "music"})) {
    std::string why;
    EXPECT_TRUE(zr::canDecodeSound(assetPath(file), &why)) << "\"" << file << "\": " << why;
  }
}
#endif

TEST(AssetManifest, EveryParticleFileLoadsWithItsPicture) {
  const auto files = filesOfKind({"particle"});
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    zr::ParticleConfig config;
    ASSERT_TRUE(zr::loadParticleConfig(assetPath(file), config)) << file;
    EXPECT_GT(config.maxParticles, 0) << file;
    EXPECT_GT(config.emissionRate, 0) << file;
    EXPECT_GT(config.lifespan.base, 0) << file;
    auto tex = manifest().find(config.textureFileName);
    ASSERT_NE(tex, manifest().end())
        << file << ": texture " << config.textureFileName << " is not in the manifest";
    EXPECT_EQ(tex->second.kind, "picture") << file;
  }
}

}  // namespace
}  // namespace zrtest
