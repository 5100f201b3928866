// SPDX-License-Identifier: MIT
#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace rozvinka {

namespace {

void setPolicy(std::thread &thread, int policy)
{
    const sched_param parameters {};
    // A refusal leaves the thread at normal priority, which is merely slower.
    pthread_setschedparam(thread.native_handle(), policy, &parameters);
}

} // namespace

// A failure of FcInit is left to Qt, which calls it again and copes on its own.
FontConfigurationLoader::FontConfigurationLoader()
    : m_thread([] { FcInit(); })
{
    setPolicy(m_thread, SCHED_IDLE);
}

FontConfigurationLoader::~FontConfigurationLoader() { wait(); }

void FontConfigurationLoader::wait()
{
    if (!m_thread.joinable())
        return;
    setPolicy(m_thread, SCHED_OTHER);
    m_thread.join();
}

} // namespace rozvinka
