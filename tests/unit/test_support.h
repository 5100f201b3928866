// SPDX-License-Identifier: MIT
#pragma once

#include "picture/picture.h"

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>

namespace rozvinka {

// Readable failure messages for the picture's value types.
inline void PrintTo(Color color, std::ostream *out)
{
    *out << "Color 0x" << std::hex << color.rgb << std::dec;
}
inline void PrintTo(PixelPoint point, std::ostream *out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const PixelRect &rect, std::ostream *out)
{
    *out << "[" << rect.left << ", " << rect.top << " .. " << rect.right << ", " << rect.bottom
         << ")";
}

// A table row prints as its name, so test listings read "Ratios/.../OneToOne".
// clang-format 14 cannot lay out a requires clause.
// clang-format off
template <typename Row>
    requires requires(const Row &row) {
        { row.name } -> std::convertible_to<const char *>;
    }
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}
// clang-format on

} // namespace rozvinka

namespace rozvinka::testing {

// One character a pixel, one line a row: '.' white, '#' black, 'R' red,
// 'Y' yellow, 'B' blue, '?' anything else. Small pictures read as pictures.
inline std::string Render(const Picture &picture)
{
    std::string text;
    for (std::int32_t y = 0; y < picture.height(); ++y) {
        for (std::int32_t x = 0; x < picture.width(); ++x) {
            const Color c = picture.pixel(x, y);
            text += c == White ? '.'
                : c == Black   ? '#'
                : c == Red     ? 'R'
                : c == Yellow  ? 'Y'
                : c == Blue    ? 'B'
                               : '?';
        }
        text += '\n';
    }
    return text;
}

// The bounding box of the pixels of one colour, empty when there are none.
inline PixelRect BoundsOf(const Picture &picture, Color color)
{
    PixelRect box;
    for (std::int32_t y = 0; y < picture.height(); ++y)
        for (std::int32_t x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == color)
                box = box.united({ x, y, x + 1, y + 1 });
    return box;
}

inline int CountOf(const Picture &picture, Color color)
{
    int count = 0;
    for (std::int32_t y = 0; y < picture.height(); ++y)
        for (std::int32_t x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == color ? 1 : 0;
    return count;
}

} // namespace rozvinka::testing
