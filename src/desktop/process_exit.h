// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// Called once the event loop has ended and nothing is left to save. Where
// windows are retired (RetiresWindows(): every Wayland platform of Qt, where
// the main window is never closed), the process ends here with this exit code, its
// windows and the toolkit left as they are; elsewhere it returns and the
// program ends as usual. Qt's Wayland teardown (6.4 and 6.8) can also wait
// for ever: two threads read the one connection, one of them leaves with a
// read still prepared and never cancelled, and the other, joined by the
// display's destructor, then waits for that read; the user sees a program
// that has ended while its process stays. The compositor frees what the
// connection held.
void EndAfterEventLoop(int exitCode);

} // namespace rozvinka
