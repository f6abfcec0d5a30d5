#include "app/app.h"

#include "app/scene_pictures.h"
#include "dressup/dressup_view.h"
#include "hair/hair_salon.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/activity_chooser.h"
#include "menus/title_screen.h"
#include "photo/camera_view.h"
#include "shell/lifecycle.h"
#include "shell/scene_registry.h"
#include "spa/spa_view.h"

void registerGameScenes() {
  registerScenePictures();
  registerSceneBuilder(SceneId::MainScreen, &MainScreen::scene);
  registerSceneBuilder(SceneId::LevelScreen, &LevelScreen::scene);
  registerSceneBuilder(SceneId::SpaView, &SpaView::scene);
  registerSceneBuilder(SceneId::HairSalon, &HairSalon::scene);
  registerSceneBuilder(SceneId::Phase2_MakeUpView, &Phase2_MakeUpView::scene);
  registerSceneBuilder(SceneId::Dressup_View, &Dressup_View::scene);
  registerSceneBuilder(SceneId::Camera_View, &Camera_View::scene);
}

bool applicationDidFinishLaunching() {
  // Comes before launchGame() so the builders are already registered when the first scene is
  // opened.
  registerGameScenes();
  return launchGame();
}

void applicationDidEnterBackground() {
  enterBackground();
}

void applicationWillEnterForeground() {
  enterForeground();
}
