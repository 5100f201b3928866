// SPDX-License-Identifier: MIT
// Plays a window manager that tells frames, but slowly: it claims
// _NET_REQUEST_FRAME_EXTENTS on the root window and answers each such request
// DELAY milliseconds after it came, with a frame of 10, 0, 20 and 4 pixels
// (left, right, top, bottom). It prints "answered 0x<window>" for each, and
// runs until it is killed. Run with no window manager on the display.
//
// Usage: slow_frame_answer DELAY
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

using Clock = std::chrono::steady_clock;

struct Pending
{
    Window window;
    Clock::time_point due;
};

} // namespace

int main(int argc, char *argv[])
{
    const int delay = argc == 2 ? std::atoi(argv[1]) : -1;
    Display *display = XOpenDisplay(nullptr);
    if (delay < 0 || !display) {
        std::fprintf(stderr, "usage: slow_frame_answer DELAY (with a display)\n");
        return 2;
    }
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; }); // windows may go meanwhile
    const Window root = DefaultRootWindow(display);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    long supported[] = { static_cast<long>(request), static_cast<long>(extents) };
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
        PropModeReplace, reinterpret_cast<unsigned char *>(supported), 2);
    // Running, as EWMH tells it: the root names a window that names itself.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Window checkWindow = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
    for (const Window window : { checkWindow, root })
        XChangeProperty(display, window, check, XA_WINDOW, 32, PropModeReplace,
            reinterpret_cast<unsigned char *>(&checkWindow), 1);
    // Requests are sent to the root window for its substructure.
    XSelectInput(display, root, SubstructureNotifyMask);
    XFlush(display);

    std::deque<Pending> pending;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == request)
                pending.push_back(
                    { event.xclient.window, Clock::now() + std::chrono::milliseconds(delay) });
        }
        while (!pending.empty() && pending.front().due <= Clock::now()) {
            long frame[] = { 10, 0, 20, 4 };
            XChangeProperty(display, pending.front().window, extents, XA_CARDINAL, 32,
                PropModeReplace, reinterpret_cast<unsigned char *>(frame), 4);
            XFlush(display);
            std::printf("answered 0x%lx\n", pending.front().window);
            std::fflush(stdout);
            pending.pop_front();
        }
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, 5);
    }
}
