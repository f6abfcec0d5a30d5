/*
 * Keeps one builder function per screen in a table indexed by SceneId and makes scenes through it.
 * registerSceneBuilder fills a slot, buildScene calls what it finds there, and switchToScene hands
 * the result to the director inside a round fade.
 */
#include "shell/scene_registry.h"

#include <array>

#include "engine/base/log.h"
#include "engine/core/director.h"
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

std::optional<SceneId> activitySceneFor(int level) {
  static constexpr SceneId kActivities[] = {SceneId::SpaView, SceneId::HairSalon,
                                            SceneId::Phase2_MakeUpView, SceneId::Dressup_View,
                                            SceneId::Camera_View};
  // Checked before indexing: level 1 reads entry 0 and level 5 entry 4.
  if (level < 1 || level > 5) return std::nullopt;
  return kActivities[level - 1];
}

const char* sceneName(SceneId id) {
  static constexpr const char* kNames[kSceneCount] = {
      "MainScreen",        "LevelScreen",  "SpaView",    "HairSalon",
      "Phase2_MakeUpView", "Dressup_View", "Camera_View"};
  return kNames[slot(id)];
}

bool switchToScene(SceneId id, float seconds) {
  zr::Scene* scene = buildScene(id);
  if (!scene) return false;
  zr::Director::getInstance()->replaceScene(RoundFadeTransition::create(seconds, scene));
  return true;
}
