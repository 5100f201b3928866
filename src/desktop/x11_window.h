// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <qwindowdefs.h>

class QBackingStore;
class QColor;
class QWindow;

namespace rozvinka {

// What the X server says now about a mapped top-level window and the window
// manager around it, asked each time (a few round trips, no waiting on any
// other client). Off X11 every answer is empty.

// The frame around the window, from its outer corner (its frame's, border
// included) to its client area, and where the client area begins on the
// screen, in the X server's pixels. isFramed is false where the window stands
// alone on the root, as without a window manager or after the window manager
// has gone; its margins are then only the window's own border. `frame` is
// the window's ancestor that is a child of the root (the window itself when
// unframed); isViewable, whether the window is mapped with all its
// ancestors.
struct MappedFrame
{
    bool isFramed = false;
    bool isViewable = false;
    QMargins margins;
    QPoint clientOrigin;
    QSize clientSize;
    WId frame = 0;
};
MappedFrame MeasureMappedFrame(QWindow *window);

// Whether an EWMH window manager runs now: the root names a check window, and
// that window names itself. One that was killed leaves its properties on the
// root, and the toolkit goes on sending it requests that nobody answers.
bool IsWindowManagerRunning();

// Gives the mapped window the keyboard focus itself where no EWMH window
// manager runs: the toolkit asks the window manager for it where the root
// says one runs, and after one is gone nobody would answer.
void TakeKeyboardFocus(QWindow *window);

// Gives the mapped window the keyboard focus where nobody has it: no window
// (or the pointer's, which a focus that reverts to the pointer leaves) has
// it. A window manager that lets the focus follow the mouse (evilwm) gives
// it to nobody when a box closes and the pointer has not moved; elsewhere
// the window manager has given it by then, and nothing is changed.
void TakeKeyboardFocusLeftWithNobody(QWindow *window);

// Asks the X server once more to map a top-level window that the toolkit has
// shown but that is still unmapped, and tells whether it asked. A window
// manager that starts at the moment the window is shown can take the map
// request and drop it, and the window would never appear. Asking again
// while a window manager handles the first request changes nothing: it
// gets one more request for a window it maps anyway. One that it holds
// minimised is left so. Off X11, false.
bool MapAgainIfUnmapped(QWindow *window);

// Asks the X server (and so the window manager) for the client's position
// and size, in the X server's pixels, even where the toolkit takes them for
// given already: it believes a request honoured as it sends it. Off X11,
// nothing.
void RequestClientGeometry(QWindow *window, const QRect &geometry);

// Sends the requests that the toolkit holds back until its event loop next
// waits, so that the X server and the window manager act on them while the
// program goes on. Off X11, nothing.
void SendRequestsNow();

// Makes a shown window's backing store at its size and writes every pixel of
// it once, in `fill`, without showing it, while the X server and the window
// manager map the window. The toolkit makes the store at the first paint: it
// would then wait for the X server to attach the shared memory and fault in
// each of its pages before it draws a thing. Off X11, nothing: a Wayland
// compositor tells the buffer's size and scale only with its first
// configure.
void PrepareBackingStore(QBackingStore *store, const QSize &size, const QColor &fill);

} // namespace rozvinka
