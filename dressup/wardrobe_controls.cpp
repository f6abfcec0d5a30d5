#include "dressup/wardrobe_controls.h"

#include <initializer_list>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "girl/dressed_figure.h"
#include "shell/design_scale.h"

using namespace wardrobe;

namespace {

zr::Vec2 at(zr::Vec2 design) {
  return designPoint(design.x, design.y);
}

// Places the node there after `delay` seconds (an action, so the node counts as busy).
void placeAfter(zr::Node* node, float delay, zr::Vec2 design) {
  node->runAction(
      zr::Sequence::create(zr::DelayTime::create(delay), zr::Place::create(at(design))));
}

// After 0.2 s the node goes to the first place; a second place follows `gap` later.
void moveInSteps(zr::Node* node, std::initializer_list<zr::Vec2> places, float gap) {
  // With places {parked, shown} and gap 0.5 the node parks at 0.2 s and appears at 0.7 s. It
  // counts as busy for the whole sequence, which blocks taps on it meanwhile. With a single place
  // the gap is not used.
  std::vector<zr::FiniteTimeAction*> steps{zr::DelayTime::create(0.2f)};
  bool first = true;
  for (zr::Vec2 p : places) {
    if (!first) steps.push_back(zr::DelayTime::create(gap));
    steps.push_back(zr::Place::create(at(p)));
    first = false;
  }
  node->runAction(zr::Sequence::create(steps));
}

bool contains(const zr::Node* node, zr::Vec2 p) {
  return node->boundingBox().containsPoint(p);
}

}  // namespace

void WardrobeControls::build(zr::Node* layer) {
  for (int c = 1; c <= kCategoryCount; ++c) {
    buttons_[index(c)] =
        addScaledPicture(layer, numbered("Dressup_Leftpanel%d.png", c), kButtonHomes[index(c)]);
    panels_[index(c)] = addScaledPicture(layer, numbered("Dressup_Rightpanel%d.png", c), kParked);
  }
  up_ = addScaledPicture(layer, "Dressup_OnUP.png", kUpAtSetUp, 1);
  down_ = addScaledPicture(layer, "Dressup_OnDown.png", kDownAtSetUp, 1);
  up_->setOpacity(kDisabled);

  // CreateThumb: every thumbnail in its panel's slot, pages after the first squeezed flat.
  for (int c = 1; c <= kCategoryCount; ++c) {
    const CategoryInfo& info = category(c);
    auto& list = thumbs_[index(c)];
    list.clear();
    for (int k = 1; k <= info.count; ++k) {
      auto* thumb = zr::Sprite::create(numbered(info.thumbFormat, k));
      thumb->setPosition(slotOf(info, k));
      // Thumbnails are children of their panel, so they travel with it and their slots need no
      // conversion to the layer's space.
      panels_[index(c)]->addChild(thumb);
      if (pageOf(info, k) > 0) thumb->setScaleX(0);
      // Item k lands at position k - 1, which thumb() relies on.
      list.push_back(thumb);
    }
  }
}

void WardrobeControls::entryEffect() {
  button(1)->setPosition(at(kButtonHomes[0] + zr::Vec2(30, 0)));
  for (int c = 2; c <= kCategoryCount; ++c) {
    const zr::Vec2 home = kButtonHomes[index(c)];
    // t is both the wait and the length of the slide, so the buttons arrive one after another:
    // button 2 at 0.4 s, button 6 at 1.2 s.
    const float t = 0.1f * static_cast<float>(c);
    button(c)->setPosition(at(home - zr::Vec2(100, 0)));
    button(c)->runAction(
        zr::Sequence::create(zr::DelayTime::create(t), zr::MoveTo::create(t, at(home))));
  }
  placeAfter(panel(1), 0.7f, kPanelAtEntry);
  placeAfter(up_, 0.7f, kUpAtEntry);
  placeAfter(down_, 0.7f, kDownAtEntry);
}

void WardrobeControls::switchTo(int c) {
  // The state changes at once, before the delayed moves run, so current() already names the new
  // category while its panel is still off the screen.
  current_ = c;
  page_ = 0;
  // After 0.2 s everything goes home or off the screen; the new category's button steps
  // out at once, and its panel with the arrows comes in 0.5 s later.
  for (int k = 1; k <= kCategoryCount; ++k) {
    const zr::Vec2 home = kButtonHomes[index(k)];
    moveInSteps(button(k), {k == c ? home + zr::Vec2(25, 0) : home}, 0.0f);
    if (k == c)
      moveInSteps(panel(k), {kPanelParked, kPanelShown}, 0.5f);
    else
      moveInSteps(panel(k), {kPanelParked}, 0.0f);
  }
  moveInSteps(up_, {kUpParked, kUpShown}, 0.5f);
  moveInSteps(down_, {kDownParked, kDownShown}, 0.5f);
  showFirstPages();
  // Down can be enabled without a check because each category in the table has at least two pages.
  down_->setOpacity(kEnabled);
  up_->setOpacity(kDisabled);
}

void WardrobeControls::showFirstPages() {
  for (int c = 1; c <= kCategoryCount; ++c) {
    const CategoryInfo& info = category(c);
    for (int k = 1; k <= info.count; ++k)
      thumb(c, k)->setScaleX(pageOf(info, k) == 0 ? 1.0f : 0.0f);
  }
}

void WardrobeControls::hideThumbs(int c) {
  for (zr::Sprite* t : thumbs_[index(c)]) t->setScaleX(0);
}

void WardrobeControls::growPage(int c, int page) {
  const CategoryInfo& info = category(c);
  for (int k = 1; k <= info.count; ++k)
    if (pageOf(info, k) == page) thumb(c, k)->runAction(zr::ScaleTo::create(0.5f, 1.0f, 1.0f));
}

void WardrobeControls::pageDown() {
  const CategoryInfo& info = category(current_);
  if (page_ >= lastPage(info)) return;  // the disabled button's guard, kept here too
  page_ += 1;
  zr::log("counter is %d", page_);
  hideThumbs(current_);
  growPage(current_, page_);
  // The arrows change only at the ends of the range. Hair has pages 0 to 3: reaching 1 enables up,
  // reaching 3 disables down. Shoes have just pages 0 and 1, so both happen in the same step.
  if (page_ == 1) up_->setOpacity(kEnabled);
  if (page_ == lastPage(info)) down_->setOpacity(kDisabled);
}

void WardrobeControls::pageUp() {
  const CategoryInfo& info = category(current_);
  if (page_ <= 0) return;
  hideThumbs(current_);
  growPage(current_, page_ - 1);
  // page_ still holds the page being left, so these tests ask where the turn started: leaving the
  // last page enables down, leaving page 1 disables up. Lowering page_ before them would shift
  // both by one page.
  if (page_ == lastPage(info)) down_->setOpacity(kEnabled);
  if (page_ == 1) up_->setOpacity(kDisabled);
  page_ -= 1;
}

bool WardrobeControls::upAccepts(zr::Vec2 p) const {
  // A disabled arrow has opacity 150, so 151 is the lowest value that passes; downAccepts draws
  // the same line with > 150.
  return contains(up_, p) && up_->numberOfRunningActions() == 0 && up_->getOpacity() >= 151;
}

bool WardrobeControls::downAccepts(zr::Vec2 p) const {
  return contains(down_, p) && down_->numberOfRunningActions() == 0 && down_->getOpacity() > 150;
}

void WardrobeControls::pressUpDown(zr::Node* b) {
  const float m = meanScale();
  // This delay moves nothing. It only keeps the action count above zero, so the arrow refuses taps
  // for 2 s although the bounce lasts 0.5 s.
  b->runAction(zr::DelayTime::create(2.0f));
  b->runAction(zr::EaseBackInOut::create(
      zr::Sequence::create(zr::ScaleTo::create(0.25f, 1.1f * m), zr::ScaleTo::create(0.25f, m))));
}

int WardrobeControls::switchableButtonAt(zr::Vec2 p) const {
  for (int c = 1; c <= kCategoryCount; ++c) {
    if (!contains(button(c), p)) continue;
    // A busy or current button is passed over rather than ending the search, so another button
    // under the same point can still answer.
    if (button(c)->numberOfRunningActions() > 0 || panel(c)->numberOfRunningActions() > 0) continue;
    if (c == current_) continue;
    return c;
  }
  return 0;
}

int WardrobeControls::shownThumbAt(int c, zr::Vec2 p) const {
  // Thumbnail boxes are in the panel's space, so the point is converted once before the loop. If
  // boxes overlap, the lowest item number wins.
  const zr::Vec2 inPanel = panel(c)->getParentToNodeTransform().apply(p);
  const CategoryInfo& info = category(c);
  for (int k = 1; k <= info.count; ++k) {
    zr::Sprite* t = thumb(c, k);
    if (t->getScaleX() > 0 && contains(t, inPanel)) return k;
  }
  return 0;
}

bool WardrobeControls::meetsHeightBound(int c, int k) const {
  const CategoryInfo& info = category(c);
  // The content size ignores scaling, so a squeezed thumbnail gives the same answer as a shown
  // one. Both comparisons are strict: hair needs more than 197, shoes less than 118, and a height
  // equal to the bound fails.
  const float h = thumb(c, k)->getContentSize().height;
  return info.tallerThanBound ? h > info.heightBound : h < info.heightBound;
}
