// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace rozvinka {

// The part of the executable's path that names the program's boxes: of at
// most its first 255 characters, what follows the last separator, cut at the
// first '.'. The shell then lower-cases every character of it but the first,
// by its toolkit's rules: "D:\Skola\KRIVKA.V2.EXE" names "KRIVKA", shown as
// "Krivka". The path is UTF-16, as both toolkits hold it.
std::u16string_view ProgramNameOf(std::u16string_view executablePath, char16_t separator);

} // namespace rozvinka
