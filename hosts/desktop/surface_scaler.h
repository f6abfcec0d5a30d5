#pragma once
// Stretches the frame over a window's own surface (32-bit XRGB pixels) bilinearly,
// and only the rows of the surface that a band of changed frame rows can reach: each
// surface pixel is computed from the whole frame's mapping, so a band comes out exactly
// as the same rows of a whole stretch and no seam shows where bands meet.
#include <cstdint>

#include "engine/base/draw.h"
#include "engine/base/image.h"

namespace desktop {

// The surface rows [y0, y1) of a surface `surfaceHeight` high whose pixels read from
// the frame rows `changed` (frame `frameHeight` high), with a row to spare either side.
zr::RowRange surfaceRowsFor(zr::RowRange changed, int frameHeight, int surfaceHeight);

// Draws surface rows `rows` of the stretched frame into `pixels` (w x h, `pitch` bytes
// a row, x8r8g8b8). False when pixman cannot wrap either picture.
bool stretchRows(const zr::Image& frame, uint32_t* pixels, int w, int h, int pitch,
                 zr::RowRange rows);

}  // namespace desktop
