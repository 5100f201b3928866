// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace rozvinka {

// The centring rules of shell/placement.h in the toolkit's types.

// The frame position that centres a window of this outer size on a screen of
// this size, never above or left of its origin.
QPoint CentredFramePosition(const QSize &screen, const QSize &outer);

// The client geometry of a window of this client size whose frame, of these
// margins, stands centred on the screen.
QRect CentredClientGeometry(const QRect &screen, const QSize &client, const QMargins &frame);

// The client geometry, in the toolkit's pixels, of a window of this outer
// size (the toolkit's pixels too) whose frame, of these margins in the
// window system's pixels, stands centred on the screen; `ratio` is the
// window system's pixels per toolkit pixel (a scale factor). The client's
// size is found in the window system's pixels and rounded to the toolkit's;
// its place then centres that rounded size, and is rounded too.
QRect CentredClientGeometry(
    const QRect &screen, const QSize &outer, const QMargins &nativeFrame, qreal ratio);

// Where to ask for a client area of this size so that its frame stands
// centred on the screen, when the window manager gives it these margins and
// puts the client this far from where it was asked.
QPoint CentringRequest(
    const QRect &screen, const QSize &client, const QMargins &frame, const QPoint &displacement);

} // namespace rozvinka
