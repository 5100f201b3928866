// SPDX-License-Identifier: MIT
// Watches a window's paints from outside (XDamage) for a while and prints how
// many small paints (the tracing's segments, each a few pixels) reached the
// screen and the longest time between two of them, in milliseconds:
//   <segments> <longest gap ms>
// A GUI thread that stops for a while, however briefly, shows as a gap. A
// command given after the time is run once the watch has begun.
//
// Usage: segment_gaps <window id> <milliseconds> [command [arguments...]]
#include "x11_watch.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// A segment's paint covers a few pixels; the scene's and the boxes' far more.
constexpr int SegmentArea = 400;

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: segment_gaps <window id> <milliseconds> [command [arguments...]]\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &x11_watch::damageErrorBase)) {
        std::fprintf(stderr, "segment_gaps: no X display with DAMAGE\n");
        return 2;
    }
    XSetErrorHandler(x11_watch::ignoreVanishedWindows);
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    const auto end = Clock::now() + std::chrono::milliseconds(std::atoi(argv[2]));
    if (argc > 3) {
        pid_t command = 0;
        if (posix_spawnp(&command, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
            std::fprintf(stderr, "segment_gaps: cannot run %s\n", argv[3]);
            return 2;
        }
        waitpid(command, nullptr, 0);
    }

    int segments = 0;
    Clock::time_point last {};
    Clock::duration longest {};
    for (;;) {
        while (!XPending(display)) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0) {
                std::printf("%d %lld\n", segments,
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
                return 0;
            }
            pollfd ready { ConnectionNumber(display), POLLIN, 0 };
            poll(&ready, 1, static_cast<int>(left.count()));
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify)
            continue;
        const XRectangle &area = reinterpret_cast<const XDamageNotifyEvent &>(event).area;
        if (area.width * area.height >= SegmentArea)
            continue;
        const auto now = Clock::now();
        if (segments > 0)
            longest = std::max(longest, now - last);
        last = now;
        ++segments;
    }
}
