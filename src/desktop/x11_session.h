// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace rozvinka {

// The program's X11 connection, the one the toolkit opened, with what the
// window-system code needs of it found once: the root window and the atoms
// of the window-manager protocols it speaks. Everything here is xcb; every
// request is answered by the X server alone, so that nothing waits on
// another client.
class X11Session
{
public:
    enum class Atom {
        Supported, // _NET_SUPPORTED
        SupportingWmCheck, // _NET_SUPPORTING_WM_CHECK
        RequestFrameExtents, // _NET_REQUEST_FRAME_EXTENTS
        FrameExtents, // _NET_FRAME_EXTENTS
        WmState, // WM_STATE
    };

    // The session of the toolkit's connection; null where the program runs
    // on no X11 display (Wayland, offscreen, before the application exists).
    static const X11Session *current();

    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(Atom name) const { return m_atoms[static_cast<std::size_t>(name)]; }

    // The window's property of 32-bit items of this type, at most
    // `maxItems` of them; empty when it is unset, of another type or format,
    // or the window is gone.
    std::vector<uint32_t> items32(
        xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t maxItems) const;
    // Whether the root's _NET_SUPPORTED lists the atom: what the window
    // manager that runs (or the last one that ran) says it does.
    bool isSupported(Atom name) const;
    // Whether an EWMH window manager runs now: the root names a check
    // window, and that window names itself. One that was killed leaves its
    // properties on the root.
    bool isWindowManagerRunning() const;
    // Adds property changes of the root to the program's event selection:
    // the toolkit selects them for its own use, but may not always.
    void watchRootProperties() const;

    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

private:
    explicit X11Session(xcb_connection_t *connection);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::array<xcb_atom_t, 5> m_atoms {};
};

// A reply as xcb allocates it, freed with it. Errors are taken with the
// reply, so that none reaches the toolkit's event queue as a warning.
template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> XcbReply<Reply> TakeReply(Reply *reply, xcb_generic_error_t *error)
{
    std::free(error);
    return XcbReply<Reply>(reply, &std::free);
}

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

} // namespace rozvinka
