#pragma once
// The make-up table: the girl's face as a stack of layers, a paged panel of ten
// categories at the bottom, and painting by reveal.
//
// This class is the scene; its work is spread over the files of this folder, one job
// each: phase2_makeup_view.cpp (set-up, touch dispatch, completion), made_up_face.cpp
// (the face stack, shared with the dress-up and the photo shoot), makeup_character.cpp
// (the covers, markers, stamp and particles around the face), makeup_paint.cpp (the
// three painting tools: stamping, markers, counters, release, cover recomposition and
// the saved pictures), makeup_panel.cpp (the strip, its paging, arrows and idle bounce),
// makeup_picks.cpp (what a tap on each kind of item does) and makeup_voices.cpp (stage
// lines, compliments and sparkles).
#include <array>
#include <memory>
#include <vector>

#include "girl/made_up_face.h"
#include "makeup/makeup_categories.h"
#include "makeup/makeup_state.h"
#include "menus/activity_scene.h"
#include "menus/tool_table.h"

namespace zr {
class Layer;
class ParticleSystem;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace zr

// The panel's pictures the scene keeps a hand on. Arrays by tool number are indexed
// tool - 1; items in panel order.
struct MakeUpPanelNodes {
  zr::Layer* layer = nullptr;
  zr::Sprite* leftArrow = nullptr;
  zr::Sprite* rightArrow = nullptr;
  std::array<zr::Layer*, kMakeUpCategories> category{};
  // Every category's items; for the lashes, the four bottles.
  std::array<std::vector<zr::Sprite*>, kMakeUpCategories> items;
  std::array<zr::Sprite*, 4> lashBrushes{};
  std::array<zr::Sprite*, 10> shadowBrush{}, shadowBrushShadow{};
  std::array<zr::Sprite*, 10> lipstickShadow{};
  std::array<std::array<zr::Sprite*, 5>, 2> boxBrush{};  // [box set][item]
  zr::Sprite* shadowBrushInUse = nullptr;                // child of the panel
  zr::Sprite* blushBrushInUse = nullptr;                 // child of the make-up layer
};

// The painting machinery around the face.
struct MakeUpPaintNodes {
  zr::Layer* character = nullptr;
  zr::RenderTexture* lipsCover = nullptr;
  zr::RenderTexture* blushCover = nullptr;
  zr::RenderTexture* shadowCover = nullptr;
  zr::RenderTexture* scratch = nullptr;
  zr::Sprite* stamp = nullptr;
  zr::Sprite* indication = nullptr;
  std::array<zr::Sprite*, 150> markers{};
  zr::Sprite* copyA = nullptr;
  zr::Sprite* copyB = nullptr;
  zr::ParticleSystem* leftParticles = nullptr;
  zr::ParticleSystem* rightParticles = nullptr;
  zr::Sprite* background = nullptr;
};

class Phase2_MakeUpView : public ActivityScene {
 public:
  ZR_CREATE_FUNC(Phase2_MakeUpView)
  static zr::Scene* scene();
  bool init() override;

  // --- Scheduled and called by name ----------------------------------------------------
  // Plays the voice of the current stage (one voice slot: the previous stage voice is
  // stopped first). Scheduled once at set-up for stage 1, also called directly.
  void setAudio();
  // Clears the busy flag and turns touches on.
  void touchOnOff();
  // A compliment chosen by the category in view, at most one every 4 s.
  void appreciation();
  // The idle bounce of a random item of the page in view.
  void zoomInZoomOut();
  // The sparkle of the category in view.
  void setParticle();
  void levelComplete();
  void clickOnNextButton();
  void clickOnPreviousButton();
  void setToolOnPanel(int tool);

  // Make a cover equal to its region as now seen, then (lips) take the new shade.
  void visitLipstick();
  void visitBlushSet1();
  void visitEyeShadow();
  void showIndication(float delay);
  void hideIndication();
  // After `delay`, shows `file` on the sprite and shows the sprite.
  static void changeImageToDelayTime(zr::Sprite* sprite, float delay, const std::string& file);

  // Writes painted region `kind` (4 lipstick, 5 blush, 3 eye shadow) to its picture.
  void saveImages(int kind);
  // Leaving writes each painted layer the save plan names (makeup_save_plan.h).
  void saveBeforeLeaving() override;

  // The hint hand must not appear in a shared picture.
  void setHiddenForShare(bool hidden) override;

  // --- For inspection --------------------------------------------------------------------
  const MakeUpState& state() const { return st_; }
  const MadeUpFaceNodes& faceNodes() const { return face_; }
  const MakeUpPanelNodes& panelNodes() const { return panel_; }
  const MakeUpPaintNodes& paintNodes() const { return paint_; }
  int stageNo() const { return st_.stage; }
  void setStageNo(int stage) { st_.stage = stage; }
  bool appreciationGuard() const { return st_.compliments.busy(); }
  // Stamps drawn into the covers since the scene was made.
  long stampCount() const { return stamps_; }
  // The tool in the hand (a painting tool while the finger drags it).
  MakeUpTool heldTool() const;

  // --- The tool table's rules and steps (makeup_tools.cpp) ------------------------------
  using Row = ToolRow<Phase2_MakeUpView, MakeUpTool>;
  static bool arrowRule(const Phase2_MakeUpView& v, const Row& row, zr::Vec2 p);
  static void arrowPick(Phase2_MakeUpView& v, const Row& row, zr::Vec2 p);
  static bool itemRule(const Phase2_MakeUpView& v, const Row& row, zr::Vec2 p);
  static void itemPick(Phase2_MakeUpView& v, const Row& row, zr::Vec2 p);
  static void paintMove(Phase2_MakeUpView& v, const Row& row, zr::Vec2 p);
  static void paintLift(Phase2_MakeUpView& v, const Row& row, zr::Vec2 p);
  static void touchBegan(Phase2_MakeUpView& v, zr::Vec2 p);
  static bool touchMoved(Phase2_MakeUpView& v, zr::Vec2 p);
  static void touchLifted(Phase2_MakeUpView& v, zr::Vec2 p);

  static constexpr const char* kStartVoice = "I WISH TO HAVE COMPLETE MAKE OVER.mp3";

 protected:
  // The start voice is stage 1's, through the stage-voice slot.
  void playStartVoice() override;
  // Touches on: the busy flag is cleared with them.
  void onTouchesOn() override;

 private:
  // makeup_tools.cpp
  void createTools();
  void setToolNo(int tool);
  int itemAt(const Row& row, zr::Vec2 p) const;
  const std::vector<zr::Sprite*>& rowItems(const Row& row) const;
  // makeup_character.cpp
  void createCharacter();
  void createMarkers();
  void createParticles();
  zr::RenderTexture* addCover(zr::Node* parent, int z);
  // makeup_panel.cpp
  void createBottomPanel();
  void moveCategory(int tool, float x);
  bool arrowAnswers(bool left, zr::Vec2 p) const;
  void pageWithArrow(bool left);
  void restartZoom(float firstAfter);
  // makeup_paint.cpp
  enum class Region { EyeShadow, Cheeks, Lips };
  void placeMarkers(Region region);
  void moveLipstick();
  void moveBlush(bool second);
  void moveEyeShadow();
  void stampAlong(zr::RenderTexture* cover, zr::Vec2 current, zr::Vec2 previous, zr::Vec2 offset);
  bool stampMeets(const zr::Node* node) const;
  bool indicationReached();
  void releaseTool(MakeUpTool tool);
  void finishRegion(MakeUpTool tool);
  void recompose(Region region);
  // makeup_picks.cpp
  void pickWorn(const CategoryRow& row, int item);
  void pickLashBottle(int k);
  void pickLashBrush(int k);
  void pickEyeShadow(int n);
  void pickLipstick(int n);
  void pickBlush(int set, int n);
  void flyCopy(zr::Sprite* copy, zr::Vec2 from, zr::Vec2 to, const std::string& picture,
               bool mirrored = false);
  void sparkle(float delay);
  void voiceAfterPick(const CategoryRow& row);
  void checkCompletion();
  void logTouchEnd();
  // makeup_voices.cpp
  void laterAppreciation();

  zr::Vec2 toCategory(int tool, zr::Vec2 layerPoint) const;

  MakeUpState st_;
  MadeUpFaceNodes face_;
  MakeUpPanelNodes panel_;
  MakeUpPaintNodes paint_;
  std::unique_ptr<ToolHand<Phase2_MakeUpView, MakeUpTool>> hand_;
  std::vector<zr::Sprite*> lashBrushList_;
  zr::Vec2 touch_;     // the current touch point, in the layer's space
  zr::Vec2 previous_;  // the touch point before the current move
  long stamps_ = 0;
};
