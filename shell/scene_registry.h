#pragma once
// Scene builders by screen. The menus and the settings panel must open activities whose
// libraries are linked after theirs, so they ask this registry instead of naming the
// activity classes; the application entry point (app/) registers every builder before
// the first scene runs.
#include <optional>
#include <string>
#include <vector>

#include "shell/activity.h"

namespace zr {
class Scene;
}

enum class SceneId {
  MainScreen,
  LevelScreen,
  SpaView,
  HairSalon,
  Phase2_MakeUpView,
  Dressup_View,
  Camera_View
};

using SceneBuilder = zr::Scene* (*)();

void registerSceneBuilder(SceneId id, SceneBuilder builder);
// A new scene of that screen, or null (logged) when none is registered or it failed.
zr::Scene* buildScene(SceneId id);
// Every screen that has a builder, in the order of SceneId.
std::vector<SceneId> registeredScenes();
// The scene of an activity.
SceneId activitySceneFor(Activity activity);
// The screen's name for logs ("SpaView").
const char* sceneName(SceneId id);

// The pictures a screen reads during its life (file names), so that they can be decoded
// ahead; the application registers them with the builders.
void registerScenePictures(SceneId id, std::vector<std::string> pictures);
const std::vector<std::string>& scenePictures(SceneId id);
// The screens that can follow `id`, the likeliest first.
const std::vector<SceneId>& scenesAfter(SceneId id);
// Asks the texture cache to decode on its worker the pictures of `id` not loaded yet and
// those of the screens that can follow it (what it decoded for other screens goes).
void prefetchAround(SceneId id);

// Replaces the running scene with a new scene of `id` in a round fade of `seconds`, and
// prefetches around it. Returns false (and changes nothing) when the scene cannot be
// built.
bool switchToScene(SceneId id, float seconds);
