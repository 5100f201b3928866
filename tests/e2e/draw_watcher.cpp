// SPDX-License-Identifier: MIT
// Starts a program and watches its main window from outside, through the X
// server, until the window has been quiet for a while after it was mapped:
// when it was mapped, when its client area was last drawn (XDamage), how often
// a paint covered the whole client area, and whether its size changed after
// the map. Then it reads the program's memory and ends it.
//
// Prints one line of numbers:
//   <µs to map> <µs to last paint> <whole-area paints> <size changes after map>
//   <client width> <client height> <outer width> <outer height>
//   <peak KiB> <private anonymous KiB>
// Exits 1 when the program showed no window within 10 s.
//
// Usage: draw_watcher <program> [arguments...]
// DRAW_WATCHER_VERBOSE=1 lists every paint on standard error.
#include "x11_watch.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How long the window must stay undrawn after its map before it counts as done.
constexpr auto QuietTime = std::chrono::milliseconds(400);
constexpr auto GiveUpTime = std::chrono::seconds(10);

long statusKibibytes(pid_t pid, const char *file, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    return -1;
}

long long microseconds(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_watcher <program> [arguments...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &x11_watch::damageErrorBase)) {
        std::fprintf(stderr, "draw_watcher: no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(x11_watch::ignoreVanishedWindows);
    const Atom extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    // Every window made as a child of the root is reported, before it is mapped.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const bool verbose = getenv("DRAW_WATCHER_VERBOSE") != nullptr;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }

    Window main = None;
    Clock::time_point mapped {};
    bool isMapped = false;
    int width = 0;
    int height = 0;
    // The program's main window: mapped, and made by the program's process.
    const auto adoptIfMain = [&](Window window) {
        if (main != None || !x11_watch::isOwnedBy(display, window, child))
            return;
        main = window;
        XWindowAttributes attributes;
        XGetWindowAttributes(display, main, &attributes);
        width = attributes.width;
        height = attributes.height;
        mapped = Clock::now();
        isMapped = true;
    };
    int wholePaints = 0;
    int sizeChanges = 0;
    Clock::time_point lastPaint {};
    for (;;) {
        const auto now = Clock::now();
        if (isMapped && now - std::max(mapped, lastPaint) >= QuietTime)
            break;
        if (now - start >= GiveUpTime)
            break;
        if (!XPending(display)) {
            pollfd ready { ConnectionNumber(display), POLLIN, 0 };
            poll(&ready, 1, 10);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            // The program's windows and the window manager's frames alike; the
            // main window is told apart by its process id when it is mapped.
            const Window window = event.xcreatewindow.window;
            XSelectInput(display, window, StructureNotifyMask);
            XDamageCreate(display, window, XDamageReportRawRectangles);
            // A window mapped before the watch on it began is taken as mapped now.
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, window, &attributes)
                && attributes.map_state == IsViewable)
                adoptIfMain(window);
        } else if (event.type == MapNotify && event.xmap.event == event.xmap.window) {
            adoptIfMain(event.xmap.window);
        } else if (event.type == ConfigureNotify && event.xconfigure.window == main
            && event.xconfigure.event == main) {
            if (event.xconfigure.width != width || event.xconfigure.height != height)
                ++sizeChanges;
            width = event.xconfigure.width;
            height = event.xconfigure.height;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (damage.drawable == main) {
                lastPaint = Clock::now();
                if (verbose)
                    std::fprintf(stderr, "%lld µs: paint %d,%d %d x %d\n",
                        microseconds(lastPaint - start), damage.area.x, damage.area.y,
                        damage.area.width, damage.area.height);
                if (damage.area.width >= width && damage.area.height >= height)
                    ++wholePaints;
            }
        }
    }

    int status = 0;
    long peak = -1;
    long anonymous = -1;
    std::vector<long> frame;
    if (main != None) {
        peak = statusKibibytes(child, "status", "VmHWM:");
        anonymous = statusKibibytes(child, "smaps_rollup", "Anonymous:");
        frame = x11_watch::cardinals(display, main, extentsAtom);
        if (frame.size() != 4)
            frame.assign(4, 0);
    } else {
        std::fprintf(stderr, "draw_watcher: %s showed no window\n", argv[1]);
        status = 1;
        frame.assign(4, 0);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%lld %lld %d %d %d %d %ld %ld %ld %ld\n", microseconds(mapped - start),
        microseconds(lastPaint - start), wholePaints, sizeChanges, width, height,
        width + frame[0] + frame[1], height + frame[2] + frame[3], peak, anonymous);
    return status;
}
