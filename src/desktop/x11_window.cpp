// SPDX-License-Identifier: MIT
#include "desktop/x11_window.h"

#include "desktop/xcb_support.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace rozvinka {

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A reply, freed as xcb allocates it. Errors are taken with the reply, so
// that none reaches the toolkit's event queue as a warning.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> take(Reply *reply, xcb_generic_error_t *error)
{
    std::free(error);
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t checkAtom(xcb_connection_t *connection)
{
    static const xcb_atom_t atom = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    return atom;
}

// The window named by the window's _NET_SUPPORTING_WM_CHECK; none if unset
// or if the window does not exist.
xcb_window_t checkWindowNamedBy(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_generic_error_t *error = nullptr;
    const auto reply = take(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, checkAtom(connection), XCB_ATOM_WINDOW, 0, 1),
            &error),
        error);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// Checked: a window that is not viewable (yet, or any more) refuses the
// focus with an error, which is then ours and not the toolkit's.
void giveFocus(xcb_connection_t *connection, QWindow *window)
{
    std::free(xcb_request_check(connection,
        xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
            static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME)));
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    return xcb_setup_roots_iterator(setup).data->root;
}

} // namespace

MappedFrame MeasureMappedFrame(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->handle())
        return {};
    const auto client = static_cast<xcb_window_t>(window->winId());
    xcb_generic_error_t *error = nullptr;
    // The frame is the client's ancestor that is a child of the root; window
    // managers nest a few windows deep at most.
    xcb_window_t top = client;
    xcb_window_t root = XCB_WINDOW_NONE;
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = take(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, top), &error), error);
        if (!tree)
            return {};
        root = tree->root;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    const auto outer = take(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), &error), error);
    const auto inner = take(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), &error), error);
    const auto origin = take(xcb_translate_coordinates_reply(connection,
                                 xcb_translate_coordinates(connection, client, root, 0, 0), &error),
        error);
    if (!outer || !inner || !origin)
        return {};
    // A window's position is its border's outer corner in its parent.
    const int outerRight = outer->x + outer->width + 2 * outer->border_width;
    const int outerBottom = outer->y + outer->height + 2 * outer->border_width;
    MappedFrame frame;
    frame.isFramed = top != client;
    frame.margins = QMargins(origin->dst_x - outer->x, origin->dst_y - outer->y,
        outerRight - (origin->dst_x + inner->width), outerBottom - (origin->dst_y + inner->height));
    frame.clientOrigin = QPoint(origin->dst_x, origin->dst_y);
    return frame;
}

bool IsWindowManagerRunning()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_window_t check = checkWindowNamedBy(connection, rootOf(connection));
    return check != XCB_WINDOW_NONE && checkWindowNamedBy(connection, check) == check;
}

void TakeKeyboardFocus(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->handle() || IsWindowManagerRunning())
        return;
    giveFocus(connection, window);
}

void TakeKeyboardFocusLeftWithNobody(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->handle() || !window->isExposed())
        return;
    xcb_generic_error_t *error = nullptr;
    const auto focus = take(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), &error), error);
    if (!focus || (focus->focus != XCB_NONE && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT))
        return;
    giveFocus(connection, window);
}

bool MapAgainIfUnmapped(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->handle() || !window->isVisible())
        return false;
    const auto client = static_cast<xcb_window_t>(window->winId());
    xcb_generic_error_t *error = nullptr;
    const auto attributes = take(xcb_get_window_attributes_reply(connection,
                                     xcb_get_window_attributes(connection, client), &error),
        error);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED)
        return false;
    xcb_map_window(connection, client);
    xcb_flush(connection);
    return true;
}

} // namespace rozvinka
