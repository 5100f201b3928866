// SPDX-License-Identifier: MIT
// Preloaded into the program by the Wayland exit test: widens the windows in
// which the toolkit's Wayland event thread, handling a window's frame
// callback, races with the main thread hiding or destroying that window.
// The event thread first frees the callback object and forgets it (without
// the window's frame lock in Qt 6.4), then takes the frame lock and resets
// the window's frame timer. This library holds that thread 30 ms at each of
// those points, on any thread but the main one:
//  - after it frees a wl_callback, before the window forgets it: a window
//    hidden or destroyed then frees the callback a second time (libwayland
//    asserts "proxy->refcount > 0");
//  - in the timer's reset, with the frame lock taken: a window destroyed then
//    destroys the lock held ("QMutex: destroying locked mutex").
// The first time it holds a thread, it creates the file named by
// SLOW_FRAME_WITNESS: a run without it was not slowed.
#include <QElapsedTimer>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

void holdOffTheMainThread()
{
    if (syscall(SYS_gettid) == getpid())
        return;
    static std::atomic_flag witnessed;
    if (!witnessed.test_and_set()) {
        if (const char *path = std::getenv("SLOW_FRAME_WITNESS")) {
            const int file = open(path, O_WRONLY | O_CREAT, 0600);
            if (file >= 0)
                close(file);
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

} // namespace

void QElapsedTimer::invalidate() noexcept
{
    using Invalidate = void (*)(QElapsedTimer *);
    static const auto toolkitInvalidate
        = reinterpret_cast<Invalidate>(dlsym(RTLD_NEXT, "_ZN13QElapsedTimer10invalidateEv"));
    toolkitInvalidate(this);
    holdOffTheMainThread();
}

struct wl_proxy;

extern "C" void wl_proxy_destroy(wl_proxy *proxy)
{
    using Destroy = void (*)(wl_proxy *);
    using ClassOf = const char *(*)(wl_proxy *);
    // libwayland comes with the platform plugin, outside the global scope
    // that RTLD_NEXT searches; by the first proxy it is loaded.
    static void *const wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    static const auto waylandDestroy
        = reinterpret_cast<Destroy>(dlsym(wayland, "wl_proxy_destroy"));
    static const auto classOf = reinterpret_cast<ClassOf>(dlsym(wayland, "wl_proxy_get_class"));
    const bool isCallback = std::strcmp(classOf(proxy), "wl_callback") == 0;
    waylandDestroy(proxy);
    if (isCallback)
        holdOffTheMainThread();
}
