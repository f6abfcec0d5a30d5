#include "shell/lifecycle.h"

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/services/platform.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/host_bridge.h"
#include "shell/scene_registry.h"
#include "shell/sound_switches.h"

bool launchGame() {
  auto* director = zr::Director::getInstance();
  myScreenSize = zr::Size{768, 1024};
  director->setDesignResolutionSize(768, 1024);
  gameAudio().setBackgroundMusicVolume(1.0f);
  // Beyond the fresh-process state: the switches the child left last time.
  restoreSoundSwitches();
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);
  // Saves cut short when the app was killed leave their temporary files behind.
  const std::string& data = zr::platform().writableDir;
  if (!data.empty())
    if (int n = zr::removeLeftoverTemporaries(data))
      zr::log("data: removed %d unfinished files of saves that were cut short", n);

  zr::Scene* title = buildScene(SceneId::MainScreen);
  if (!title) {
    // An empty screen keeps the app alive; the log says why the title is missing.
    zr::logError("launch: the title screen could not be built; showing an empty scene");
    title = zr::Scene::create();
  }
  director->runWithScene(title);
  prefetchAround(SceneId::MainScreen);

  demoClass::initializeAdmobBanner();
  loadVantuPromotion();
  return true;
}

void enterBackground() {
  zr::Director::getInstance()->stopAnimation();
  auto& audio = gameAudio();
  audio.pauseBackgroundMusic();
  audio.setBackgroundMusicVolume(0);
  audio.setEffectsVolume(0);
}

void enterForeground() {
  zr::Director::getInstance()->startAnimation();
  auto& audio = gameAudio();
  audio.resumeBackgroundMusic();
  if (musicBG == 1) audio.setBackgroundMusicVolume(1.0f);
  if (musicVocal == 1) audio.setEffectsVolume(1.0f);
}
