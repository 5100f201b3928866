// SPDX-License-Identifier: MIT
#include "desktop/process_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace rozvinka {

void EndAfterEventLoop(int exitCode)
{
    // Every Wayland platform of Qt: "wayland", "wayland-egl", ...
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::fflush(nullptr);
    // Not exit(): that would run the static destructors, the toolkit's too.
    std::_Exit(exitCode);
}

} // namespace rozvinka
