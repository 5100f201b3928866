// SPDX-License-Identifier: MIT
#include "ui/window_frame.h"

#include "shell/placement.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace rozvinka {

namespace {

// A window's property of 32-bit items (atoms, cardinals), empty when unset.
std::vector<long> property32(Display *display, Window window, Atom name, Atom type, long items)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::vector<long> values;
    // A property of another type succeeds with a count of zero, so it too yields an empty list.
    // The data is Xlib's allocation and is freed below once the items are copied.
    if (XGetWindowProperty(display, window, name, 0, items, False, type, &actualType, &format,
            &count, &remaining, &data)
            != Success
        || !data)
        return values;
    // Format 32 arrives as longs, whatever their width.
    if (format == 32)
        values.assign(
            reinterpret_cast<const long *>(data), reinterpret_cast<const long *>(data) + count);
    XFree(data);
    return values;
}

// Whether the window manager says it answers frame-extent requests.
bool answersFrameRequests(Display *display, Atom request)
{
    // The list is read from the root window, and at most 4096 atoms of it are looked at. With no
    // such property the list is empty and the answer is no.
    const std::vector<long> supported = property32(display, DefaultRootWindow(display),
        XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), static_cast<long>(request))
        != supported.end();
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once it is set.
bool readFrameExtents(Display *display, Window window, Atom extents, QMargins &margins)
{
    const std::vector<long> values = property32(display, window, extents, XA_CARDINAL, 4);
    if (values.size() != 4)
        return false;
    // The property's order is left, right, top, bottom, but QMargins takes left, top, right,
    // bottom: values 1, 2, 30, 4 become QMargins(1, 30, 2, 4).
    margins = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
        static_cast<int>(values[1]), static_cast<int>(values[3]));
    return true;
}

// The display when a window manager there answers frame-extent requests.
Display *answeringDisplay()
{
    // The native interface is null when Qt runs on a platform other than X11, which ends here as
    // no display.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display
        || !answersFrameRequests(
            display, XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False)))
        return nullptr;
    return display;
}

} // namespace

bool FrameExtentsRequest::isPossible() { return answeringDisplay() != nullptr; }

// With no answering window manager m_display stays null and no native window is created here;
// answer() and margins() then return null margins at once.
FrameExtentsRequest::FrameExtentsRequest(QWidget *window)
    : m_asked(std::chrono::steady_clock::now())
{
    Display *display = answeringDisplay();
    if (!display)
        return;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    // Creates the native window, unmapped, with its type and decoration hints,
    // from which the window manager works out the frame it would give it.
    m_display = display;
    m_window = static_cast<unsigned long>(window->winId());
    m_extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);

    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = m_window;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    // The event goes to the root window with the substructure masks, which is how a window manager
    // receives client requests; the window meant is named inside the message.
    XSendEvent(display, DefaultRootWindow(display), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &message);
    // Nothing here waits for a reply, so without the flush the request could sit in Xlib's buffer
    // while the caller builds the window.
    XFlush(display);
}

QMargins FrameExtentsRequest::answer() const
{
    QMargins margins;
    // The margins are written only on a complete read, so they stay null until the property is
    // set.
    if (m_display)
        readFrameExtents(m_display, m_window, m_extents, margins);
    return margins;
}

QMargins FrameExtentsRequest::margins(int patienceMilliseconds) const
{
    if (!m_display)
        return {};
    // The patience counts from the request, not from this call: if building the window took 300 ms
    // of 1000, at most about 700 ms are left to wait.
    const auto deadline = m_asked + std::chrono::milliseconds(patienceMilliseconds);
    QMargins margins;
    // The property is read before the clock is checked, so an answer already there is returned
    // even after the deadline. Extents that are all zero count as no answer yet and use up the
    // whole patience.
    while ((margins = answer()).isNull()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return margins;
}

QPoint CentredFramePosition(const QSize &screen, const QSize &outer)
{
    // The ScreenSize arguments select the overload from shell/placement.h; with QSize this would
    // call itself.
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

} // namespace rozvinka
