#include "girl/small_face.h"

#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "girl/made_up_face.h"
#include "shell/design_scale.h"

SmallFace addSmallFace(zr::Node* parent, int z, zr::Vec2 at, float scale, bool showMakeupHair) {
  SmallFace face;
  face.layer = zr::Layer::create();
  face.layer->setScale(scale);
  face.layer->setPosition(designPoint(at.x, at.y));
  parent->addChild(face.layer, z);
  // The make-up's own stack as it shows a finished face; its body stays out (the figure
  // under the face is the dress-up body), its hair shows only where no dress-up hair is
  // worn.
  MadeUpFaceNodes n = buildMadeUpFace(face.layer, FaceUse::Show);
  if (n.body) n.body->setVisible(false);
  if (n.hair) n.hair->setVisible(showMakeupHair);
  face.eyes = {n.lens, n.lensRest};
  face.eyelash = n.eyelash;
  face.closedEyes = n.closedEyes;
  face.hair = n.hair;
  face.necklace = n.necklace;
  face.earrings = n.earrings;
  face.lips = n.lips;
  // The make-up draws the earrings over its hair. Here the dress-up hair lies over the
  // whole face layer, so the earrings go into a twin of that layer just above it.
  if (n.earrings) {
    face.overHair = zr::Layer::create();
    face.overHair->setScale(scale);
    face.overHair->setPosition(face.layer->getPosition());
    parent->addChild(face.overHair, kOverHairZ);
    n.earrings->retain();
    n.earrings->removeFromParentAndCleanup(false);
    face.overHair->addChild(n.earrings, n.earrings->getLocalZOrder());
    n.earrings->release();
  }
  return face;
}
