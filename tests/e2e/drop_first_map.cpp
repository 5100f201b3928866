// SPDX-License-Identifier: MIT
// A window manager that goes away at the worst moment: it takes the map
// requests of the display, as a window manager does, drops the first one,
// and ends, leaving that window unmapped; prints its id. A window manager
// that starts while a program maps its window can lose the request so.
#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "drop_first_map: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) {
            std::printf("0x%lx\n", event.xmaprequest.window);
            XCloseDisplay(display);
            return 0;
        }
    }
}
