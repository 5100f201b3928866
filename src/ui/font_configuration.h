// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace rozvinka {

// Reads the system's font configuration (fontconfig's rules and caches) into
// the process on a thread of its own. It is the longest single step before the
// window can be sized, and it needs no display, so start-up runs it while Qt
// connects to the display; Qt's own first call then finds it done. (The thread
// keeps normal priority: a lowered one could not be raised again without
// privileges, and a busy machine would then hold start-up back.)
class FontConfigurationLoader
{
public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader &) = delete;
    FontConfigurationLoader &operator=(const FontConfigurationLoader &) = delete;

    // Returns once the configuration is in. Calling it again does nothing.
    void wait();

private:
    std::thread m_thread;
};

} // namespace rozvinka
