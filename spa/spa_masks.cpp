// The three face masks: each brush reveals its mask through the mask canvas, a snapshot
// of the face drawn over the face that the eraser's stamps clear, so that the face mask
// lying right under the canvas shows through. A mask is on when the eraser has touched
// all 29 check points; a shower washes it off (spa_washes.cpp).
#include <cmath>

#include "engine/base/random.h"
#include "engine/core/layer.h"
#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

namespace {

// What differs between the three brushes.
struct MaskBrush {
  SpaToolId id;
  const char* inHand;  // the brush's picture
  spa::Rub rub;
  Station station;
  SpaEvent applied;
};
constexpr MaskBrush kBrushes[3] = {
    {SpaToolId::MaskBrush1, "SpaV_Move_Brush_in_Use.png", spa::Rub::Mask1, Station::Mask1,
     SpaEvent::Mask1Applied},
    {SpaToolId::MaskBrush2, "SpaV_Move5_Brush_in_Use.png", spa::Rub::Mask2, Station::Mask2,
     SpaEvent::Mask2Applied},
    {SpaToolId::MaskBrush3, "SpaV_Move6_Brush_in_Use.png", spa::Rub::Mask3, Station::Mask3,
     SpaEvent::Mask3Applied},
};

// Mask 1 shows pot 3 again, masks 2 and 3 their pots 2 and 3.
void showPots(SpaModel& m, int n, bool shown) {
  auto& pots = m.strip.maskPot[n - 1];
  pots[2]->setVisible(shown);
  if (n != 1) pots[1]->setVisible(shown);
}

// One stamp per point of path length from the current point back towards the previous
// one, all inside one begin and end. The stamps land at canvas point C + (-90, 160).
//
// The eraser's picture is a round brush, so a turned stamp clears exactly what an
// unturned one does; the stamps are drawn unturned (the renderer's fast path, four times
// quicker on a long stroke) and the eraser gets its turn back for the check points, whose
// test depends on its box.
void stampAlong(SpaModel& m, zr::Vec2 current, zr::Vec2 previous) {
  const float n = current.distance(previous);
  if (n <= 1) return;
  const zr::Vec2 offset = designPoint(spa::kEraserGrip.x, spa::kEraserGrip.y);
  const int count = static_cast<int>(n);
  zr::Sprite* eraser = m.hand.eraser;
  const float turn = eraser->getRotation();
  eraser->setRotation(0);
  zr::RenderTexture* canvas = m.face.canvas;
  canvas->begin();
  for (int i = 0; i < count; ++i) {
    eraser->setPosition(current + (previous - current) * (static_cast<float>(i) / n) + offset);
    canvas->visit(eraser);
  }
  canvas->end();
  eraser->setRotation(turn);
  m.stamps += count;
}

// The eraser's box (a scene-layer box) is compared with the check points (canvas
// coordinates) as they are.
void markCheckPoints(SpaModel& m) {
  const zr::Rect eraser = m.hand.eraser->boundingBox();
  for (int i = 0; i < kCheckPointCount; ++i)
    if (eraser.intersectsRect(spa::pointBox(spa::kCheckPoints[i]))) m.st.checkHit[i] = true;
}

bool allCheckPointsHit(const SpaModel& m) {
  for (bool hit : m.st.checkHit)
    if (!hit) return false;
  return true;
}

}  // namespace

void spa::pickMaskBrush(SpaModel& m, const SpaToolRow& row, zr::Vec2) {
  const int n = row.number;
  m.st.toolId = kBrushes[n - 1].id;
  showPots(m, n, false);
  m.hand.maskBrush->setTexture(kBrushes[n - 1].inHand);
  m.hand.maskBrush->setPosition(grip(m, kBrushGrip));
  m.hand.maskBrush->setOpacity(255);
  m.view->reorderChild(m.hand.maskBrush, 100);
  hideAndStopDrops(m);
  zr::Sprite* mask = m.face.mask[n - 1];
  if (n == 2 && m.face.mask[0]->getOpacity() != 0) m.st.showerBlocked = false;
  m.face.layer->reorderChild(mask, 31);
  if (mask->getOpacity() != 255 && !m.st.maskApplied[n - 1]) clearRenderTexture(m);
  mask->setOpacity(255);
  setRenderTexture(m);
}

void spa::moveMaskBrush(SpaModel& m, const SpaToolRow& row, zr::Vec2) {
  const int n = row.number;
  const MaskBrush& brush = kBrushes[n - 1];
  zr::Sprite* mask = m.face.mask[n - 1];
  disableDropsAndTowel(m);
  m.hand.maskBrush->setPosition(grip(m, kBrushGrip));
  hidePanel(m);
  m.hand.eraser->setRotation(static_cast<float>(zr::rng().next() % 360));
  // The eraser (scene layer) and the mask (face layer) are compared as they are.
  if (m.hand.eraser->boundingBox().intersectsRect(mask->boundingBox())) playRub(m, brush.rub);
  stampAlong(m, m.st.touchPoint, m.previousTouch);
  markCheckPoints(m);
  if (!allCheckPointsHit(m)) return;

  m.putAway(SpaTool::MaskBrush);
  m.st.maskApplied[n - 1] = true;
  m.st.showerBlocked = false;
  setStation(m, brush.station, 1);
  clearRenderTexture(m);
  celebrate(m, brush.applied);
  showPots(m, n, true);
  park(m.hand.maskBrush);
  showPanel(m);
}

void spa::liftMaskBrush(SpaModel& m, const SpaToolRow& row, zr::Vec2) {
  park(m.hand.maskBrush);
  m.hand.maskBrush->setOpacity(0);
  park(m.hand.towelHit);
  showPots(m, row.number, true);
  showPanel(m);
}

// --- The canvas --------------------------------------------------------------------------

// The face as it is now, drawn into the canvas once per mask (only when one is due).
void spa::setRenderTexture(SpaModel& m) {
  if (!m.st.needSnapshot) return;
  m.st.needSnapshot = false;
  zr::RenderTexture* canvas = m.face.canvas;
  canvas->begin();
  for (int side = 0; side < 2; ++side) {
    canvas->visit(m.face.eyeWhite[side]);
    canvas->visit(m.face.eyeBall[side]);
    canvas->visit(m.face.redEye[side]);
  }
  canvas->visit(m.face.face);
  canvas->visit(m.face.soapDirt);
  for (zr::Sprite* dirt : m.face.scrubDirt) canvas->visit(dirt);
  canvas->visit(m.face.noseDirt);
  canvas->visit(m.face.belowEyes);
  for (int i = 0; i < kPimpleCount; ++i) {
    canvas->visit(m.face.mark[i]);
    canvas->visit(m.face.pimple[i]);
  }
  canvas->end();
}

// Clears the canvas and the check points; the next mask takes a new snapshot.
void spa::clearRenderTexture(SpaModel& m) {
  m.face.canvas->clear(0, 0, 0, 0);
  m.st.needSnapshot = true;
  m.st.checkHit = {};
}
