#include "dressup/dressup_view.h"

#include "effects/celebration_layer.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/menu_item.h"
#include "engine/core/sprite.h"
#include "menus/setting_panel.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/scene_builder.h"

using namespace wardrobe;

namespace {

const ActivityFrame kDressupFrame{
    .screenName = "Zarimo_Dressup",
    .panelHandle = &settingDressup,
    .panelZ = 10000,
    .panelLayout = 4,
    .particleHandle = &particleDressup,
    .particleZ = 10000,
    .clearsCameraOnAtSetUp = false,
    .logsTouchEnd = true,
    .startVoice = Dressup_View::kStartVoice,
};

constexpr const char* kTapSound = "Tap Button.mp3";
constexpr const char* kClickSound = "Other button.mp3";
constexpr float kEyeFollow = 0.017f;
constexpr float kHairTurn = 3.0f;
constexpr float kLayerSy = 0.85f;

constexpr const char* kCompliments[14] = {"GREAT CHOICE .mp3",
                                          "LOVELY .mp3",
                                          "PERFECT .mp3",
                                          "SO STYLISH .mp3",
                                          "SPLENDED.mp3",
                                          "SUPER COOL .mp3",
                                          "BEAUTIFUL .mp3",
                                          "FABULOUS .mp3",
                                          "FAVORITE .mp3",
                                          "GREAT .mp3",
                                          "THAT'S MY FAVORITE .mp3",
                                          "THAT'S SPARKLING .mp3",
                                          "IT'S MATCHING .mp3",
                                          "GREAT .mp3"};
constexpr unsigned kSparklingDraw = 11;

zr::Sprite* addPicture(zr::Node* parent, const std::string& file, zr::Vec2 at, int z) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(posX(), posY());
  sprite->setPosition(designPoint(at.x, at.y));
  parent->addChild(sprite, z);
  return sprite;
}

zr::Sprite* addHidden(zr::Node* parent, const std::string& file, zr::Vec2 at, int z) {
  zr::Sprite* sprite = addPicture(parent, file, at, z);
  sprite->setVisible(false);
  return sprite;
}

void playEffect(const char* file) {
  gameAudio().playEffect(file, false);
}

}  // namespace

zr::Scene* Dressup_View::scene() {
  return sceneWithLayer<Dressup_View>();
}

bool Dressup_View::init() {
  // The frame: report, panel, celebration layer, the start voice at 1.0 s, touches 1.1 s
  // after it, the back key at 2.0 s.
  if (!initFrame(kDressupFrame)) return false;

  itemsEnabled_ = true;
  background_ = addPicture(this, "Dressup_bg.png", {384, 512}, 0);
  background_->setPosition(screenCentre());
  buildGirl();
  controls_.build(this);
  controls_.entryEffect();
  startBlinking(face_);

  setScaleY(kLayerSy);
  background_->setScaleY(posY() * 1.4f);
  return true;
}

// The body layer with the figure, the dress-up hair and the necklace over it, and the
// face copy; each category restored from its game-state value.
void Dressup_View::buildGirl() {
  if (hairNoSet != 0) wornHair = hairNoSet;
  wornNecklace = necklaceNoSet;

  body_ = zr::Layer::create();
  addChild(body_, 1);
  figure_ = addDressedFigure(body_);

  Slot& hair = slotOf(kHair);
  hair.worn = addPicture(
      this, wornHair ? numbered("Dressop_Use_Hair%d.png", wornHair) : "Dressop_Use_Hair1.png",
      {359, wornHair == 7 || wornHair == 8 ? 787.5f : 789.0f}, 210);
  hair.worn->setRotation(kHairTurn);
  hair.worn->setVisible(hairNoSet != 0);
  hair.copy = addHidden(this, "Dressop_Use_Hair1.png", {10000, 10000}, 210);
  hair.copy->setScale(meanScale() * 0.25f);

  Slot& necklace = slotOf(kNecklace);
  necklace.worn = addHidden(this, "Dressop_Use_Necles1.png", kNecklaceAt, 20);
  necklace.copy = addHidden(this, "Dressop_Use_Necles1.png", kNecklaceAt, 20);
  necklace.worn2 = addHidden(body_, "Dressop_Use_Earing1.png", kEarringsAt, 7);
  necklace.copy2 = addHidden(body_, "Dressop_Use_Earing1.png", kEarringsAt, 7);

  const zr::Vec2 away{10000, 10000};
  slotOf(kShoes).worn = figure_.shoes;
  slotOf(kShoes).copy = addHidden(body_, "Dressop_Use_Shoesdef.png", away, 5);
  slotOf(kDress).worn = figure_.dress;
  slotOf(kDress).copy = addHidden(body_, "Dressop_Use_Dressdef.png", away, 6);
  slotOf(kDress).copy->setScale(meanScale() * 0.25f);
  slotOf(kBracelet).worn = figure_.bracelet;
  slotOf(kBracelet).copy = addHidden(body_, "Dressop_Use_Breclet2.png", away, 7);
  slotOf(kBag).worn = figure_.bag;
  slotOf(kBag).copy = addHidden(body_, "Dressop_Panel_Bag1.png", away, 7);

  for (int c = 1; c <= kCategoryCount; ++c) {
    const int value = *chosenValue(c);
    if (value == 0) continue;
    slotOf(c).wornNumber = value;
    slotOf(c).removes = true;
  }

  face_ = addSmallFace(this, 20, kFaceAt, kFaceScale, hairNoSet == 0);
}

void Dressup_View::onTouchesOn() {
  itemsEnabled_ = true;
  isCameraOn = false;
}

void Dressup_View::randomEnable() {
  appreciationBusy_ = false;
}

void Dressup_View::randomAppreciation() {
  const unsigned r = zr::rng().next() % 14u;
  if (r == kSparklingDraw && controls_.current() == kShoes) return;
  playEffect(kCompliments[r]);
}

// --- Taps ----------------------------------------------------------------------------

void Dressup_View::onTouchesBegan(const zr::TouchList& touches) {
  ActivityScene::onTouchesBegan(touches);
  const zr::Vec2 p = lastTouchPoint();

  if (controls_.upAccepts(p)) {
    controls_.pressUpDown(controls_.up());
    playEffect(kClickSound);
    controls_.pageUp();
    return;
  }
  if (controls_.downAccepts(p)) {
    controls_.pressUpDown(controls_.down());
    playEffect(kClickSound);
    controls_.pageDown();
    return;
  }
  if (const int c = controls_.switchableButtonAt(p)) {
    setTouchEnabled(false);
    playEffect(kTapSound);
    itemsEnabled_ = false;
    controls_.switchTo(c);
    if (c == kDress && !dressVoicePlayed_) {
      dressVoicePlayed_ = true;
      playEffect(kDressVoice);
    }
    scheduleOnce(&ActivityScene::touchesDue, 0.73f);
    return;
  }
  for (int c = 1; c <= kCategoryCount; ++c) {
    const int k = controls_.shownThumbAt(c, p);
    if (k == 0) continue;
    if (c == kNecklace)
      zr::log("cant_Necless : %d",
              static_cast<int>(controls_.thumb(c, k)->getContentSize().height));
    if (slotOf(c).copy->numberOfRunningActions() > 0 || !itemsEnabled_ ||
        !controls_.meetsHeightBound(c, k))
      continue;
    tapThumbnail(c, k);
    return;
  }
}

void Dressup_View::onTouchesMoved(const zr::TouchList& touches) {
  ActivityScene::onTouchesMoved(touches);
  lookTowards(face_, lastTouchPoint(), kEyeFollow);
}

void Dressup_View::onTouchesEnded(const zr::TouchList& touches) {
  ActivityScene::onTouchesEnded(touches);
  lookHome(face_);
}

void Dressup_View::tapThumbnail(int c, int k) {
  if (c == kHair) zr::log("WhichHair : %d", k);
  setTouchEnabled(false);
  scheduleOnce(&ActivityScene::touchesDue, 0.5f);
  slotOf(c).lastTapped = k;
  controls_.thumb(c, k)->runAction(zr::EaseBackInOut::create(
      zr::Sequence::create(zr::ScaleTo::create(0.25f, 1.1f), zr::ScaleTo::create(0.25f, 1.0f))));
  pickOrRemove(c);
}

// --- Picks and removals ----------------------------------------------------------------

void Dressup_View::pickOrRemove(int c) {
  Slot& s = slotOf(c);
  const CategoryInfo& info = category(c);
  if (s.lastTapped != s.wornNumber) {
    s.removes = false;
    s.wornNumber = s.lastTapped;
  }
  if (s.removes) {
    takeOff(c);
    playEffect(kTapSound);
    if (c == kHair) playEffect(kTapSound);
    return;
  }

  const bool firstPick = !s.picked;
  if (firstPick) {
    s.picked = true;
    ++picked_;
    scheduleOnce(&Dressup_View::levelDone, 1.0f);
    if (info.firstVoice) {
      appreciationBusy_ = true;
      playEffect(info.firstVoice);
    }
  }
  if ((!firstPick || !info.firstVoice) && !appreciationBusy_) {
    appreciationBusy_ = true;
    randomAppreciation();
    scheduleOnce(&Dressup_View::randomEnable, 2.0f);
  }
  wear(c, s.lastTapped);
  playEffect(kTapSound);
}

void Dressup_View::wear(int c, int n) {
  Slot& s = slotOf(c);
  *chosenValue(c) = n;
  if (int* makeup = makeupValue(c)) *makeup = n;
  s.removes = true;
  const CategoryInfo& info = category(c);
  fly(s.copy, numbered(info.copyFormat, n), s.worn, c == kHair || c == kDress);
  if (c == kNecklace) fly(s.copy2, numbered("Dressop_Use_Earing%d.png", n), s.worn2, false);
  scheduleOnce(&Dressup_View::changeAllObjects, 0.5f);
}

void Dressup_View::fly(zr::Sprite* copy, const std::string& picture, zr::Sprite* to, bool small) {
  copy->setLocalZOrder(100);
  copy->setPosition(lastTouchPoint());
  copy->setTexture(picture);
  std::vector<zr::FiniteTimeAction*> steps{
      zr::Show::create(), zr::MoveTo::create(0.5f, to->getPosition()),
      zr::ScaleTo::create(0.0f, posX(), posY()), zr::Hide::create()};
  if (small) steps.push_back(zr::ScaleTo::create(0.0f, meanScale() * 0.25f));
  copy->runAction(zr::Sequence::create(steps));
}

void Dressup_View::takeOff(int c) {
  Slot& s = slotOf(c);
  s.removes = false;
  *chosenValue(c) = 0;
  if (int* makeup = makeupValue(c)) *makeup = 0;
  switch (c) {
    case kHair:
      if (face_.hair) {
        face_.hair->setTexture("Phase2_CHAR_Hair_OnChar_HairDefault.png");
        face_.hair->setVisible(true);
      }
      s.worn->setVisible(false);
      s.worn->setTexture("Dressop_Use_Hair1.png");
      break;
    case kNecklace:
      for (zr::Sprite* sprite : {s.worn, s.worn2, face_.necklace, face_.earrings})
        if (sprite) sprite->setVisible(false);
      break;
    default:
      wearOnFigure(s.worn, c, 0);
      break;
  }
}

zr::Vec2 Dressup_View::hairPosition(int n) const {
  return designPoint(359, n == 6 || n == 7 || n == 8 ? 787.5f : 789.0f);
}

void Dressup_View::changeAllObjects() {
  const int c = controls_.current();
  Slot& s = slotOf(c);
  const int n = s.lastTapped;
  zr::Node* burstAt = s.worn;
  switch (c) {
    case kHair:
      s.worn->setTexture(numbered("Dressop_Use_Hair%d.png", n));
      s.worn->setVisible(true);
      s.worn->setPosition(hairPosition(n));
      if (face_.hair) {
        face_.hair->setTexture(numbered("Phase2_CHAR_Hair_OnChar_Hair_%d.png", hairNoSet));
        face_.hair->setVisible(false);
      }
      break;
    case kNecklace:
      if (face_.earrings) {
        face_.earrings->setTexture(
            numbered("Phase2_CHAR_Necklace_OnChar_Earings_%d.png", necklaceNoSet));
        face_.earrings->setVisible(true);
      }
      if (face_.necklace) {
        face_.necklace->setTexture(
            numbered("Phase2_CHAR_Necklace_OnChar_Necklace_%d.png", necklaceNoSet));
        face_.necklace->setVisible(true);
      }
      s.worn->setTexture(numbered("Dressop_Use_Necles%d.png", n));
      s.worn2->setTexture(numbered("Dressop_Use_Earing%d.png", n));
      s.copy2->stopAllActions();
      break;
    default:
      wearOnFigure(s.worn, c, n);
      break;
  }
  s.copy->stopAllActions();
  if (celebration()) celebration()->resetParticle(false, burstAt->getPosition(), 0, true);
}

void Dressup_View::levelDone() {
  scheduleOnce(&Dressup_View::randomEnable, 1.0f);
  if (picked_ <= 5 || completed_) return;
  // Completion plays once: a second levelDone (two first picks close together) finds it
  // done.
  completed_ = true;
  playEffect(kDoneVoice);
  if (settingPanel()) {
    if (zr::Node* next = settingPanel()->button(SettingPanel::kNext)) {
      next->runAction(zr::RepeatForever::create(
          zr::Sequence::create(zr::ScaleTo::create(0.5f, 1.1f * posX(), 1.1f * posY()),
                               zr::ScaleTo::create(0.5f, posX(), posY()))));
    }
  }
  if (celebration()) celebration()->resetParticle(true, {0, 0}, 3.0f, true);
}
