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

    picture.BrushColor(clWhite);
    picture.PenColor(clRed);
    picture.PenWidth(2);
    changed = changed.united(picture.Ellipse(cx + 30, cy - 30, cx - 30, cy + 30));

    picture.PenColor(clYellow);
    picture.PenWidth(1);
    picture.MoveTo(width - 10, cy);
    changed = changed.united(picture.LineTo(10, cy));
    picture.MoveTo(cx, height - 10);
    changed = changed.united(picture.LineTo(cx, 10));

    picture.PenColor(clBlue);
    // The column of the curve's point at angle 0.
    const long double startOffset
        = static_cast<long double>(state.PointDistance) + state.BaseRadius;
    const std::int32_t xs = cx + TruncateOffset(startOffset);
    picture.MoveTo(xs, height - 50);
    changed = changed.united(picture.LineTo(xs, 50));
    // Two columns right of xs, three left: the marker is one column off centre.
    changed = changed.united(picture.Ellipse(xs + 2, cy - 3, xs - 3, cy + 3));
    return changed;
}

} // namespace rozvinka
