// SPDX-License-Identifier: MIT
#include "desktop/process_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace rozvinka {

bool EndsWithWindowsOpen()
{
    // Every Wayland platform of Qt: "wayland", "wayland-egl", ...
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void EndAfterEventLoop(int exitCode)
{
    if (!EndsWithWindowsOpen())
        return;
    std::fflush(nullptr);
    // Not exit(): that would run the static destructors, the toolkit's too.
    std::_Exit(exitCode);
}

} // namespace rozvinka
