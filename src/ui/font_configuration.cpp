// SPDX-License-Identifier: MIT
#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace rozvinka {

// A failure of FcInit is left to Qt, which calls it again and copes on its own.
FontConfigurationLoader::FontConfigurationLoader()
    : m_thread([] { FcInit(); })
{}

FontConfigurationLoader::~FontConfigurationLoader() { wait(); }

void FontConfigurationLoader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace rozvinka
