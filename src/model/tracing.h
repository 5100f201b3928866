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

// Whether the tracing timer has work, for a shell that lets it sleep while a
// tick would change nothing. A tick changes the picture while the curve
// grows, and may once more when it is complete: the zero-length segment at
// its end, which the last growing segment leaves free. After that every
// tick draws the same pixels with the same pen again, until a command (OK,
// New input, the first activation) changes the state or the picture.
class TracingTicks
{
public:
    // Runs one tick (AdvanceTracing) and returns the pixels it changed.
    PixelRect tick(CurveState &state, LazyPicture &picture);
    // A command changed the state or the picture: the end of a complete
    // curve is drawn again.
    void noteChange() { m_isEndDrawn = false; }
    // Whether a tick now could change anything.
    bool isNeeded(const CurveState &state) const;

private:
    bool m_isEndDrawn = false;
};

} // namespace rozvinka
