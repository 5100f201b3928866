// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rozvinka::fuzz {

// A plain reading of the typed-number syntax with 64-bit arithmetic, written
// apart from the parser so the two can be checked against each other:
// spaces, one optional sign, then decimal digits or a hex prefix ($, x, X, 0x,
// 0X) with hex digits, and nothing after.
inline std::optional<std::int32_t> OracleWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool isNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        isNegative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;
    std::int64_t value = 0;
    bool isTooLarge = false;
    for (; i < n; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        if (!isTooLarge) {
            value = value * base + digit;
            isTooLarge = value > 0xFFFFFFFFLL;
        }
    }
    if (isTooLarge)
        return std::nullopt;
    if (base == 16) {
        std::int64_t bits = isNegative ? (0x100000000LL - value) % 0x100000000LL : value;
        if (bits >= 0x80000000LL)
            bits -= 0x100000000LL;
        return static_cast<std::int32_t>(bits);
    }
    const std::int64_t signedValue = isNegative ? -value : value;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(signedValue);
}

} // namespace rozvinka::fuzz
