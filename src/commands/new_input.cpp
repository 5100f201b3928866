// SPDX-License-Identifier: MIT
#include "commands/new_input.h"

namespace rozvinka {

// Zeroes the two angles, then whitens the whole picture; the curve's radius, distance and ratio
// keep their values.
PixelRect ClearForNewInput(CurveState &state, LazyPicture &picture)
{
    state.angleLimit = 0.0;
    state.currentAngle = 0.0;
    Picture &surface = picture.get();
    surface.setBrushColor(White);
    return surface.fillRect(0, 0, picture.width(), picture.height());
}

} // namespace rozvinka
