// SPDX-License-Identifier: MIT
#pragma once

#include "picture/picture.h"

#include <cstdint>
#include <optional>

namespace rozvinka {

// The image area's picture, which exists only from its first use on: the first
// command that sets its pen or brush or draws on it creates it, white, at the
// image area's size. It is then kept, never resized or replaced.
class LazyPicture
{
public:
    LazyPicture(std::int32_t width, std::int32_t height);

    // The picture, created by this first call. May throw std::bad_alloc.
    Picture &get();
    // The picture if it exists yet, else null; never creates it.
    const Picture *existing() const { return m_picture ? &*m_picture : nullptr; }

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }

private:
    std::int32_t m_width;
    std::int32_t m_height;
    std::optional<Picture> m_picture;
};

} // namespace rozvinka
