// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace rozvinka::win32 {

// The core's texts are UTF-8; Windows speaks UTF-16.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

} // namespace rozvinka::win32
