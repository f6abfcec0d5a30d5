#pragma once
// The settings panel every activity carries: a round main button in the top-left corner
// that slides out four sub-buttons (home, music, voices, share), and the previous and
// next buttons that walk the activities in their fixed order (spa, hair salon, make-up,
// dress-up, photo shoot). It also writes the make-up's painted layers when the make-up
// is left, and makes the share picture.
#include <array>

#include "engine/core/layer.h"
#include "shell/activity.h"

namespace zr {
class Menu;
class MenuItem;
class MenuItemImage;
}  // namespace zr
class ActivityScene;

class SettingPanel : public zr::Layer {
 public:
  enum Tag {
    kMain = 1000,
    kHome = 1001,
    kMusic = 1002,
    kVoice = 1003,
    kShare = 1004,
    kPrevious = 1005,
    kNext = 1006
  };

  ZR_CREATE_FUNC(SettingPanel)
  ~SettingPanel() override;
  bool init() override;

  // Builds the buttons. layout 0: sub-buttons slide down; 1: to the right; 4: to the
  // right, starting where the previous button sits, which joins the row as the fifth.
  void setSettingPanel(bool previous, bool next, int layout);
  void showSettingPanel();
  void hideSettingPanel();
  void enablePanel();
  void disablePanel();
  // The tap call-back of every button.
  void actionOnSettingPanel(zr::MenuItem* item);
  void stopShareMultiClick();

  // The button with that tag, or null when the panel has none.
  zr::MenuItemImage* button(int tag) const;
  bool isOpen() const { return open_; }
  bool isNavigating() const { return navigating_; }
  bool isShareBusy() const { return shareBusy_; }
  zr::Menu* menu() const { return menu_; }

  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;

  static constexpr const char* kClickSound = "Other button.mp3";

 private:
  static constexpr zr::Vec2 kMainPosition{50, 969};

  zr::MenuItemImage* makeButton(const char* picture, int tag);
  void press(zr::Node* button);
  ActivityScene* activity() const;
  void toggleOpen();
  void close();
  void open();
  void goHome();
  void toggleMusic();
  void toggleVoice();
  void share();
  void goPrevious();
  void goNext();
  // Leaves the activity for `level`'s scene in a 0.5 s fade.
  void leaveTo(Activity next);
  bool drawActivityToSharedPicture();
  zr::Vec2 previousRestPosition() const;
  zr::Vec2 slideTarget(int i, zr::Node* button) const;
  void recordTouch(const zr::TouchList& touches);

  zr::Menu* menu_ = nullptr;
  std::array<zr::MenuItemImage*, 7> buttons_{};  // by tag - 1000
  int layout_ = 1;
  bool hasPrevious_ = false, hasNext_ = false;
  bool open_ = false;
  bool navigating_ = false;
  bool shareBusy_ = false;
  zr::Vec2 lastTouch_;
};
