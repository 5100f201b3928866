// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// Whether the program ends with its windows left as they are: the event loop
// is ended (QCoreApplication::exit) instead of the last window closed, and
// EndAfterEventLoop then leaves the process. So it is on every Wayland
// platform of Qt ("wayland", "wayland-egl", ...): there, a window that is
// destroyed while it is painted races with the toolkit's Wayland event
// thread, which may still be handling that window's frame callback (Qt 6.4
// aborts on the mutex it destroys locked, or crashes).
bool EndsWithWindowsOpen();

// Called once the event loop has ended and nothing is left to save. Where
// EndsWithWindowsOpen(), the process ends here with this exit code, its
// windows and the toolkit left as they are; elsewhere it returns and the
// program ends as usual. Qt's Wayland teardown (6.4 and 6.8) can also wait
// for ever: two threads read the one connection, one of them leaves with a
// read still prepared and never cancelled, and the other, joined by the
// display's destructor, then waits for that read; the user sees a program
// that has ended while its process stays. The compositor frees what the
// connection held.
void EndAfterEventLoop(int exitCode);

} // namespace rozvinka
