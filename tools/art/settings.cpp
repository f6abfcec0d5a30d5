// The settings panel every activity carries: the main button (a gear) that slides out
// home, music, voice and share, and the previous and next buttons. All are round buttons
// of one size; the music and voice switches have an off state.
#include "tools/art/icons.h"
#include "tools/core/registry.h"

namespace zrgen::art {
namespace {

using namespace palette;

// One size for the panel's buttons: the slide-out steps (w + 10, w + 5, h + 10) are
// measured from it, and five of them fit left of the next button at x 718.
constexpr int kButton = 84;

PictureRecipe button(std::string name, Color base, IconPainter icon,
                     ButtonState state = ButtonState::On) {
  return {std::move(name), kButton, kButton, 1, 1, [base, icon, state](Canvas& c) {
            paintButtonPicture(c, base, icon, state);
          }};
}

IconPainter arrow(int dir) {
  return [dir](Canvas& c, double x, double y, double s) { iconArrow(c, x, y, s, dir); };
}

const bool registered = registerPictures(
    "settings", {
                    button("Setting_1_1.png", kPurple, iconGear),
                    button("Setting_2_1.png", kButtonOn, iconHome),
                    button("Setting_3_1.png", kButtonOn, iconMusic),
                    button("Setting_3_2.png", kButtonOn, iconMusic, ButtonState::Off),
                    button("Setting_4_1.png", kButtonOn, iconMic),
                    button("Setting_4_2.png", kButtonOn, iconMic, ButtonState::Off),
                    button("Setting_5_1.png", kButtonOn, iconShare),
                    button("Setting_previous-button.png", kButtonArrow, arrow(-1)),
                    button("Setting_next-button.png", kButtonArrow, arrow(1)),
                });

}  // namespace
}  // namespace zrgen::art
