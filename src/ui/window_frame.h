// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace rozvinka {

// The margins that the window manager's frame will add around a top-level
// window that is not shown yet, so that the window can be given its final
// outer size and position before it is mapped, and painted once.
//
// On X11 the window manager is asked (EWMH _NET_REQUEST_FRAME_EXTENTS) and its
// answer (_NET_FRAME_EXTENTS) awaited for at most `patienceMilliseconds`. Null
// margins mean unknown: no window manager, one that does not answer in time,
// or a platform without outer frames that a client can measure (Wayland,
// where the compositor places and frames the window; offscreen).
// The window's native window is created here. Once it exists, a move() no
// longer places the frame: place the client with setGeometry() instead.
QMargins ExpectedFrameMargins(QWidget *window, int patienceMilliseconds = 200);

// The frame position that centres a window of this outer size on a screen of
// this size, never above or left of its origin.
QPoint CentredFramePosition(const QSize &screen, const QSize &outer);

} // namespace rozvinka
