// What the stations clean away or put on: foam, face masks, water drops, dirt, pimples
// and their marks with markers, the eye-patch targets and the placed patches and slices,
// and the soap and shower in the hand.
#include <string>

#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

void SpaView::setAllDirt() {
  for (int i = 0; i < spa::kFoamCount; ++i) {
    const spa::Placement& at = spa::kFoam[i];
    zr::Sprite* foam = addFacePicture("SpaV_Move_Soap_Foam.png", 31, at.position);
    foam->setRotation(at.rotation);
    foam->setScale(at.scale * meanScale());
    foam->setOpacity(0);
    face_.foam[i] = foam;
  }
  for (int m = 0; m < 3; ++m) {
    face_.mask[m] = addFacePicture(spa::kMasks[m]);
    face_.mask[m]->setOpacity(0);
  }
  for (int i = 0; i < spa::kDropCount; ++i) {
    face_.drops[i] = addFacePicture("SpaView_WaterDrop.png", 70, spa::kDrops[i]);
    face_.drops[i]->setVisible(false);
  }
  face_.soapDirt = addFacePicture(spa::kSoapDirt);
  for (int m = 0; m < 3; ++m) face_.scrubDirt[m] = addFacePicture(spa::kScrubDirt[m]);
  face_.noseDirt = addFacePicture(spa::kNoseDirt);
  for (int i = 0; i < spa::kPimpleCount; ++i)
    face_.mark[i] = addFacePicture("SpaView_Pimple_Dot1.png", 31, spa::kPimples[i]);
  for (int i = 0; i < spa::kPimpleCount; ++i)
    face_.pimple[i] = addFacePicture("SpaView_Pimple1.png", 31, spa::kPimples[i]);
  for (int i = 0; i < spa::kPimpleCount; ++i)
    face_.marker[i] = addMarker(face_.layer, 50, spa::kPimples[i]);

  face_.pimpleHit = addFacePicture("DummyMove.png", 50, spa::kOffScreen);
  face_.pimpleHit->setScale(0.5f * meanScale());
  face_.pimpleHit->setVisible(false);
  for (int side = 0; side < 2; ++side)
    face_.patchTarget[side] = addMarker(face_.layer, 50, spa::kPatchTargets[side]);
  for (int side = 0; side < 2; ++side) {
    const spa::FacePicture& patch = spa::kPlacedPatches[side];
    face_.placedPatch[side] = addFacePicture(patch.file, patch.z, spa::kOffScreen);
  }
  face_.placedCucumber[0] = addFacePicture("SpaV_Cucumber_L.png", 50, spa::kOffScreen);
  face_.placedCucumber[1] = addFacePicture("SpaV_Cucumber_R.png", 50, spa::kOffScreen);

  // In the hand: the soap and its bubbles, the shower, its hit sprite and its water.
  hand_.soap = addHandPicture("SpaV_Tool1_Soap2.png", 0);
  hand_.soap->setVisible(false);
  hand_.bubbles = spa::addParticles(this, "bubbleParticle.plist", 52);
  hand_.shower = addHandPicture("SpaV_Move_Shower.png", 0);
  hand_.shower->setVisible(false);
  hand_.showerHit = addHandPicture("DummyForShower.png", 60);
  hand_.showerHit->setAnchorPoint({0.5f, 0.8f});
  hand_.showerHit->setRotation(45);
  hand_.showerHit->setOpacity(0);
  hand_.showerWater = spa::addParticles(this, "shower_view1_particle.plist", 60);
}
