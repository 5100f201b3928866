// SPDX-License-Identifier: MIT
#include "commands/error_text.h"

namespace rozvinka {

// Appends at most one full stop, judging the last byte as unsigned; empty text stays empty.
std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace rozvinka
