// SPDX-License-Identifier: MIT
#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace rozvinka {

// A failure is left to Qt, which calls FcInit again and falls back on its own.
void LoadFontConfiguration() { FcInit(); }

} // namespace rozvinka
