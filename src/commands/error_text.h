// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace rozvinka {

// The text of the error box for an error's message: the message, followed by a
// full stop when its last character's code is above that of the full stop.
// So a message ending in a letter or a digit gets one, while one ending in '.',
// ')', '!' or a space does not. On UTF-8 text a multi-byte last character has a
// code above the full stop too.
std::string ErrorBoxText(std::string_view message);

} // namespace rozvinka
