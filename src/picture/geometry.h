// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>

namespace rozvinka {

// A pixel position: x to the right, y downward, (0, 0) the top-left pixel.
struct PixelPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(const PixelPoint &, const PixelPoint &) = default;
};

// A half-open rectangle of pixels: left <= x < right, top <= y < bottom.
// Drawing operations return the one they changed; an empty one means no pixel changed.
struct PixelRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr bool isEmpty() const { return left >= right || top >= bottom; }
    constexpr std::int32_t width() const { return isEmpty() ? 0 : right - left; }
    constexpr std::int32_t height() const { return isEmpty() ? 0 : bottom - top; }

    // The smallest rectangle holding both; an empty operand adds nothing.
    constexpr PixelRect united(const PixelRect &other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }

    friend constexpr bool operator==(const PixelRect &, const PixelRect &) = default;
};

} // namespace rozvinka
