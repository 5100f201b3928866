// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "picture/picture.h"

namespace rozvinka {

// The second half of an accepted OK: draws, over whatever the picture holds,
// the fixed circle (red, 2 px, white inside, radius 30 about the centre), the
// yellow axes through the centre (10 px short of the edges), the blue rolling
// line in its starting column xs = cx + trunc(pointDistance + baseRadius), from
// 50 px above the bottom up to row 51, and the start marker around (xs, cy).
// Leaves the pen blue and 1 px wide and the brush white. Returns the pixels changed.
PixelRect DrawReferenceScene(Picture &picture, const CurveState &state);

} // namespace rozvinka
