// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <chrono>

class QWidget;
typedef struct _XDisplay Display;

namespace rozvinka {

// The margins that the window manager's frame will add around a top-level
// window that is not shown yet, so that the window can be given its final
// outer size and position before it is mapped, and painted once.
//
// On X11 the window manager is asked when the request is made (EWMH
// _NET_REQUEST_FRAME_EXTENTS), and its answer (_NET_FRAME_EXTENTS) is read
// when margins() is called, so the window can be built meanwhile. Null
// margins mean unknown: no window manager, one that does not answer in time,
// or a platform without outer frames that a client can measure (Wayland,
// where the compositor places the window and Qt draws its frame; offscreen).
//
// The window's native window is created by the request. Once it exists, a
// move() no longer places the frame: place the client with setGeometry().
class FrameExtentsRequest
{
public:
    explicit FrameExtentsRequest(QWidget *window);

    // Whether a window manager is there that answers such requests.
    static bool isPossible();

    // The answer if it has come, null margins if not: never waits.
    QMargins answer() const;
    // The answer, waited for until `patienceMilliseconds` after the request.
    // The thread sleeps meanwhile: only for start-up, before the event loop
    // runs and anything else could be late. A window manager that says it
    // answers does so within milliseconds on an idle machine, but a busy one
    // can take a few hundred; the wait is generous, since a late answer costs
    // the window a second size and paint.
    QMargins margins(int patienceMilliseconds = 1000) const;

private:
    std::chrono::steady_clock::time_point m_asked;
    Display *m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_extents = 0;
};

// The centring rules of shell/placement.h in the toolkit's types.

// The frame position that centres a window of this outer size on a screen of
// this size, never above or left of its origin.
QPoint CentredFramePosition(const QSize &screen, const QSize &outer);

// The client geometry of a window of this client size whose frame, of these
// margins, stands centred on the screen.
QRect CentredClientGeometry(const QRect &screen, const QSize &client, const QMargins &frame);

} // namespace rozvinka
