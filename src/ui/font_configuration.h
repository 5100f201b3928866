// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// Reads the system's font configuration (fontconfig's rules and caches) into
// the process. It is the longest single step before the window can be sized,
// and it needs no display, so start-up runs it on a thread of its own while Qt
// connects to the display; Qt's own first call then finds it done. Safe to call
// from any thread, and again.
void LoadFontConfiguration();

} // namespace rozvinka
