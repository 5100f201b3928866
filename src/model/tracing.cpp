// SPDX-License-Identifier: MIT
#include "model/tracing.h"

#include "model/curve_point.h"

namespace rozvinka {

PixelRect AdvanceTracing(CurveState &state, LazyPicture &lazyPicture)
{
    if (!(state.AngleLimit > 0.0))
        return {};

    Picture &picture = lazyPicture.get();
    picture.PenColor(clBlack);
    picture.PenWidth(2);
    const std::int32_t cx = picture.width() / 2;
    const std::int32_t cy = picture.height() / 2;
    const PixelPoint from = CurvePoint(state, state.CurrentAngle, cx, cy);
    picture.MoveTo(from.x, from.y);
    if (state.CurrentAngle < state.AngleLimit)
        state.CurrentAngle += 1.0;
    const PixelPoint to = CurvePoint(state, state.CurrentAngle, cx, cy);
    return picture.LineTo(to.x, to.y);
}

} // namespace rozvinka
