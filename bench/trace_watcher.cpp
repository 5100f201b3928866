// SPDX-License-Identifier: MIT
// A trace as a user sees it: starts rozvinka, types 1 and 1 with X input
// events (XTest), clicks OK and waits, through XDamage, for the 360th segment
// to reach the screen: the small paint that covers the curve's last pixel.
// Prints, for each of several traces (Nové zadání between them), the time
// from the click to that paint divided by the 3.6 s that 360 ticks of 10 ms
// take at the least. Run in an X display with a window manager.
//
// Usage: trace_watcher <rozvinka> [traces]
#include "x11_watch.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Client positions of the window at 96 dpi: the centres of OK and Nové
// zadání, and the curve's point at 360 degrees for 1 : 1 in the image area.
constexpr int OkX = 16 + 280 + 37, OkY = 160 + 144 + 12;
constexpr int NewInputX = 16 + 8 + 64, NewInputY = 160 + 144 + 12;
constexpr int LastX = 416 + 340, LastY = 40 + 476;

int damageEvent = 0;

// Waits for the next event until the deadline; false when it passed.
bool nextEvent(Display *display, XEvent &event, Clock::time_point deadline)
{
    while (!XPending(display)) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready { ConnectionNumber(display), POLLIN, 0 };
        poll(&ready, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

void key(Display *display, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

void click(Display *display, Window window, int x, int y)
{
    int screenX = 0;
    int screenY = 0;
    Window child = None;
    XTranslateCoordinates(
        display, window, DefaultRootWindow(display), x, y, &screenX, &screenY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), screenX, screenY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: trace_watcher <rozvinka> [traces]\n");
        return 2;
    }
    const int traces = argc > 2 ? std::atoi(argv[2]) : 3;
    Display *display = XOpenDisplay(nullptr);
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &x11_watch::damageErrorBase)
        || !XQueryExtension(display, "XTEST", &opcode, &event, &error)) {
        std::fprintf(stderr, "trace_watcher: no X display with DAMAGE and XTEST\n");
        return 2;
    }
    XSetErrorHandler(x11_watch::ignoreVanishedWindows);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const pid_t child = fork();
    if (child == 0) {
        execl(argv[1], argv[1], static_cast<char *>(nullptr));
        _exit(127);
    }

    // The main window, and the end of its first paint.
    Window main = None;
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    XEvent e;
    while (main == None && nextEvent(display, e, giveUp)) {
        if (e.type == CreateNotify && !e.xcreatewindow.override_redirect) {
            XSelectInput(display, e.xcreatewindow.window, StructureNotifyMask);
            XDamageCreate(display, e.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (e.type == MapNotify && e.xmap.event == e.xmap.window
            && x11_watch::isOwnedBy(display, e.xmap.window, child)) {
            main = e.xmap.window;
        }
    }
    int status = 0;
    if (main == None) {
        std::fprintf(stderr, "trace_watcher: no window\n");
        status = 1;
    }
    // Quiet for half a second: shown, painted, the caret in d.
    while (main != None && nextEvent(display, e, Clock::now() + std::chrono::milliseconds(500))) {}

    for (int trace = 0; trace < traces && status == 0; ++trace) {
        key(display, XK_1);
        key(display, XK_Tab);
        key(display, XK_1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (XPending(display))
            XNextEvent(display, &e);
        click(display, main, OkX, OkY);
        const auto clicked = Clock::now();
        bool seen = false;
        while (!seen && nextEvent(display, e, clicked + std::chrono::seconds(10))) {
            if (e.type != damageEvent + XDamageNotify)
                continue;
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(e);
            const XRectangle &r = damage.area;
            // The scene's paint covers the whole image area; a segment's is small.
            seen = damage.drawable == main && r.width * r.height < 400 && r.x <= LastX
                && LastX < r.x + r.width && r.y <= LastY && LastY < r.y + r.height;
        }
        if (!seen) {
            std::fprintf(stderr, "trace_watcher: the 360th segment did not show\n");
            status = 1;
            break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - clicked).count();
        std::printf("%.5f\n", seconds / 3.6);
        std::fflush(stdout);
        click(display, main, NewInputX, NewInputY);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
