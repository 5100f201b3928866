// SPDX-License-Identifier: MIT
#include "desktop/x11_session.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace rozvinka {

namespace {

constexpr const char *AtomNames[] { "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK",
    "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "WM_STATE" };

} // namespace

const X11Session *X11Session::current()
{
    // Offscreen, Qt may offer the X11 interface without a connection.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    // One connection for the process's life; a test that makes a second
    // application gets a second session.
    static std::unique_ptr<X11Session> session;
    // Replacing the session destroys the old one: a pointer from an earlier call holds only while
    // the connection stays the same.
    if (!session || session->m_connection != connection)
        session.reset(new X11Session(connection));
    return session.get();
}

X11Session::X11Session(xcb_connection_t *connection)
    : m_connection(connection)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
{
    static_assert(std::size(AtomNames) == std::tuple_size_v<decltype(m_atoms)>);
    // All asked at once, then all answered: one round trip.
    std::array<xcb_intern_atom_cookie_t, std::size(AtomNames)> cookies {};
    for (std::size_t i = 0; i < cookies.size(); ++i)
        cookies[i] = xcb_intern_atom(
            connection, 0, static_cast<uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        xcb_generic_error_t *error = nullptr;
        const auto reply = TakeReply(xcb_intern_atom_reply(connection, cookies[i], &error), error);
        m_atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
}

std::vector<uint32_t> X11Session::items32(
    xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t maxItems) const
{
    xcb_generic_error_t *error = nullptr;
    const auto reply
        = TakeReply(xcb_get_property_reply(m_connection,
                        xcb_get_property(m_connection, 0, window, name, type, 0, maxItems), &error),
            error);
    // An unset property comes back as a valid reply with format 0 and no type, so a reply alone
    // does not prove that there are items.
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: four items give 16, hence a count of 4.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<uint32_t>(values, values + count);
}

bool X11Session::isSupported(Atom name) const
{
    const std::vector<uint32_t> supported
        = items32(m_root, atom(Atom::Supported), XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), atom(name)) != supported.end();
}

bool X11Session::isWindowManagerRunning() const
{
    // The window named by a window's _NET_SUPPORTING_WM_CHECK; none if
    // unset or if the window does not exist.
    const auto checkWindowNamedBy = [this](xcb_window_t window) {
        const std::vector<uint32_t> named
            = items32(window, atom(Atom::SupportingWmCheck), XCB_ATOM_WINDOW, 1);
        return named.empty() ? xcb_window_t(XCB_WINDOW_NONE) : named.front();
    };
    const xcb_window_t check = checkWindowNamedBy(m_root);
    // After a killed window manager the root may still name its window, say 0x400001; that window
    // is gone, so the second lookup gives none and the two differ.
    return check != XCB_WINDOW_NONE && checkWindowNamedBy(check) == check;
}

void X11Session::watchRootProperties() const
{
    xcb_generic_error_t *error = nullptr;
    const auto attributes = TakeReply(xcb_get_window_attributes_reply(m_connection,
                                          xcb_get_window_attributes(m_connection, m_root), &error),
        error);
    if (!attributes)
        return;
    // Setting the mask replaces this client's whole selection on the root, so the bits already
    // selected are kept. That is also why nothing is set when they could not be read.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

} // namespace rozvinka
