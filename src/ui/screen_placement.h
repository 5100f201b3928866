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

} // namespace rozvinka
