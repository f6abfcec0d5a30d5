#pragma once
// The game's test base: the engine fixture plus the game's own process-wide state (the
// game-state globals, the analytics settings, the scene builders), fresh for each test.
#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/transition.h"
#include "engine/testing/engine_test.h"
#include "shell/analytics_settings.h"
#include "shell/game_state.h"

// A missing picture fails the test (the generated assets cover every screen).
inline constexpr bool kStrictPictures = true;

class GameTest : public zr::EngineTest {
 protected:
  explicit GameTest(bool strictPictures = kStrictPictures)
      : zr::EngineTest(zr::HarnessOptions{}, strictPictures) {}

  void SetUp() override {
    restoreInitialGameState();
    setAnalyticsSettings({});
    zr::EngineTest::SetUp();
    registerGameScenes();
    myScreenSize = zr::Size{768, 1024};
  }
  void TearDown() override {
    zr::EngineTest::TearDown();
    restoreInitialGameState();
  }

  // The scene that shows now: the incoming one while a transition runs.
  zr::Scene* shownScene() {
    zr::Scene* scene = engine().runningScene();
    if (scene && scene->isTransition())
      return static_cast<zr::TransitionScene*>(scene)->getInScene();
    return scene;
  }
  bool inTransition() {
    zr::Scene* scene = engine().runningScene();
    return scene && scene->isTransition();
  }
  // The screen layer of the shown scene, if it is of class T.
  template <class T>
  T* screen() {
    zr::Scene* scene = shownScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
  }
  template <class T>
  T* start() {
    engine().runScene(T::scene());
    engine().advanceFrames(1);
    return screen<T>();
  }
  // Taps the centre of a node wherever it is on screen.
  void tapNode(const zr::Node* node) { engine().tap(node); }
};
