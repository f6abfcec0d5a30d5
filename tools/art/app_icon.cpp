#include "tools/art/app_icon.h"

#include "tools/art/girl.h"
#include "tools/art/shapes.h"

namespace zrgen::art {

using namespace palette;

void drawAppIcon(Canvas& c) {
  cairo_t* cr = c.cr();
  const double u = kIconUnits;
  // The badge: the title's sky, a sun and a hill, inside a rounded square.
  roundedRect(cr, 8, 8, u - 16, u - 16, 48);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillTitleSky(cr, 8, u - 8);
  paintSoftGlow(c, 206, 56, 44, withAlpha(kYellow, 0.55));
  circle(cr, 206, 56, 22);
  c.fillShaded(kYellow, 0.5, 0.0);
  hill(cr, -20, u + 20, u - 8, 190, 1.6, 0.2, u);
  c.fillOutlined(verticalGradient(cr, rgb(0xa8e6b8), rgb(0x8fd6a8)));
  // The girl's head, large, with happy eyes: the face (200 units wide in face units)
  // fills most of the badge; her hair falls past its bottom edge.
  GirlLook look;
  look.eyes = Eyes::Happy;
  look.mouth = Mouth::Grin;
  look.dress = kPink;
  paintShoulders(c, 128, 142, 0.78, look);
  paintHead(c, 128, 142, 0.78, look);
  cairo_restore(cr);
  roundedRect(cr, 8, 8, u - 16, u - 16, 48);
  c.stroke(kOutline, 2 * kLineWeight);
}

}  // namespace zrgen::art
