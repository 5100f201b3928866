// SPDX-License-Identifier: MIT
#include "ui/screen_placement.h"

#include "shell/placement.h"

namespace rozvinka {

// Converts Qt sizes, rectangles and margins to the plain structs of shell/placement.h, lets the
// functions of the same names there do the centring, and converts the result back. The argument
// types and count pick the overload. The one that takes a ratio also does arithmetic of its own,
// in the window system's pixels, around a call to the three-argument one.
QPoint CentredFramePosition(const QSize &screen, const QSize &outer)
{
    const ScreenPoint position
        = CentredFramePosition(ScreenSize { screen.width(), screen.height() },
            ScreenSize { outer.width(), outer.height() });
    return { position.x, position.y };
}

QRect CentredClientGeometry(const QRect &screen, const QSize &client, const QMargins &frame)
{
    const ScreenRect geometry = CentredClientGeometry(
        ScreenRect { { screen.x(), screen.y() }, { screen.width(), screen.height() } },
        ScreenSize { client.width(), client.height() },
        FrameMargins { frame.left(), frame.top(), frame.right(), frame.bottom() });
    return { geometry.origin.x, geometry.origin.y, geometry.size.width, geometry.size.height };
}

QRect CentredClientGeometry(
    const QRect &screen, const QSize &outer, const QMargins &nativeFrame, qreal ratio)
{
    // Both conversions round to the nearest integer, so a length can change by a pixel on the way
    // there and back. The ratio must not be zero.
    const auto native = [ratio](int length) { return qRound(length * ratio); };
    const auto toolkit = [ratio](int length) { return qRound(length / ratio); };
    // The size first, as the toolkit can ask for it: the place centres
    // that size, not the one before rounding.
    const QSize exact = QSize(native(outer.width()), native(outer.height())).shrunkBy(nativeFrame);
    // At ratio 1.5 an exact width of 451 becomes 301 here, which the next statement turns into
    // 452, so 452 is the width that gets centred.
    const QSize size(toolkit(exact.width()), toolkit(exact.height()));
    const QRect placed = CentredClientGeometry(QRect(native(screen.x()), native(screen.y()),
                                                   native(screen.width()), native(screen.height())),
        QSize(native(size.width()), native(size.height())), nativeFrame);
    return { QPoint(toolkit(placed.x()), toolkit(placed.y())), size };
}

QPoint CentringRequest(
    const QRect &screen, const QSize &client, const QMargins &frame, const QPoint &displacement)
{
    const ScreenPoint request = CentringRequest(
        ScreenRect { { screen.x(), screen.y() }, { screen.width(), screen.height() } },
        ScreenSize { client.width(), client.height() },
        ObservedPlacement {
            FrameMargins { frame.left(), frame.top(), frame.right(), frame.bottom() },
            ScreenPoint { displacement.x(), displacement.y() } });
    return { request.x, request.y };
}

} // namespace rozvinka
