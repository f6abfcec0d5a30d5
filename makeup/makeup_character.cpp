// The character layer: the face stack (made_up_face.cpp) and around it the three covers
// that hold each region as last seen, the scratch texture, the flying copies, the brush
// stamp, the region indication, the 150 markers and the two particle systems.
#include "engine/core/layer.h"
#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "makeup/makeup_layout.h"
#include "makeup/phase2_makeup_view.h"
#include "shell/design_scale.h"

namespace {

zr::Sprite* addSprite(zr::Node* parent, const std::string& file, zr::Vec2 at, int z) {
  zr::Sprite* s = zr::Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  s->setScale(posX(), posY());
  parent->addChild(s, z);
  return s;
}

}  // namespace

// A screen-size render texture at the screen centre, so its own points are the
// character layer's.
zr::RenderTexture* Phase2_MakeUpView::addCover(zr::Node* parent, int z) {
  auto* cover =
      zr::RenderTexture::create(static_cast<int>(768 * posX()), static_cast<int>(1024 * posY()));
  cover->setPosition(screenCentre());
  parent->addChild(cover, z);
  return cover;
}

void Phase2_MakeUpView::createCharacter() {
  using namespace makeup;
  paint_.character = zr::Layer::create();
  paint_.character->setPosition(0, 0);
  addChild(paint_.character, 2);
  zr::Layer* ch = paint_.character;

  for (zr::Sprite** copy : {&paint_.copyA, &paint_.copyB}) {
    *copy = addSprite(ch, kDefaultHairPicture, kHair, z::kFlyingCopies);
    (*copy)->setScale(0);
  }
  face_ = buildMadeUpFace(ch, FaceUse::MakeUp);
  st_.lashBottle = face_.lashBottle;
  st_.lashBrush = face_.lashBrush;

  // Blush cover: the face (or the saved blush picture) as seen at entry.
  paint_.blushCover = addCover(ch, z::kBlushCover);
  paint_.blushCover->begin();
  paint_.blushCover->visit(face_.face);
  paint_.blushCover->end();
  face_.blushTwin->setVisible(false);
  face_.face->setVisible(false);
  face_.face->setTexture(kFacePicture);

  // Eye-shadow cover: the eye band (or the saved eye-shadow picture, a little higher).
  paint_.shadowCover = addCover(ch, z::kShadowCover);
  if (eyeShadowNoSet != 0 && savedPictureExists("imageMackUpEyeShadow.png")) {
    face_.faceEye->setPosition(designPoint(kSavedFaceEye.x, kSavedFaceEye.y));
  }
  paint_.shadowCover->begin();
  paint_.shadowCover->visit(face_.faceEye);
  paint_.shadowCover->end();
  face_.faceEye->setPosition(designPoint(kFaceEye.x, kFaceEye.y));
  face_.faceEye->setTexture(kFaceEyePicture);
  face_.faceEye->setScale(posX(), posY());
  face_.faceEye->setVisible(false);
  face_.lashTwin->setVisible(false);
  face_.shadowTwin->setVisible(false);

  // Lips cover: the lips base as seen at entry; the scratch texture beside.
  paint_.lipsCover = addCover(ch, z::kLipsCover);
  paint_.scratch = addCover(this, 0);
  paint_.scratch->setVisible(false);
  paint_.lipsCover->begin();
  paint_.lipsCover->visit(face_.lipsBase);
  paint_.lipsCover->end();

  // The brush stamp erases: it removes what lies under its opaque pixels.
  paint_.stamp = addSprite(ch, lensPicture(1), kStampParked, z::kStamp);
  paint_.stamp->setScale(0.5f * posX(), 0.5f * posY());
  paint_.stamp->setBlendFunc(zr::BlendFunc::Erase);
  paint_.stamp->setVisible(false);
  paint_.indication = addSprite(ch, kLipsIndication.file, kLipsIndication.at, z::kIndication);
  paint_.indication->setVisible(false);
}

void Phase2_MakeUpView::createMarkers() {
  for (zr::Sprite*& marker : paint_.markers) {
    marker = addSprite(paint_.character, "MackUpViewHiddenImage.png", makeup::kOffScreen,
                       makeup::z::kMarkers);
    marker->setVisible(false);
  }
}

void Phase2_MakeUpView::createParticles() {
  const zr::Vec2 at[2] = {{296, 624}, {481, 625}};
  zr::ParticleSystem** systems[2] = {&paint_.leftParticles, &paint_.rightParticles};
  for (int side = 0; side < 2; ++side) {
    auto* p = zr::ParticleSystem::create("eventPartical1.plist");
    p->setScale(posX(), posY());
    p->setPosition(designPoint(at[side].x, at[side].y));
    addChild(p, 10000);
    p->stopSystem();
    *systems[side] = p;
  }
}
