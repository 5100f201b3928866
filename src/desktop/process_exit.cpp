// SPDX-License-Identifier: MIT
#include "desktop/process_exit.h"

#include "desktop/window_retirement.h"

#include <cstdio>
#include <cstdlib>

namespace rozvinka {

void EndAfterEventLoop(int exitCode)
{
    if (!RetiresWindows())
        return;
    std::fflush(nullptr);
    // Not exit(): that would run the static destructors, the toolkit's too.
    std::_Exit(exitCode);
}

} // namespace rozvinka
