#pragma once
// Round icon buttons and the icons on them. Buttons read without words: a white icon on
// a round button; the off state is the same icon on a quiet grey with a red slash.
#include <functional>

#include "tools/art/canvas.h"

namespace zrgen::art {

// An icon painter draws centred on (cx, cy) within a square of side s.
using IconPainter = std::function<void(Canvas&, double cx, double cy, double s)>;

void iconHome(Canvas& c, double cx, double cy, double s);
void iconMusic(Canvas& c, double cx, double cy, double s);
void iconMic(Canvas& c, double cx, double cy, double s);
void iconSpeaker(Canvas& c, double cx, double cy, double s);
void iconShare(Canvas& c, double cx, double cy, double s);
void iconGear(Canvas& c, double cx, double cy, double s);
void iconPlay(Canvas& c, double cx, double cy, double s);
void iconCamera(Canvas& c, double cx, double cy, double s);
void iconClose(Canvas& c, double cx, double cy, double s);
// An arrow pointing left (dir -1) or right (dir +1).
void iconArrow(Canvas& c, double cx, double cy, double s, int dir);

enum class ButtonState { On, Off };

// A round button of radius r: soft shadow, shaded body, white rim, gloss, then the icon.
void paintRoundButton(Canvas& c, double cx, double cy, double r, const Color& base,
                      const IconPainter& icon, ButtonState state = ButtonState::On);
// Fills the whole canvas with one button (the usual button picture).
void paintButtonPicture(Canvas& c, const Color& base, const IconPainter& icon,
                        ButtonState state = ButtonState::On);

}  // namespace zrgen::art
