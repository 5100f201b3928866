// SPDX-License-Identifier: MIT
// What the X11 watchers (draw_watcher, and the benchmarks' trace_watcher)
// share: reading a window's cardinals, telling a program's windows by their
// process id, and carrying on when a watched window vanishes.
#pragma once

#include "x11_property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace x11_watch {

// The DAMAGE extension's first error code, from XDamageQueryExtension.
inline int damageErrorBase = 0;

// Windows come and go while they are watched (a toolkit makes short-lived and
// input-only helper windows); a request about one of them is no fault of the
// watch. Any other error ends the watcher.
inline int ignoreVanishedWindows(Display *, XErrorEvent *error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable
        || error->error_code == BadMatch || error->error_code == damageErrorBase + BadDamage)
        return 0;
    std::fprintf(stderr, "X error %d\n", error->error_code);
    std::exit(2);
}

// A window's property of 32-bit cardinals, empty when it is unset: the
// program's own reader.
using x11_property::cardinals;

// Whether the program with this process id made the window (_NET_WM_PID).
inline bool isOwnedBy(Display *display, Window window, pid_t pid)
{
    const std::vector<long> owner
        = cardinals(display, window, XInternAtom(display, "_NET_WM_PID", False));
    return owner.size() == 1 && owner[0] == pid;
}

} // namespace x11_watch
