// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "picture/geometry.h"
#include "picture/lazy_picture.h"

namespace rozvinka {

// One tick of the 10 ms tracing timer.
//
// Idle (angleLimit not above 0): does nothing at all, not even set the pen.
// Otherwise sets the pen black and 2 pixels wide, moves to the curve's point at
// currentAngle, advances currentAngle by one degree while it is below
// angleLimit, and draws to the point at the angle now reached. Once the curve is
// complete (360) every tick draws the zero-length segment at the point at 360.
//
// The start of each segment is computed afresh from the state, so after an OK
// that changes the ratio in mid-curve the next segment belongs to the new curve.
// The centre is the middle of the picture, which the tick uses only when it
// draws (an accepted OK has created it by then). Returns the pixels changed.
PixelRect AdvanceTracing(CurveState &state, LazyPicture &picture);

} // namespace rozvinka
