// SPDX-License-Identifier: MIT
// Asks a window to close the moment it is mapped, as a window manager does
// for the user's close: waits for the window named argv[1] to be mapped, then
// sends it WM_DELETE_WINDOW every 5 ms until a window named argv[2] (the
// question it asks) is viewable, and prints how many milliseconds after the
// map that was. A request that comes too early for the toolkit can go
// unseen; the next one, 5 ms later, is.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// The viewable window of that name at or under `window`, or None.
Window findViewable(Display *display, Window window, const char *name)
{
    char *windowName = nullptr;
    if (XFetchName(display, window, &windowName) && windowName) {
        const bool isNamed = std::strcmp(windowName, name) == 0;
        XFree(windowName);
        XWindowAttributes attributes;
        if (isNamed && XGetWindowAttributes(display, window, &attributes)
            && attributes.map_state == IsViewable)
            return window;
    }
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned index = 0; index < count && found == None; ++index)
        found = findViewable(display, children[index], name);
    if (children)
        XFree(children);
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    Display *display = XOpenDisplay(nullptr);
    if (argc != 3 || !display) {
        std::fprintf(stderr, "usage: close_at_map WINDOW QUESTION (with a display)\n");
        return 2;
    }
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; }); // windows may go meanwhile
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    Window window = None;
    while (window == None) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            window = findViewable(display, event.xmap.window, argv[1]);
    }
    const auto mapped = std::chrono::steady_clock::now();
    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    for (int request = 0; request < 2000; ++request) {
        XSendEvent(display, window, False, NoEventMask, &message);
        XSync(display, False);
        if (findViewable(display, root, argv[2]) != None) {
            const auto elapsed = std::chrono::steady_clock::now() - mapped;
            std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::fprintf(stderr, "close_at_map: no \"%s\" after 10 s of close requests\n", argv[2]);
    return 1;
}
