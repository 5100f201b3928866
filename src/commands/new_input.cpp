// SPDX-License-Identifier: MIT
#include "commands/new_input.h"

namespace rozvinka {

PixelRect ClearForNewInput(CurveState &state, LazyPicture &picture)
{
    state.AngleLimit = 0.0;
    state.CurrentAngle = 0.0;
    Picture &surface = picture.get();
    surface.BrushColor(clWhite);
    return surface.FillRect(0, 0, picture.width(), picture.height());
}

} // namespace rozvinka
