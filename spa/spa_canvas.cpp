// The mask canvas: a snapshot of the face drawn over the face, which the eraser's stamps
// clear so that the face mask lying right under the canvas shows through.
#include <cmath>

#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_view.h"

void SpaView::setRenderTexture() {
  if (!st_.needSnapshot) return;
  st_.needSnapshot = false;
  zr::RenderTexture* canvas = face_.canvas;
  canvas->begin();
  for (int side = 0; side < 2; ++side) {
    canvas->visit(face_.eyeWhite[side]);
    canvas->visit(face_.eyeBall[side]);
    canvas->visit(face_.redEye[side]);
  }
  canvas->visit(face_.face);
  canvas->visit(face_.soapDirt);
  for (zr::Sprite* dirt : face_.scrubDirt) canvas->visit(dirt);
  canvas->visit(face_.noseDirt);
  canvas->visit(face_.belowEyes);
  for (int i = 0; i < spa::kPimpleCount; ++i) {
    canvas->visit(face_.mark[i]);
    canvas->visit(face_.pimple[i]);
  }
  canvas->end();
}

void SpaView::clearRenderTexture() {
  face_.canvas->clear(0, 0, 0, 0);
  st_.needSnapshot = true;
  st_.checkHit = {};
}

// One stamp per point of path length from the current point back towards the previous
// one, all inside one begin and end. The stamps land at canvas point C + (-90, 160).
//
// The eraser's picture is a round brush, so a turned stamp clears exactly what an
// unturned one does; the stamps are drawn unturned (the renderer's fast path, four times
// quicker on a long stroke) and the eraser gets its turn back for the check points, whose
// test depends on its box.
void SpaView::stampAlong(zr::Vec2 current, zr::Vec2 previous) {
  const float n = current.distance(previous);
  if (n <= 1) return;
  const zr::Vec2 offset = designPoint(spa::kEraserGrip.x, spa::kEraserGrip.y);
  const int count = static_cast<int>(n);
  zr::Sprite* eraser = hand_.eraser;
  const float turn = eraser->getRotation();
  eraser->setRotation(0);
  zr::RenderTexture* canvas = face_.canvas;
  canvas->begin();
  for (int i = 0; i < count; ++i) {
    eraser->setPosition(current + (previous - current) * (static_cast<float>(i) / n) + offset);
    canvas->visit(eraser);
  }
  canvas->end();
  eraser->setRotation(turn);
  stamps_ += count;
}

// The eraser's box (a scene-layer box) is compared with the check points (canvas
// coordinates) as they are.
void SpaView::markCheckPoints() {
  const zr::Rect eraser = hand_.eraser->boundingBox();
  for (int i = 0; i < kCheckPointCount; ++i)
    if (eraser.intersectsRect(spa::pointBox(spa::kCheckPoints[i]))) st_.checkHit[i] = true;
}

bool SpaView::allCheckPointsHit() const {
  for (bool hit : st_.checkHit)
    if (!hit) return false;
  return true;
}
