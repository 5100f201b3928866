// SPDX-License-Identifier: MIT
#include "commands/reference_scene.h"

#include "model/curve_point.h"

namespace rozvinka {

PixelRect DrawReferenceScene(Picture &picture, const CurveState &state)
{
    const std::int32_t width = picture.width();
    const std::int32_t height = picture.height();
    const std::int32_t cx = width / 2;
    const std::int32_t cy = height / 2;
    PixelRect changed;

    picture.setBrushColor(White);
    picture.setPenColor(Red);
    picture.setPenWidth(2);
    changed = changed.united(picture.drawEllipse(
        cx + CircleRadius, cy - CircleRadius, cx - CircleRadius, cy + CircleRadius));

    picture.setPenColor(Yellow);
    picture.setPenWidth(1);
    picture.moveTo(width - 10, cy);
    changed = changed.united(picture.lineTo(10, cy));
    picture.moveTo(cx, height - 10);
    changed = changed.united(picture.lineTo(cx, 10));

    picture.setPenColor(Blue);
    // The column of the curve's point at angle 0.
    const long double startOffset
        = static_cast<long double>(state.pointDistance) + state.baseRadius;
    const std::int32_t xs = cx + TruncateOffset(startOffset);
    picture.moveTo(xs, height - 50);
    changed = changed.united(picture.lineTo(xs, 50));
    // Two columns right of xs, three left: the marker is one column off centre.
    changed = changed.united(picture.drawEllipse(xs + 2, cy - 3, xs - 3, cy + 3));
    return changed;
}

} // namespace rozvinka
