// SPDX-License-Identifier: MIT
// Starts a program and watches the X server from outside until the program's
// first window is mapped. Prints "<microseconds> <peak KiB>": the time from
// launch to the map, and the program's peak memory (VmHWM) half a second
// after it, when the first paint is done. Then ends the program.
//
// Usage: map_watcher <program> [arguments...]
#include <X11/Xlib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

long peakKibibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_watcher <program> [arguments...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watcher: no X display\n");
        return 2;
    }
    // Every window made as a child of the root, and every map of one, is reported.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    XEvent event;
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            break;
    }
    const auto mapped = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peak = peakKibibytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%lld %ld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(mapped - start).count()),
        peak);
    return 0;
}
