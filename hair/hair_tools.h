#pragma once
// What each salon tool does to the hair during one accepted move of the finger. Every
// tool walks the front strands in index order and then the back strands, changing every
// strand that passes its test, unless its own rule says otherwise.
#include "hair/hair_model.h"

namespace hair {

// The current touch: where it began and where the finger is now (layer space).
struct Stroke {
  zr::Vec2 start;
  zr::Vec2 p;
};

// Washing.
void shampooMethod(HairModel& m, const Stroke& s);  // a bubble on the first strand under p
void showerMethod(HairModel& m, const Stroke& s);   // one front and one back strand per move
void towelMethod(HairModel& m, const Stroke& s);    // swings strands, wipes bubbles and drops
// Styling and cutting.
void hairOilMethod(HairModel& m, const Stroke& s);  // the grower
void combMethod(HairModel& m, const Stroke& s);
void blowerMethod(HairModel& m, zr::Vec2 p);      // the dryer's rule alone (also at set-up)
void dryerMethod(HairModel& m, const Stroke& s);  // the particle at p, then the rule
void scissorMethod(HairModel& m, const Stroke& s);
void trimmerMethod(HairModel& m, const Stroke& s);
void razorMethod(HairModel& m, const Stroke& s);
void straightMethod(HairModel& m, const Stroke& s);
void curlMethod(HairModel& m, const Stroke& s);
void softCurlMethod(HairModel& m, const Stroke& s);
void colorMethod(HairModel& m, const Stroke& s);

}  // namespace hair
