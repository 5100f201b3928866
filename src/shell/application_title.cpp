// SPDX-License-Identifier: MIT
#include "shell/application_title.h"

namespace rozvinka {

// The result points into the caller's path, which must outlive it. Without a dot, find returns
// npos and the whole name stays.
std::u16string_view ProgramNameOf(std::u16string_view executablePath, char16_t separator)
{
    std::u16string_view name = executablePath.substr(0, 255);
    if (const auto last = name.rfind(separator); last != std::u16string_view::npos)
        name.remove_prefix(last + 1);
    return name.substr(0, name.find(u'.'));
}

} // namespace rozvinka
