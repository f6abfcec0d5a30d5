#pragma once
// The spa's model: its state record, the pictures it works on, and its tool table's hand
// (the one tool held). Every tool, wash, station and the strip are free functions over
// this model, each in the file that owns its data and job (spa/README.md lists them);
// the scene (SpaView) builds the model and hands it the touches.
#include "engine/base/geometry.h"
#include "menus/tool_table.h"
#include "spa/spa_nodes.h"
#include "spa/spa_state.h"

class SpaView;
namespace zr {
class MenuItem;
class Node;
class Sprite;
}  // namespace zr

// The kinds of tool; one is held at a time. Showers, towels and mask brushes come in
// several rows of the table, told apart by the row's number (shower 1 to 5, ...).
enum class SpaTool {
  None,
  Soap,
  Shower,
  Towel,
  MaskBrush,
  PimpleRemover,
  Bud,
  Patch,
  Tweezers,
  Cucumber,
  Steamer,
  Strip,
  Powder
};

struct SpaModel;
using SpaToolRow = ToolRow<SpaModel, SpaTool>;
using SpaToolHand = ToolHand<SpaModel, SpaTool>;

struct SpaModel {
  SpaView* view = nullptr;  // the scene layer: its children, timers, frame companions
  SpaState st;
  SpaFaceNodes face;
  SpaHandNodes hand;
  SpaStripNodes strip;
  SpaToolHand* tools = nullptr;
  // Runs the timed sound sequences of the eye patches and the nose strip. They are kept
  // off the scene layer because every blink stops all of the layer's own actions.
  zr::Node* sequencer = nullptr;
  zr::Vec2 previousTouch;  // the touch point before the current move
  long stamps = 0;         // stamps drawn into the canvas since the scene was made

  bool holds(SpaTool kind) const { return tools && tools->holds(kind); }
  // The held tool finished its step: it is put away without a lift.
  void putAway(SpaTool kind) {
    if (holds(kind)) tools->putAway();
  }
};

namespace spa {

// --- The tool table (spa_tools.cpp) ------------------------------------------------------
// The rows in the order a touch tests them.
std::span<const SpaToolRow> toolRows();
ToolSet<SpaModel, SpaTool> toolSet();

// --- Each tool's steps, one file per tool or family ---------------------------------------
// spa_soap.cpp
void pickSoap(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveSoap(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftSoap(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
// spa_washes.cpp: the showers and their washes, the drops, the towels.
void pickShower(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveShower(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftShower(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void setShower(SpaModel& m);
void pickTowel(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveTowel(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftTowel(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void setDropAnimation(SpaModel& m);
void hideAndStopDrops(SpaModel& m);
void setPanelTowels(SpaModel& m, uint8_t opacity);
void disableDropsAndTowel(SpaModel& m);
// spa_masks.cpp: the mask brushes and the mask canvas.
void pickMaskBrush(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveMaskBrush(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftMaskBrush(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void setRenderTexture(SpaModel& m);
void clearRenderTexture(SpaModel& m);
// spa_pimples.cpp
void pickPimpleRemover(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void movePimpleRemover(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftPimpleRemover(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void pickBud(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveBud(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftBud(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
// spa_eyes.cpp: eye patches (and both of them on), tweezers, cucumber slices.
void pickPatch(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void movePatch(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftPatch(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void resetEyeDirt(SpaModel& m);
void pickTweezers(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveTweezers(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftTweezers(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void setEyeBrowRemoverAnimation(SpaModel& m);
void pickCucumber(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveCucumber(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftCucumber(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
// spa_steamer.cpp
void pickSteamer(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveSteamer(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftSteamer(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void steamComplete(SpaModel& m);
// spa_nose_strip.cpp
void pickStrip(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void moveStrip(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftStrip(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void noseComplete(SpaModel& m);
// spa_powder.cpp
void pickPowder(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void movePowder(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);
void liftPowder(SpaModel& m, const SpaToolRow& row, zr::Vec2 p);

// --- Building the pictures, in the order set-up calls them -------------------------------
void setFace(SpaModel& m);          // spa_face.cpp: the room and the face layer
void setBottomPanel(SpaModel& m);   // spa_strip.cpp: the strip and its arrows
void setAllDirt(SpaModel& m);       // spa_dirt.cpp: what the stations clean off or put on
void setMovableTools(SpaModel& m);  // spa_hand.cpp: the canvas and what follows the finger
zr::Sprite* addFacePicture(SpaModel& m, const char* file, int z, zr::Vec2 at);
zr::Sprite* addFacePicture(SpaModel& m, const FacePicture& picture);
zr::Sprite* addHandPicture(SpaModel& m, const char* file, int z);
// "Indication.png", hidden, pulsing between 0.5 and 0.6 forever.
zr::Sprite* addMarker(zr::Node* parent, int z, zr::Vec2 at);
// spa_strip.cpp: an arrow tapped.
void onClickNextPrevious(SpaModel& m, zr::MenuItem* item);

// --- Shared by the tools --------------------------------------------------------------
// spa_stations.cpp: stations move on (done at their last state) and celebrations.
void setStation(SpaModel& m, Station station, int state);
int stationState(const SpaModel& m, Station station);
// Moves the station from `from` to `to`; false (and nothing changes) at another state.
bool advanceStation(SpaModel& m, Station station, int from, int to);
void celebrate(SpaModel& m, SpaEvent event);
// spa_sounds.cpp: one rubbing sound at a time, sounds played directly.
enum class Rub { Soap, Towel, Mask1, Mask2, Mask3, Tweezers, Steamer, Powder };
void playRub(SpaModel& m, Rub rub);
void playDirectly(SpaModel& m, const char* file);
void setIsSFX(SpaModel& m);
void stopLoopSound(SpaModel& m);
// spa_strip.cpp: the start hint.
void startingIndication(SpaModel& m);
// spa_view.cpp: the scene's blink, settings panel and hint hand, and where the finger is.
void setEyeBlink(SpaModel& m);
void stopEyeBlink(SpaModel& m);
void showPanel(SpaModel& m);
void hidePanel(SpaModel& m);
void hideHint(SpaModel& m);
// The touch point T plus a design offset: where a held tool sits.
zr::Vec2 grip(const SpaModel& m, zr::Vec2 offset);
// A scene point in the face layer's space.
zr::Vec2 toFace(const SpaModel& m, zr::Vec2 scenePoint);

}  // namespace spa
