// SPDX-License-Identifier: MIT
#include "win32/text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace rozvinka::win32 {

namespace {

// Converts text between UTF-8 and UTF-16, each way in two calls: one measures, one fills a string
// of that size. A length beyond int throws std::length_error.
int LengthOf(std::size_t size)
{
    if (size > INT_MAX)
        throw std::length_error("Text too long");
    return static_cast<int>(size);
}

} // namespace

std::wstring Wide(std::string_view utf8)
{
    // A length of 0 makes the system call fail, so empty text returns early.
    if (utf8.empty())
        return {};
    const int length = LengthOf(utf8.size());
    // With an explicit length no terminating null is added to the count: the two bytes of "š" give
    // 1.
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength);
    return wide;
}

std::string Utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length = LengthOf(wide.size());
    const int utf8Length
        = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}

} // namespace rozvinka::win32
