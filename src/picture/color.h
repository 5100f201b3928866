// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace rozvinka {

// A 24-bit colour as 0xRRGGBB. The picture stores it as the word 0xFFRRGGBB,
// which is the pixel layout of QImage::Format_RGB32.
struct Color
{
    std::uint32_t rgb = 0;

    constexpr std::uint32_t word() const { return 0xFF000000u | (rgb & 0x00FFFFFFu); }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color White { 0xFFFFFF };
constexpr Color Red { 0xFF0000 };
constexpr Color Yellow { 0xFFFF00 };
constexpr Color Blue { 0x0000FF };
constexpr Color Black { 0x000000 };

} // namespace rozvinka
