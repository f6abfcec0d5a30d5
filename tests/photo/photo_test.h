#pragma once
// The photo shoot's test fixture: the real game headless, every picture required.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/png.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "photo/camera_view.h"
#include "shell/game_state.h"
#include "tests/shell/game_test.h"

class PhotoTest : public GameTest {
 protected:
  // Opens the photo shoot and waits until its touches are on (2.1 s).
  Camera_View* open() {
    view_ = start<Camera_View>();
    engine().advance(2.2);
    return view_;
  }
  Camera_View* view() const { return view_; }

  void tapCamera() { engine().tap(Camera_View::kCameraAt); }
  void tapClose() { engine().tap(Camera_View::kCloseAt); }
  // A photo from the camera tap until it is framed (1.5 s), then closed and ready again.
  void takePhoto() {
    tapCamera();
    engine().advance(1.6);
  }
  void closePhoto() {
    tapClose();
    engine().advance(1.1);
  }
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  int galleryCalls() { return engine().host().count("saveImageToGallery"); }
  zr::ImagePtr savedPhoto() {
    std::string error;
    zr::ImagePtr image = zr::loadPngFile(engine().writablePath("Image_Save.png"), &error);
    EXPECT_TRUE(image) << error;
    return image;
  }
  // Where a scene point shows in the framed photo (pixel column and row from the top):
  // the snapshot at 0.88 of the screen, its centre at (371, 484) of the 728 x 964 frame.
  static std::pair<int, int> inPhoto(zr::Vec2 scenePoint) {
    const float x = 371 + 0.88f * (scenePoint.x - 384);
    const float y = 484 + 0.88f * (scenePoint.y - 512);
    return {static_cast<int>(x), static_cast<int>(964 - y)};
  }
  void screenshot(const std::string& name) {
    const char* dir = std::getenv("ZARIMO_DRESSUP_SHOTS");
    if (dir && *dir) engine().saveFrame(std::string(dir) + "/" + name + ".png");
  }

 private:
  Camera_View* view_ = nullptr;
};
