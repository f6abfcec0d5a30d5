#include "shell/scene_registry.h"

#include <array>

#include "engine/base/assert.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/texture_cache.h"
#include "shell/round_fade_transition.h"

namespace {

// Must equal the number of SceneId values; a new screen also needs its name in sceneName at the
// same position.
constexpr int kSceneCount = 7;

// The table is made on the first call, so it exists however early a builder is registered, and its
// slots start null.
std::array<SceneBuilder, kSceneCount>& builders() {
  static std::array<SceneBuilder, kSceneCount> table{};
  return table;
}

std::array<std::vector<std::string>, kSceneCount>& pictureLists() {
  static std::array<std::vector<std::string>, kSceneCount> table;
  return table;
}

int slot(SceneId id) {
  return static_cast<int>(id);
}

}  // namespace

void registerSceneBuilder(SceneId id, SceneBuilder builder) {
  builders()[slot(id)] = builder;
}

zr::Scene* buildScene(SceneId id) {
  SceneBuilder builder = builders()[slot(id)];
  if (!builder) {
    zr::logError("no scene builder registered for %s", sceneName(id));
    return nullptr;
  }
  zr::Scene* scene = builder();
  if (!scene) zr::logError("building the %s scene failed", sceneName(id));
  return scene;
}

std::vector<SceneId> registeredScenes() {
  std::vector<SceneId> out;
  for (int i = 0; i < kSceneCount; ++i)
    if (builders()[i]) out.push_back(static_cast<SceneId>(i));
  return out;
}

SceneId activitySceneFor(Activity activity) {
  static constexpr SceneId kActivities[kActivityCount] = {
      SceneId::SpaView, SceneId::HairSalon, SceneId::Phase2_MakeUpView, SceneId::Dressup_View,
      SceneId::Camera_View};
  const int n = activityNumber(activity);
  ZR_ASSERT(n >= 1 && n <= kActivityCount, "an activity outside the five");
  return kActivities[n - 1];
}

const char* sceneName(SceneId id) {
  static constexpr const char* kNames[kSceneCount] = {
      "MainScreen",        "LevelScreen",  "SpaView",    "HairSalon",
      "Phase2_MakeUpView", "Dressup_View", "Camera_View"};
  return kNames[slot(id)];
}

void registerScenePictures(SceneId id, std::vector<std::string> pictures) {
  pictureLists()[slot(id)] = std::move(pictures);
}

const std::vector<std::string>& scenePictures(SceneId id) {
  return pictureLists()[slot(id)];
}

const std::vector<SceneId>& scenesAfter(SceneId id) {
  using S = SceneId;
  // The next and the previous activity (the settings panel's arrows), the chooser (its
  // home button), the title from the chooser; the likeliest first.
  static const std::array<std::vector<SceneId>, kSceneCount> kAfter = {{
      {S::LevelScreen},  // title
      {S::SpaView, S::HairSalon, S::Phase2_MakeUpView, S::Dressup_View, S::Camera_View,
       S::MainScreen},                                         // chooser
      {S::HairSalon, S::LevelScreen},                          // spa
      {S::Phase2_MakeUpView, S::SpaView, S::LevelScreen},      // salon
      {S::Dressup_View, S::HairSalon, S::LevelScreen},         // make-up
      {S::Camera_View, S::Phase2_MakeUpView, S::LevelScreen},  // dress-up
      {S::LevelScreen, S::Dressup_View, S::SpaView},           // photo
  }};
  return kAfter[slot(id)];
}

void prefetchAround(SceneId id) {
  zr::Director* director = zr::Director::current();
  zr::TextureCache* cache = director ? director->getTextureCache() : nullptr;
  if (!cache) return;
  std::vector<std::string> files = scenePictures(id);
  for (SceneId next : scenesAfter(id)) {
    const auto& more = scenePictures(next);
    files.insert(files.end(), more.begin(), more.end());
  }
  if (!files.empty()) cache->prefetch(files);
}

bool switchToScene(SceneId id, float seconds) {
  zr::Scene* scene = buildScene(id);
  if (!scene) return false;
  // While the fade runs and the new screen plays, the pictures of the screens that can
  // come next are decoded on the worker.
  prefetchAround(id);
  zr::Director::getInstance()->replaceScene(RoundFadeTransition::create(seconds, scene));
  return true;
}
