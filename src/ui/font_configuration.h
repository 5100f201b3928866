// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace rozvinka {

// Reads the system's font configuration (fontconfig's rules and caches) into
// the process on a thread of its own. It is the longest single step before the
// window can be sized, and it needs no display, so start-up runs it while Qt
// connects to the display; Qt's own first call then finds it done.
//
// Until wait() the thread runs only on processor time nobody else wants, so it
// does not slow the connection down on a machine with few cores; from wait()
// on it runs at normal priority, so a busy machine cannot hold start-up back.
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
