// SPDX-License-Identifier: MIT
#include "model/tracing.h"

#include "model/curve_point.h"

namespace rozvinka {

PixelRect AdvanceTracing(CurveState &state, LazyPicture &lazyPicture)
{
    if (!(state.angleLimit > 0.0))
        return {};

    Picture &picture = lazyPicture.get();
    picture.setPenColor(Black);
    picture.setPenWidth(2);
    const std::int32_t cx = picture.width() / 2;
    const std::int32_t cy = picture.height() / 2;
    const PixelPoint from = CurvePoint(state, state.currentAngle, cx, cy);
    picture.moveTo(from.x, from.y);
    if (state.currentAngle < state.angleLimit)
        state.currentAngle += 1.0;
    const PixelPoint to = CurvePoint(state, state.currentAngle, cx, cy);
    return picture.lineTo(to.x, to.y);
}

namespace {

bool isTracing(const CurveState &state) { return state.angleLimit > 0.0; }
bool isComplete(const CurveState &state) { return !(state.currentAngle < state.angleLimit); }

} // namespace

PixelRect TracingTicks::tick(CurveState &state, LazyPicture &picture)
{
    const bool drawsEnd = isTracing(state) && isComplete(state);
    const PixelRect changed = AdvanceTracing(state, picture);
    if (drawsEnd)
        m_isEndDrawn = true;
    return changed;
}

bool TracingTicks::isNeeded(const CurveState &state) const
{
    return isTracing(state) && (!isComplete(state) || !m_isEndDrawn);
}

} // namespace rozvinka
