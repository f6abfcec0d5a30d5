// The bottom panel: ten category layers on one long strip of 18 pages, the arrows that
// page through it, and the idle bounce of a random item of the page in view.
#include <cstdio>
#include <functional>

#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "makeup/makeup_layout.h"
#include "makeup/makeup_panel_layout.h"
#include "makeup/phase2_makeup_view.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"

namespace {

using namespace makeup;

// A format with a single %d ignores the extra b, so its default of 0 does no harm. Names longer
// than 95 characters are cut.
std::string numbered(const char* fmt, int a, int b = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

zr::Sprite* addPicture(zr::Node* parent, const std::string& file, zr::Vec2 at, int z = 0) {
  zr::Sprite* s = zr::Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  parent->addChild(s, z);
  return s;
}

// A child at a point of its parent's own picture (its content space), unscaled.
zr::Sprite* addChildPicture(zr::Node* parent, const std::string& file, zr::Vec2 at, int z = 0) {
  zr::Sprite* s = zr::Sprite::create(file);
  s->setPosition(at);
  parent->addChild(s, z);
  return s;
}

// Scale to 0.9 of rest in 0.3 s and back, forever: the chosen lash bottle.
void pulseBottle(zr::Node* bottle) {
  // Both scales are absolute, so the loop does not drift. It runs until the bottle's actions are
  // stopped, perhaps mid-pulse, which is why pickLashBottle sets the scale again after stopping
  // it.
  bottle->runAction(zr::RepeatForever::create(
      zr::Sequence::create({zr::ScaleTo::create(0.3f, 0.9f * posX(), 0.9f * posY()),
                            zr::ScaleTo::create(0.3f, posX(), posY())})));
}

}  // namespace

// Fills the panel_ pointers that paging, the idle bounce and the picks rely on, so it must run
// before them.
void Phase2_MakeUpView::createBottomPanel() {
  panel_.layer = zr::Layer::create();
  addChild(panel_.layer, 3);
  zr::Sprite* strip = addPicture(panel_.layer, "panel_new.png", kStripAt);
  strip->setScale(posX(), posY() * 1.6f);
  panel_.rightArrow = addPicture(panel_.layer, kRightArrow, kRightArrowAt, 10);
  panel_.leftArrow = addPicture(panel_.layer, kLeftArrow, kLeftArrowAt, 10);
  for (zr::Sprite* arrow : {panel_.rightArrow, panel_.leftArrow}) arrow->setScale(posX(), posY());

  for (const CategoryLayout& c : kCategories) {
    zr::Layer* layer = zr::Layer::create();
    layer->setPosition(kOffRight * posX(), 0);
    panel_.layer->addChild(layer);
    panel_.category[c.tool - 1] = layer;
    auto& items = panel_.items[c.tool - 1];
    for (int i = 0; i < c.count; ++i) {
      // Lens i = 0 takes picture 2, matched by the i + 2 in pickWorn. The x grows by step, with
      // breakGap before item 6: lens i = 5 sits at 116 + 4 * 130 + 245 = 881, which the second
      // page's shift of -700 brings to 181.
      zr::Sprite* item =
          addPicture(layer, numbered(c.picture, c.firstNumber + i), {itemX(c, i), c.first.y});
      if (c.uniformScale)
        item->setScale(meanScale());
      else
        item->setScale(posX(), posY());
      items.push_back(item);
      switch (c.tool) {
        case 2:
          addChildPicture(item, "Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_Shadow.png",
                          kLashShadowAt, -1);
          break;
        case 3:
          // Brush and shadow are children of their own, so pickEyeShadow can hide both while the
          // coloured item stays on the panel.
          panel_.shadowBrushShadow[i] = addChildPicture(
              item, "Phase2_CHAR_EYE-SHADOW_OnPanel_Brush_Shadow.png", kShadowBrushAt);
          panel_.shadowBrush[i] =
              addChildPicture(item, "Phase2_CHAR_EYE-SHADOW_OnPanel_Brush.png", kShadowBrushAt);
          break;
        case 4:
          panel_.lipstickShadow[i] =
              addChildPicture(item, "Phase2_CHAR_Lips_OnPanel_Shadow.png", kLipstickShadowAt, -1);
          break;
        case 5:
        case 6: {
          // Tool 5 gives set 1 and tool 6 gives set 2; the picture name takes set, the arrays set
          // - 1.
          const int set = c.tool - 4;
          panel_.boxBrush[set - 1][i] = addChildPicture(
              item, numbered("Phase2_CHAR_BLUSH_SET%d_OnPanel_Brush_%d.png", set, i + 1),
              kBoxBrushAt[set - 1]);
          break;
        }
        default:
          break;
      }
    }
    if (c.tool == 2) {
      for (int k = 0; k < 4; ++k) {
        zr::Sprite* brush = addPicture(layer,
                                       numbered("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_%d_%d.png",
                                                eyeLashColorBottleNoSet, k + 1),
                                       {kLashBrushFirst.x + kLashBrushStep * k, kLashBrushFirst.y});
        brush->setScale(posX(), posY());
        addChildPicture(brush, "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_Shadow.png", kLashShadowAt,
                        -1);
        panel_.lashBrushes[k] = brush;
      }
      const int bottle = eyeLashColorBottleNoSet;
      // Outside 1 to 4 there is no bottle to pulse, and the index would leave the four items.
      if (bottle >= 1 && bottle <= 4) pulseBottle(items[bottle - 1]);
    }
  }

  panel_.shadowBrushInUse =
      addPicture(panel_.layer, "Phase2_CHAR_EYE-SHADOW_OnUse_Brush_Use.png", {0, 0}, 10);
  panel_.shadowBrushInUse->setVisible(false);
  // Unlike the eye shadow brush, this one is a child of the view itself and waits off screen
  // instead of being hidden.
  panel_.blushBrushInUse =
      addPicture(this, "Phase2_CHAR_BLUSH_SET1_OnUse_Brush_1.png", kOffScreen, 11);
}

void Phase2_MakeUpView::moveCategory(int tool, float x) {
  zr::Layer* layer = panel_.category[tool - 1];
  // A slide still under way is dropped first, or two moves would pull at the same layer. The new
  // slide starts from wherever the layer is.
  layer->stopAllActions();
  layer->runAction(zr::MoveTo::create(0.7f, {x * posX(), 0}));
}

void Phase2_MakeUpView::setToolOnPanel(int tool) {
  if (tool < 1 || tool > kMakeUpCategories) return;
  setToolNo(tool);
  for (zr::Sprite* arrow : {panel_.leftArrow, panel_.rightArrow}) {
    arrow->setVisible(false);
    // The half second also blocks taps, because arrowAnswers refuses an arrow with a running
    // action.
    arrow->runAction(zr::Sequence::create({zr::DelayTime::create(0.5f), zr::Show::create()}));
  }
  zr::Layer* layer = panel_.category[tool - 1];
  if (tool == 1) {
    layer->stopAllActions();
    layer->runAction(zr::EaseSineOut::create(zr::MoveTo::create(0.5f, {0, 0})));
    panel_.leftArrow->setOpacity(kDimmed);
    return;
  }
  // Tool 4, for example, opens on page 5, where its layer rests at x = 0.
  st_.page = kFirstPage[tool - 1];
  moveCategory(tool, 0);
}

namespace {

// From page 4 the next step sends layer 3 to -1500 and brings layer 4 to 0. A step inside one
// category leaves b at tool 0, which is skipped.
void applyStep(const PageStep& step, const std::function<void(int, float)>& move) {
  for (const LayerMove& m : {step.a, step.b})
    if (m.tool != 0) move(m.tool, m.x);
}

}  // namespace

void Phase2_MakeUpView::clickOnNextButton() {
  // Page 17 has an empty entry, so the last page leads nowhere. The table is indexed by the page
  // being left, so the page is counted up last.
  if (st_.page < 0 || st_.page >= kPageCount || kNextPage[st_.page].tool == 0) return;
  applyStep(kNextPage[st_.page], [this](int t, float x) { moveCategory(t, x); });
  setToolNo(kNextPage[st_.page].tool);
  if (st_.page == 0) panel_.leftArrow->setOpacity(255);
  // This step arrives on the last page: at opacity 150 the right arrow no longer answers, and the
  // plain picture replaces the selected one set by pageWithArrow.
  if (st_.page == 16) {
    panel_.rightArrow->setOpacity(kDimmed);
    panel_.rightArrow->setTexture(kRightArrow);
  }
  ++st_.page;
}

void Phase2_MakeUpView::clickOnPreviousButton() {
  // From page 16, layer 9 returns to -1480, layer 10 goes back to 768 and the page becomes 15.
  // Page 0 has an empty entry.
  if (st_.page < 0 || st_.page >= kPageCount || kPreviousPage[st_.page].tool == 0) return;
  applyStep(kPreviousPage[st_.page], [this](int t, float x) { moveCategory(t, x); });
  setToolNo(kPreviousPage[st_.page].tool);
  if (st_.page == 1) {
    panel_.leftArrow->setOpacity(kDimmed);
    panel_.leftArrow->setTexture(kLeftArrow);
  }
  --st_.page;
}

void Phase2_MakeUpView::restartZoom(float firstAfter) {
  // Unscheduling first lets the new delay count even when the bounce is already running, so a pick
  // or page turn is followed by a quiet spell.
  unschedule(&Phase2_MakeUpView::zoomInZoomOut);
  schedule(&Phase2_MakeUpView::zoomInZoomOut, 1.0f, 100000, firstAfter);
}

// An arrow answers when it holds the touch, is still and is not dimmed.
bool Phase2_MakeUpView::arrowAnswers(bool left, zr::Vec2 p) const {
  const zr::Sprite* arrow = left ? panel_.leftArrow : panel_.rightArrow;
  // The arrow's box is in the panel layer's space, so the layer's position is taken off the touch
  // point.
  const zr::Vec2 inPanel = p - panel_.layer->getPosition();
  return arrow->boundingBox().containsPoint(inPanel) && arrow->numberOfRunningActions() == 0 &&
         arrow->getOpacity() >= kArrowLive;
}

void Phase2_MakeUpView::pageWithArrow(bool left) {
  zr::Sprite* arrow = left ? panel_.leftArrow : panel_.rightArrow;
  zr::Sprite* other = left ? panel_.rightArrow : panel_.leftArrow;
  // Paging leaves a half-painted cheek behind: its count starts again (its markers stay
  // where they were).
  st_.leftBlushCount = st_.rightBlushCount = 0;
  st_.leftCheekDone = st_.rightCheekDone = false;
  // This must come before the page step: on reaching either end the step puts the plain picture
  // back, and setting it later would undo that.
  arrow->setTexture(left ? kLeftArrowSelected : kRightArrowSelected);
  const float x = posX(), y = posY();
  arrow->runAction(zr::Sequence::create(
      {zr::ScaleTo::create(0.2f, 0.8f * x, 0.8f * y), zr::ScaleTo::create(0.2f, x, y),
       zr::ScaleTo::create(0.2f, 0.9f * x, 0.9f * y),
       zr::EaseBackOut::create(zr::ScaleTo::create(0.2f, x, y))}));
  other->setTexture(left ? kRightArrow : kLeftArrow);
  if (left)
    clickOnPreviousButton();
  else
    clickOnNextButton();
  // After a page step the way back is open, so the other arrow is lit even if it was dimmed.
  other->setOpacity(255);
  restartZoom(1.0f);
  setTouchEnabled(false);
  // The 0.7 s equals the length of the slide in moveCategory.
  scheduleOnce(&Phase2_MakeUpView::touchOnOff, 0.7f);
}

void Phase2_MakeUpView::zoomInZoomOut() {
  for (const BounceRow& row : kBounces) {
    if (row.tool != st_.toolNo || st_.page < row.firstPage || st_.page > row.lastPage) continue;
    const uint32_t r = zr::rng().next();
    // Mod 5 suits a page of five. The mask gives 0 to 3, for the four lash brushes and the second
    // lens page, which holds four items.
    const int pick = static_cast<int>(row.mask ? (r & 3u) : (r % 5u));
    // Unmasked rows add 5 for each page past their first: tool 4 on page 6 with pick 3 gives (6 -
    // 5) * 5 + 3 = 8. The masked lens row adds a fixed 5, giving 5 to 8.
    const int index = (st_.page - row.firstPage) * (row.mask ? 0 : 5) + pick +
                      (row.mask && row.what == Bouncer::Items ? 5 : 0);
    zr::Sprite* target = nullptr;
    switch (row.what) {
      case Bouncer::Items: {
        const auto& items = panel_.items[row.tool - 1];
        if (index < static_cast<int>(items.size())) target = items[index];
        break;
      }
      case Bouncer::LashBrushes:
        target = panel_.lashBrushes[pick];
        break;
      case Bouncer::ShadowBrushes:
        target = panel_.shadowBrush[index];
        break;
      case Bouncer::BoxBrushes:
        target = panel_.boxBrush[row.tool - 5][pick];
        break;
    }
    if (!target) return;
    // A child already carries its parent's scale, so it rests at 1; the mean scale would otherwise
    // be applied twice.
    const float rest = row.childScale ? 1.0f : meanScale();
    target->runAction(
        zr::Sequence::create({zr::ScaleTo::create(0.2f, row.small * rest),
                              zr::EaseBackOut::create(zr::ScaleTo::create(0.2f, rest))}));
    // The page ranges in the table do not overlap, so no later row could match.
    return;
  }
}
