// SPDX-License-Identifier: MIT
#include "commands/parse_whole_number.h"

namespace rozvinka {

namespace {

int digitValue(char c, int base)
{
    int value = 16;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}

// Removes the hexadecimal prefix, if any, and says whether there was one.
bool takeHexPrefix(std::string_view &text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        return true;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return true;
    }
    return false;
}

// The value of a non-empty run of digits, or nullopt for any other character.
// Stops growing once above `limit`, so it never overflows whatever the length.
std::optional<std::uint64_t> numeralValue(std::string_view digits, int base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        if (value <= limit)
            value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    bool isNegative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        isNegative = text.front() == '-';
        text.remove_prefix(1);
    }

    constexpr std::uint64_t int32Magnitude = 2147483648u; // 2^31
    if (takeHexPrefix(text)) {
        constexpr std::uint64_t hexLimit = 0xFFFFFFFFu;
        const auto value = numeralValue(text, 16, hexLimit);
        if (!value || *value > hexLimit)
            return std::nullopt;
        auto bits = static_cast<std::uint32_t>(*value);
        if (isNegative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits); // two's complement since C++20
    }

    const auto value = numeralValue(text, 10, int32Magnitude);
    if (!value || *value > int32Magnitude - (isNegative ? 0 : 1))
        return std::nullopt;
    const auto magnitude = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(isNegative ? -magnitude : magnitude);
}

} // namespace rozvinka
