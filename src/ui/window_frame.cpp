// SPDX-License-Identifier: MIT
#include "ui/window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace rozvinka {

namespace {

// Whether the window manager says it answers frame-extent requests.
bool answersFrameRequests(Display *display, Atom request)
{
    const Window root = DefaultRootWindow(display);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format,
            &count, &remaining, &data)
            != Success
        || !data)
        return false;
    const auto *atoms = reinterpret_cast<const Atom *>(data);
    const bool found = format == 32 && std::find(atoms, atoms + count, request) != atoms + count;
    XFree(data);
    return found;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once it is set.
bool readFrameExtents(Display *display, Window window, Atom extents, QMargins &margins)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
            &count, &remaining, &data)
            != Success
        || !data)
        return false;
    const bool complete = format == 32 && count == 4;
    if (complete) {
        // Format 32 arrives as longs, whatever their width.
        const auto *values = reinterpret_cast<const long *>(data);
        margins = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
            static_cast<int>(values[1]), static_cast<int>(values[3]));
    }
    XFree(data);
    return complete;
}

} // namespace

QMargins ExpectedFrameMargins(QWidget *window, int patienceMilliseconds)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!answersFrameRequests(display, request))
        return {};
    // Creates the native window, unmapped, with its type and decoration hints,
    // from which the window manager works out the frame it would give it.
    const auto id = static_cast<Window>(window->winId());
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);

    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = id;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);

    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMilliseconds);
    QMargins margins;
    while (!readFrameExtents(display, id, extents, margins)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return margins;
}

QPoint CentredFramePosition(const QSize &screen, const QSize &outer)
{
    return { std::max(0, (screen.width() - outer.width()) / 2),
        std::max(0, (screen.height() - outer.height()) / 2) };
}

} // namespace rozvinka
