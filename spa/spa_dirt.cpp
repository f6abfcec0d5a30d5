// What the stations clean away or put on: foam, face masks, water drops, dirt, pimples
// and their marks with markers, the eye-patch targets and the placed patches and slices,
// and the soap and shower in the hand.
#include <string>

#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

void spa::setAllDirt(SpaModel& m) {
  for (int i = 0; i < spa::kFoamCount; ++i) {
    const spa::Placement& at = spa::kFoam[i];
    zr::Sprite* foam = addFacePicture(m, "SpaV_Move_Soap_Foam.png", 31, at.position);
    foam->setRotation(at.rotation);
    foam->setScale(at.scale * meanScale());
    foam->setOpacity(0);
    m.face.foam[i] = foam;
  }
  for (int k = 0; k < 3; ++k) {
    m.face.mask[k] = addFacePicture(m, spa::kMasks[k]);
    m.face.mask[k]->setOpacity(0);
  }
  for (int i = 0; i < spa::kDropCount; ++i) {
    m.face.drops[i] = addFacePicture(m, "SpaView_WaterDrop.png", 70, spa::kDrops[i]);
    m.face.drops[i]->setVisible(false);
  }
  m.face.soapDirt = addFacePicture(m, spa::kSoapDirt);
  for (int k = 0; k < 3; ++k) m.face.scrubDirt[k] = addFacePicture(m, spa::kScrubDirt[k]);
  m.face.noseDirt = addFacePicture(m, spa::kNoseDirt);
  for (int i = 0; i < spa::kPimpleCount; ++i)
    m.face.mark[i] = addFacePicture(m, "SpaView_Pimple_Dot1.png", 31, spa::kPimples[i]);
  for (int i = 0; i < spa::kPimpleCount; ++i)
    m.face.pimple[i] = addFacePicture(m, "SpaView_Pimple1.png", 31, spa::kPimples[i]);
  for (int i = 0; i < spa::kPimpleCount; ++i)
    m.face.marker[i] = addMarker(m.face.layer, 50, spa::kPimples[i]);

  m.face.pimpleHit = addFacePicture(m, "DummyMove.png", 50, spa::kOffScreen);
  m.face.pimpleHit->setScale(0.5f * meanScale());
  m.face.pimpleHit->setVisible(false);
  for (int side = 0; side < 2; ++side)
    m.face.patchTarget[side] = addMarker(m.face.layer, 50, spa::kPatchTargets[side]);
  for (int side = 0; side < 2; ++side) {
    const spa::FacePicture& patch = spa::kPlacedPatches[side];
    m.face.placedPatch[side] = addFacePicture(m, patch.file, patch.z, spa::kOffScreen);
  }
  m.face.placedCucumber[0] = addFacePicture(m, "SpaV_Cucumber_L.png", 50, spa::kOffScreen);
  m.face.placedCucumber[1] = addFacePicture(m, "SpaV_Cucumber_R.png", 50, spa::kOffScreen);

  // In the hand: the soap and its bubbles, the shower, its hit sprite and its water.
  m.hand.soap = addHandPicture(m, "SpaV_Tool1_Soap2.png", 0);
  m.hand.soap->setVisible(false);
  m.hand.bubbles = spa::addParticles(m.view, "bubbleParticle.plist", 52);
  m.hand.shower = addHandPicture(m, "SpaV_Move_Shower.png", 0);
  m.hand.shower->setVisible(false);
  m.hand.showerHit = addHandPicture(m, "DummyForShower.png", 60);
  m.hand.showerHit->setAnchorPoint({0.5f, 0.8f});
  m.hand.showerHit->setRotation(45);
  m.hand.showerHit->setOpacity(0);
  m.hand.showerWater = spa::addParticles(m.view, "shower_view1_particle.plist", 60);
}
