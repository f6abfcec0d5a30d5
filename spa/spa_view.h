#pragma once
// The face spa: a close-up of the girl's face, cleaned and treated in nine stations with
// tools from a nine-page strip at the bottom.
//
// This class is the scene; its work is spread over the files of this folder, one job
// each: spa_view.cpp (set-up, blink, compliments, the final check, touch dispatch),
// spa_face.cpp (the face layer), spa_dirt.cpp (foam, masks, drops, dirt, pimples),
// spa_canvas.cpp (the mask canvas, its snapshot and the eraser's stamps), spa_hand.cpp
// (the tools that follow the finger), spa_strip.cpp (the strip, paging and the start
// hint), spa_tools.cpp (picking a tool), spa_rub.cpp (what each tool does while it
// moves), spa_wash.cpp (the shower, its washes, the water drops and the towel),
// spa_stations.cpp (lifting the finger, the timed completions, stations and
// celebrations) and spa_sounds.cpp (the rubbing-sound guard and the compliment table).
//
// The spa follows one finger at a time.
#include "menus/activity_scene.h"
#include "spa/spa_nodes.h"
#include "spa/spa_state.h"

namespace zr {
class MenuItem;
class Node;
class Scene;
}  // namespace zr

class SpaView : public ActivityScene {
 public:
  ZR_CREATE_FUNC(SpaView)
  static zr::Scene* scene();
  bool init() override;

  // --- Scheduled and called by name ---------------------------------------------------
  // One blink now, the next in 5 s (the timer is an action on this layer).
  void setEyeBlink();
  // Eyes shut, no timer.
  void stopEyeBlink();
  // A random compliment, cutting off the previous one.
  void randomAppreciation();
  // The hint hand from the soap to the face, for as long as it runs.
  void startingIndication();
  void setBottomPanel();
  void setAllDirt();
  void setMovableTools();
  // Snapshot of the face into the mask canvas, only when one is due.
  void setRenderTexture();
  // Clears the canvas and the check points; the next mask takes a new snapshot.
  void clearRenderTexture();
  // Ends the rubbing sound.
  void setIsSFX();
  // The two strip arrows.
  void onClickNextPrevious(zr::MenuItem* item);
  // One wash step of the shower.
  void setShower();
  void setDropAnimation();
  void disableDropsAndTowel();
  void setEyeBrowRemoverAnimation();
  // Both eye patches on.
  void resetEyeDirt();
  void steamComplete();
  void noseComplete();

  void update(float dt) override;
  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;
  void onTouchesCancelled(const zr::TouchList& touches) override;

  // The hint hand must not appear in a shared picture.
  void setHiddenForShare(bool hidden) override;

  // --- For inspection --------------------------------------------------------------------
  const SpaState& state() const { return st_; }
  const SpaFaceNodes& faceNodes() const { return face_; }
  const SpaHandNodes& handNodes() const { return hand_; }
  const SpaStripNodes& stripNodes() const { return strip_; }
  // Stamps drawn into the canvas since the scene was made.
  long stampCount() const { return stamps_; }

  static constexpr const char* kStartVoice = "WISH TO LOOK GORGEOUS AND BEAUTIFUL.mp3";
  static constexpr const char* kGlowVoice = "MY FACE IS GLOWING NOW .mp3";

 private:
  enum class Rub { Soap, Towel, Mask1, Mask2, Mask3, Tweezers, Steamer, Powder };

  // spa_face.cpp
  void setFace();
  zr::Sprite* addFacePicture(const char* file, int z, zr::Vec2 at);
  zr::Sprite* addFacePicture(const spa::FacePicture& picture);
  // spa_hand.cpp
  zr::Sprite* addHandPicture(const char* file, int z);
  zr::Sprite* addMarker(zr::Node* parent, int z, zr::Vec2 at);
  // spa_strip.cpp
  zr::Sprite* addStripPicture(const char* file, zr::Vec2 at, int z = 0);
  void resetUnfinishedWork(bool leftActive, bool rightUsed);
  void updateStripEnds();
  // spa_tools.cpp
  bool pickTool(zr::Vec2 p);
  void pickSoap();
  void pickShower(int n);
  void pickTowel(int n);
  void pickMaskBrush(int n);
  void pickPimpleRemover();
  void pickBud();
  void pickPatch();
  void pickTweezers();
  void pickCucumber();
  void pickSteamer();
  void pickStrip();
  void pickPowder();
  // spa_rub.cpp
  void moveSoap();
  void moveMaskBrush(int n);
  void movePimpleRemover();
  void moveBud();
  void movePatch();
  void moveTweezers();
  void moveCucumber();
  void moveSteamer();
  void moveStrip();
  void movePowder();
  void placePatch(int side);
  void placeCucumber(int side);
  void pluckHair(zr::Sprite* hair, int side);
  // spa_wash.cpp
  void moveShower();
  void moveTowel();
  void soapWash();
  void maskWash();
  void finishMaskWash();
  void hideAndStopDrops();
  void setPanelTowels(uint8_t opacity);
  // spa_canvas.cpp
  void stampAlong(zr::Vec2 current, zr::Vec2 previous);
  void markCheckPoints();
  bool allCheckPointsHit() const;
  // spa_stations.cpp
  void endSoap();
  void endShower();
  void endTowel();
  void endMaskBrush(int n);
  void endPimpleRemover();
  void endBud();
  void endPatch();
  void endTweezers();
  void endCucumber();
  void endSteamer();
  void endStrip();
  void endPowder();
  void celebrate(SpaEvent event);
  // Moves the station on; it is done when it reaches its last state.
  void setStation(int station, int state);
  // Moves the station from `from` to `to`; false (and nothing changes) at another state.
  bool advanceStation(int station, int from, int to);
  // spa_sounds.cpp
  void playRub(Rub rub);
  void playDirectly(const char* file);

  // Points of the current move: T in the scene layer, F the same in the face layer.
  zr::Vec2 toFace(zr::Vec2 scenePoint) const;
  bool followsTouch(const zr::TouchList& touches) const;
  zr::Vec2 grip(zr::Vec2 offset) const;  // T + offset
  void hidePanel();
  void showPanel();

  SpaState st_;
  SpaFaceNodes face_;
  SpaHandNodes hand_;
  SpaStripNodes strip_;
  // Runs the timed sound sequences of the eye patches and the nose strip. They are kept
  // off the scene layer because every blink stops all of the layer's own actions.
  zr::Node* sequencer_ = nullptr;
  static constexpr int kNoFinger = -1;
  int finger_ = kNoFinger;  // the touch the spa follows, if any
  zr::Vec2 previousTouch_;  // the touch point before the current move
  long stamps_ = 0;
};
