// SPDX-License-Identifier: MIT
#include "picture/lazy_picture.h"

namespace rozvinka {

// Holds the size alone until get() builds the picture; later calls return that same object.
LazyPicture::LazyPicture(std::int32_t width, std::int32_t height)
    : m_width(width)
    , m_height(height)
{}

Picture &LazyPicture::get()
{
    if (!m_picture)
        m_picture.emplace(m_width, m_height);
    return *m_picture;
}

} // namespace rozvinka
