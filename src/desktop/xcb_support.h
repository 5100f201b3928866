// SPDX-License-Identifier: MIT
// Small pieces of xcb shared by the window-system code.
#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace rozvinka {

// The event a native event filter is handed, when it is an X11 property
// change; null for any other event.
inline const xcb_property_notify_event_t *PropertyChange(const QByteArray &type, void *message)
{
    if (type != "xcb_generic_event_t")
        return nullptr;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return nullptr;
    return static_cast<const xcb_property_notify_event_t *>(message);
}

// The atom of that name, made if need be; none if the server refuses.
inline xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    xcb_generic_error_t *error = nullptr;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), &error);
    std::free(error);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace rozvinka
