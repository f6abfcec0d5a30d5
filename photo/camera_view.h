#pragma once
// The photo shoot: the finished girl before a monument by a lake under moving clouds and
// flying birds. She is put together again from the game state and the make-up's saved
// pictures; the player can drag her about and her eyes follow the finger. The camera
// button flashes, takes the scene without the controls, frames it, writes it to
// "Image_Save.png" and hands it to the gallery; the close button puts the photo away and
// the camera is ready again a second later.
//
// Files: camera_view.cpp (set-up, the girl, dragging, eyes), photo_scenery.cpp (sky,
// monument, water, reflection, birds, clouds), photo_capture.cpp (camera, flash,
// capture, frame, close, re-arm).
#include <array>
#include <memory>

#include "girl/dressed_figure.h"
#include "girl/small_face.h"
#include "menus/activity_scene.h"
#include "menus/tool_table.h"
#include "photo/photo_scenery.h"

namespace zr {
class Layer;
class Menu;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace zr

// The photo shoot's tools: the camera and close buttons are taps; any other touch takes
// the girl, who follows the finger until it lifts.
enum class PhotoTool { None, Camera, Close, Girl };

class Camera_View : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Camera_View)
  static zr::Scene* scene();
  bool init() override;

  // Second stage of a photo, 1.5 s after the camera tap: frames the snapshot, writes the
  // framed picture and hands it to the gallery.
  void photoCapture();
  // The camera is ready again (1.0 s after the close tap).
  void cameraEnable();
  // One of two lines for a photo.
  void funAppreciation();

  // The camera button must not appear in a shared picture.
  void setHiddenForShare(bool hidden) override;

  // --- For inspection --------------------------------------------------------------------
  zr::Layer* character() const { return character_; }
  const SmallFace& face() const { return face_; }
  const DressedFigure& figure() const { return figure_; }
  zr::Sprite* hair() const { return hair_; }
  zr::Sprite* cameraButton() const { return camera_; }
  zr::Sprite* closeButton() const { return close_; }
  zr::Sprite* framedPhoto() const { return framed_; }
  zr::Menu* touchBlocker() const { return blocker_; }
  bool photoShown() const { return photoShown_; }
  bool captureRunning() const { return captureRunning_; }
  const PhotoScenery& scenery() const { return scenery_; }

  static constexpr const char* kStartVoice = "TIME TO FOR THE PHOTO SHOOT .mp3";
  static constexpr zr::Vec2 kCameraAt{712, 969};
  static constexpr zr::Vec2 kCloseAt{714, 970};
  static constexpr zr::Vec2 kFrameAt{377, 510};
  static constexpr zr::Vec2 kPhotoShift{-13, -28};
  static constexpr float kSnapshotScale = 0.88f;

  // --- The tool table's rules and steps ----------------------------------------------------
  using Row = ToolRow<Camera_View, PhotoTool>;
  static bool cameraRule(const Camera_View& v, const Row& row, zr::Vec2 p);
  static void cameraPick(Camera_View& v, const Row& row, zr::Vec2 p);
  static bool closeRule(const Camera_View& v, const Row& row, zr::Vec2 p);
  static void closePick(Camera_View& v, const Row& row, zr::Vec2 p);
  static bool anywhere(const Camera_View& v, const Row& row, zr::Vec2 p);
  static void dragGirl(Camera_View& v, const Row& row, zr::Vec2 p);
  static bool eyesFollow(Camera_View& v, zr::Vec2 p);
  static void eyesHome(Camera_View& v, zr::Vec2 p);

 private:
  void buildControls();
  void buildGirl();
  void createTools();
  // photo_capture.cpp
  bool cameraReady(zr::Vec2 p) const;
  void takePhoto();
  bool closeReady(zr::Vec2 p) const;
  void closePhoto();
  void takeSnapshot();
  // A photo that could not be written: it spins away unkept and the camera re-arms.
  void photoNotKept();
  // Draws the scene as the player sees it, without the controls, the panel and the flash.
  zr::RenderTexture* drawScene();

  PhotoScenery scenery_;
  DressedFigure figure_;
  SmallFace face_;
  zr::Layer* character_ = nullptr;
  zr::Sprite* hair_ = nullptr;
  zr::Sprite* camera_ = nullptr;
  zr::Sprite* frame_ = nullptr;
  zr::Sprite* close_ = nullptr;
  zr::Sprite* flash_ = nullptr;
  zr::Sprite* popup_ = nullptr;
  zr::Sprite* snapshot_ = nullptr;
  zr::Sprite* framed_ = nullptr;
  zr::Menu* blocker_ = nullptr;
  bool photoShown_ = false;
  bool captureRunning_ = false;
  std::unique_ptr<ToolHand<Camera_View, PhotoTool>> hand_;
};
