// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rozvinka {

// Reads a typed whole number, or rejects the text (nullopt). Accepted, in this
// order and with nothing else:
//   - any number of spaces (only code 32 counts);
//   - at most one sign, '+' or '-';
//   - a decimal numeral (digits, leading zeros allowed), or a hexadecimal one:
//     a prefix '$', 'x', 'X', "0x" or "0X" directly followed by hex digits.
// Decimal values must lie in -2147483648 .. 2147483647. Hexadecimal values must
// not exceed FFFFFFFF and are read as 32-bit two's complement; a minus sign
// negates that modulo 2^32, so -$FFFFFFFF is 1 and -$80000000 is -2147483648.
//
// Any bytes are safe: text that is not plain ASCII is simply rejected. Runs in
// time linear in the length of the text.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

} // namespace rozvinka
