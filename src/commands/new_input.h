// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "picture/lazy_picture.h"

namespace rozvinka {

// The picture side of "Nové zadání": stops the tracing (angleLimit, then
// currentAngle, set to 0), sets the brush white, which creates the picture if
// no command has yet, and fills the whole picture white. The window then
// empties the fields, focuses d, repaints and hides the image area.
// Returns the pixels changed.
PixelRect ClearForNewInput(CurveState &state, LazyPicture &picture);

} // namespace rozvinka
