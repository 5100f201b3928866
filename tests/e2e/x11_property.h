// SPDX-License-Identifier: MIT
// Reading X11 window properties of 32-bit items (atoms, cardinals), for the
// test watchers, with Xlib alone.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace x11_property {

// The window's property of 32-bit items of this type, at most `items` of
// them; empty when it is unset or of another format. Xlib hands format-32
// items over as longs, whatever their width.
inline std::vector<long> items32(Display *display, Window window, Atom name, Atom type, long items)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, name, 0, items, False, type, &actualType, &format,
            &count, &remaining, &data)
            != Success
        || !data)
        return values;
    if (format == 32)
        values.assign(
            reinterpret_cast<const long *>(data), reinterpret_cast<const long *>(data) + count);
    XFree(data);
    return values;
}

// A window's cardinals (at most 16), empty when unset.
inline std::vector<long> cardinals(Display *display, Window window, Atom name)
{
    return items32(display, window, name, XA_CARDINAL, 16);
}

} // namespace x11_property
