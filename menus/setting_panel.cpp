#include "menus/setting_panel.h"

#include <cstdio>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/menu.h"
#include "engine/core/render_texture.h"
#include "menus/activity_scene.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"
#include "shell/host_bridge.h"
#include "shell/scene_registry.h"
#include "shell/sound_switches.h"

namespace {

// The order sets the place in the unfolded row or column: home lies nearest the main button, share
// farthest.
constexpr int kSubButtons[] = {SettingPanel::kHome, SettingPanel::kMusic, SettingPanel::kVoice,
                               SettingPanel::kShare};
constexpr float kSlideSeconds = 1.0f;
constexpr float kNavigationFade = 0.5f;

std::string roundButtonPicture(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "Setting_%d_1.png", n);
  return name;
}

void showPicture(zr::MenuItemImage* item, const char* picture) {
  item->setNormalImage(picture);
  item->setSelectedImage(picture);
}

}  // namespace

SettingPanel::~SettingPanel() {
  forgetCompanion(this);
}

bool SettingPanel::init() {
  if (!zr::Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

zr::MenuItemImage* SettingPanel::makeButton(const char* picture, int tag) {
  auto* item =
      zr::MenuItemImage::create(picture, picture, this, &SettingPanel::actionOnSettingPanel);
  item->setTag(tag);
  item->setScale(posX(), posY());
  item->setPosition(designPoint(kMainPosition.x, kMainPosition.y));
  // Slots are indexed by distance from kMain, so the tags must run without gaps from kMain to
  // kNext.
  buttons_[tag - kMain] = item;
  return item;
}

zr::MenuItemImage* SettingPanel::button(int tag) const {
  if (tag < kMain || tag > kNext) return nullptr;
  return buttons_[tag - kMain];
}

void SettingPanel::setSettingPanel(bool previous, bool next, int layout) {
  layout_ = layout;
  std::vector<zr::MenuItem*> items;
  // Picture n gets tag kMain + n - 1: picture 3, the music button, gets kMain + 2.
  for (int n = 1; n <= 5; ++n)
    items.push_back(makeButton(roundButtonPicture(n).c_str(), kMain + n - 1));
  if (previous) items.push_back(makeButton("Setting_previous-button.png", kPrevious));
  if (next) items.push_back(makeButton("Setting_next-button.png", kNext));

  menu_ = zr::Menu::createWithArray(items);
  menu_->setPosition(0, 0);
  addChild(menu_);
  // The closed sub-buttons sit under the main button.
  menu_->reorderChild(button(kMain), 1);
  // makeButton() puts each button on the main one, so the arrows have to be moved to their own
  // places.
  if (previous) button(kPrevious)->setPosition(previousRestPosition());
  if (next) button(kNext)->setPosition(designPoint(718, 969));

  // The switches outlast a panel, so a new one has to show the off pictures for sound turned off
  // earlier.
  if (musicBG == 0) showPicture(button(kMusic), "Setting_3_2.png");
  if (musicVocal == 0) showPicture(button(kVoice), "Setting_4_2.png");
  // The folded buttons lie under the main one and must not react until open() has spread them.
  disablePanel();
  hasPrevious_ = previous;
  hasNext_ = next;
  open_ = false;
}

// Layout 1 puts the arrow below the main button, clear of the row that unfolds to the right; other
// layouts put it beside the main button.
zr::Vec2 SettingPanel::previousRestPosition() const {
  const zr::Size main = button(kMain)->getContentSize();
  if (layout_ == 1) return designPoint(kMainPosition.x, kMainPosition.y - main.height - 10);
  return designPoint(kMainPosition.x + main.width + 10, kMainPosition.y);
}

// Counts i from 1. For a button 60 units wide and high, layout 0 puts the fourth 4 * 70 = 280
// below the main button, while layout 4 packs a fifth at 5 * 65 = 325 to its right.
zr::Vec2 SettingPanel::slideTarget(int i, zr::Node* moving) const {
  const zr::Size s = moving->getContentSize();
  const float x = kMainPosition.x, y = kMainPosition.y;
  switch (layout_) {
    case 0:
      return designPoint(x, y - i * (s.height + 10));
    case 4:
      return designPoint(x + i * (s.width + 5), y);
    default:
      return designPoint(x + i * (s.width + 10), y);
  }
}

void SettingPanel::showSettingPanel() {
  if (menu_) menu_->setVisible(true);
}

void SettingPanel::hideSettingPanel() {
  if (menu_) menu_->setVisible(false);
}

void SettingPanel::enablePanel() {
  for (int tag : kSubButtons)
    if (auto* b = button(tag)) b->setEnabled(true);
}

void SettingPanel::disablePanel() {
  for (int tag : kSubButtons)
    if (auto* b = button(tag)) b->setEnabled(false);
}

void SettingPanel::stopShareMultiClick() {
  shareBusy_ = false;
}

void SettingPanel::press(zr::Node* b) {
  const float m = meanScale();
  b->runAction(
      zr::Sequence::create({zr::ScaleTo::create(0.1f, 0.9f * m), zr::ScaleTo::create(0.1f, m)}));
}

// Null when the parent is not an activity, which is why callers test the result.
ActivityScene* SettingPanel::activity() const {
  return dynamic_cast<ActivityScene*>(getParent());
}

void SettingPanel::actionOnSettingPanel(zr::MenuItem* item) {
  const int tag = item->getTag();
  zr::log("TAG NO : %d", tag);
  switch (tag) {
    case kMain:
      toggleOpen();
      break;
    case kHome:
      goHome();
      break;
    case kMusic:
      toggleMusic();
      break;
    case kVoice:
      toggleVoice();
      break;
    case kShare:
      share();
      break;
    case kPrevious:
      goPrevious();
      break;
    case kNext:
      goNext();
      break;
    default:
      break;
  }
}

void SettingPanel::toggleOpen() {
  press(button(kMain));
  // Without a next arrow there is no button to look up.
  if (hasNext_) {
    // A completed activity pulses its next button; opening the panel calms it.
    button(kNext)->stopAllActions();
    button(kNext)->setScale(posX(), posY());
  }
  if (open_)
    close();
  else
    open();
}

void SettingPanel::close() {
  // open() may still have its enable call waiting; it would switch on buttons that are already
  // folded away.
  unschedule(&SettingPanel::enablePanel);
  gameAudio().playEffect(kClickSound, false);
  open_ = false;
  const zr::Vec2 home = button(kMain)->getPosition();
  for (int tag : kSubButtons) {
    auto* b = button(tag);
    b->stopAllActions();
    b->setEnabled(false);
    b->runAction(zr::MoveTo::create(kSlideSeconds, home));
  }
  if (layout_ == 4 && hasPrevious_) {
    button(kPrevious)->stopAllActions();
    button(kPrevious)->runAction(zr::MoveTo::create(kSlideSeconds, previousRestPosition()));
  }
}

void SettingPanel::open() {
  gameAudio().playEffect(kClickSound, false);
  open_ = true;
  disablePanel();
  unschedule(&SettingPanel::enablePanel);
  // Buttons become active only after the 1 s slide: at its end in layout 0, a second later in the
  // others.
  scheduleOnce(&SettingPanel::enablePanel, layout_ == 0 ? 1.0f : 2.0f);
  std::vector<zr::Node*> moving;
  for (int tag : kSubButtons) moving.push_back(button(tag));
  // In layout 4 the arrow rests where the row unfolds, so it moves along as the fifth button;
  // close() brings it back to its rest position.
  if (layout_ == 4 && hasPrevious_) moving.push_back(button(kPrevious));
  for (size_t i = 0; i < moving.size(); ++i) {
    zr::Node* b = moving[i];
    b->runAction(zr::EaseBackOut::create(
        zr::MoveTo::create(kSlideSeconds, slideTarget(static_cast<int>(i) + 1, b))));
  }
}

void SettingPanel::goHome() {
  press(button(kHome));
  if (auto* layer = activity()) layer->unscheduleAll();
  disablePanel();
  gameAudio().stopAllEffects();
  gameAudio().playEffect(kClickSound, false);
  if (auto* layer = activity()) layer->saveBeforeLeaving();
  switchToScene(SceneId::LevelScreen, 1.5f);
}

void SettingPanel::toggleMusic() {
  press(button(kMusic));
  auto& audio = gameAudio();
  if (musicBG == 1) {
    musicBG = 0;
    // The music is muted, not stopped, so switching it on again needs only the volume.
    audio.setBackgroundMusicVolume(0);
    audio.playEffect(kClickSound, false);
    showPicture(button(kMusic), "Setting_3_2.png");
  } else {
    musicBG = 1;
    audio.playEffect(kClickSound, false);
    audio.setBackgroundMusicVolume(1.0f);
    showPicture(button(kMusic), "Setting_3_1.png");
  }
  keepSoundSwitches();
}

void SettingPanel::toggleVoice() {
  press(button(kVoice));
  auto& audio = gameAudio();
  if (musicVocal == 1) {
    musicVocal = 0;
    showPicture(button(kVoice), "Setting_4_2.png");
    // The click is an effect too: none is played when switching off, and when switching on the
    // volume is raised before it.
    audio.setEffectsVolume(0);
  } else {
    musicVocal = 1;
    showPicture(button(kVoice), "Setting_4_1.png");
    audio.setEffectsVolume(1.0f);
    audio.playEffect(kClickSound, false);
  }
  keepSoundSwitches();
}

void SettingPanel::share() {
  if (shareBusy_) return;
  // Further presses are ignored for 2 s, until stopShareMultiClick() runs.
  shareBusy_ = true;
  scheduleOnce(&SettingPanel::stopShareMultiClick, 2.0f);
  button(kShare)->stopAllActions();
  press(button(kShare));
  gameAudio().playEffect(kClickSound, false);

  ActivityScene* layer = activity();
  if (layer) layer->setHiddenForShare(true);
  const bool saved = drawActivityToSharedPicture();
  if (layer) layer->setHiddenForShare(false);
  // drawActivityToSharedPicture() hides the panel and leaves it hidden, so it is shown again here
  // whether or not the file was written.
  setVisible(true);
  // A picture that could not be written is not offered: the sheet would share a stale one.
  if (saved) demoClass::openShareSheet();
}

bool SettingPanel::drawActivityToSharedPicture() {
  zr::Node* layer = getParent();
  if (!layer) return false;
  auto* picture = zr::RenderTexture::create(768, 1024);
  picture->setPosition(screenCentre());
  // The layer as the screen shows it, at its own scale: the salon, the make-up and the
  // dress-up squeeze theirs, and their pictures are made for that squeeze.
  setVisible(false);
  picture->begin();
  layer->visit();
  picture->end();
  const bool saved = picture->saveToFile(kSharedPictureFile, false);
  if (!saved)
    zr::logError("share: \"%s\" could not be written; share sheet not opened", kSharedPictureFile);
  return saved;
}

void SettingPanel::leaveTo(Activity next) {
  switchToScene(activitySceneFor(next), kNavigationFade);
}

void SettingPanel::goPrevious() {
  if (isCameraOn || navigating_) return;
  navigating_ = true;
  const std::optional<Activity> previous = activityBefore(whichLevel);
  if (!previous) return;
  whichLevel = *previous;
  ActivityScene* layer = activity();
  if (layer) layer->unscheduleAll();
  press(button(kPrevious));
  gameAudio().stopAllEffects();
  gameAudio().playEffect(kClickSound, false);
  zr::log("PREVIOUS");
  disablePanel();
  if (layer && whichLevel != Activity::Spa) layer->setKeypadEnabled(false);
  if (layer) layer->saveBeforeLeaving();
  // The dress-up clears it when its touches come on.
  if (whichLevel == Activity::DressUp) isCameraOn = true;
  leaveTo(whichLevel);
}

void SettingPanel::goNext() {
  if (navigating_) return;
  navigating_ = true;
  const std::optional<Activity> next = activityAfter(whichLevel);
  if (!next) return;
  whichLevel = *next;
  ActivityScene* layer = activity();
  if (layer) layer->unscheduleAll();
  press(button(kNext));
  gameAudio().stopAllEffects();
  gameAudio().playEffect(kClickSound, false);
  disablePanel();
  zr::log("NEXT");
  if (layer && whichLevel != Activity::PhotoShoot) layer->setKeypadEnabled(false);
  if (layer) layer->saveBeforeLeaving();
  leaveTo(whichLevel);
}

// Keeps the latest point in the panel's own space; an empty set leaves the old one. Button presses
// do not pass through here but come from the menu.
void SettingPanel::recordTouch(const zr::TouchList& touches) {
  if (!touches.empty()) lastTouch_ = convertTouchToNodeSpace(touches.front());
}

void SettingPanel::onTouchesBegan(const zr::TouchList& touches) {
  recordTouch(touches);
}
void SettingPanel::onTouchesMoved(const zr::TouchList& touches) {
  recordTouch(touches);
}
void SettingPanel::onTouchesEnded(const zr::TouchList& touches) {
  recordTouch(touches);
}
