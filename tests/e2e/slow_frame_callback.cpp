// SPDX-License-Identifier: MIT
// Preloaded into the program by the Wayland exit test: widens the window in
// which a Wayland window can be destroyed under the toolkit's event thread.
// That thread handles a window's frame callback with the window's frame lock
// held, and resets the window's frame timer on the way. This library stands
// in for the timer's reset: on any thread but the main one it holds that
// thread there for 30 ms, so that a window destroyed while its last paint is
// acknowledged is destroyed, nearly always, with the lock still taken (which
// the toolkit reports as "QMutex: destroying locked mutex"). The first time
// it holds a thread, it creates the file named by SLOW_FRAME_WITNESS: a run
// without it was not slowed.
#include <QElapsedTimer>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

void QElapsedTimer::invalidate() noexcept
{
    using Invalidate = void (*)(QElapsedTimer *);
    static const auto toolkitInvalidate
        = reinterpret_cast<Invalidate>(dlsym(RTLD_NEXT, "_ZN13QElapsedTimer10invalidateEv"));
    toolkitInvalidate(this);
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
