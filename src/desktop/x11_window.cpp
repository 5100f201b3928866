// SPDX-License-Identifier: MIT
#include "desktop/x11_window.h"

#include "desktop/x11_session.h"

#include <QBackingStore>
#include <QColor>
#include <QImage>
#include <QWindow>

namespace rozvinka {

namespace {

// Checked: a window that is not viewable (yet, or any more) refuses the
// focus with an error, which is then ours and not the toolkit's.
void giveFocus(xcb_connection_t *connection, QWindow *window)
{
    // The check waits for the server and returns null on success, which free() accepts.
    std::free(xcb_request_check(connection,
        xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
            static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME)));
}

// The X11 connection, where the window is a native one on it.
xcb_connection_t *connectionFor(QWindow *window)
{
    const X11Session *session = X11Session::current();
    // The handle is tested because winId() would create a native window where there is none yet;
    // callers use winId() only after this gave a connection. It also covers a null window, so they
    // need no check of their own.
    return session && window && window->handle() ? session->connection() : nullptr;
}

} // namespace

MappedFrame MeasureMappedFrame(QWindow *window)
{
    xcb_connection_t *connection = connectionFor(window);
    if (!connection)
        return {};
    const auto client = static_cast<xcb_window_t>(window->winId());
    xcb_generic_error_t *error = nullptr;
    // The frame is the client's ancestor that is a child of the root; window
    // managers nest a few windows deep at most.
    xcb_window_t top = client;
    xcb_window_t root = XCB_WINDOW_NONE;
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = TakeReply(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, top), &error), error);
        if (!tree)
            return {};
        root = tree->root;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    const auto outer = TakeReply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), &error), error);
    const auto inner = TakeReply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), &error), error);
    const auto origin
        = TakeReply(xcb_translate_coordinates_reply(connection,
                        xcb_translate_coordinates(connection, client, root, 0, 0), &error),
            error);
    const auto attributes = TakeReply(xcb_get_window_attributes_reply(connection,
                                          xcb_get_window_attributes(connection, client), &error),
        error);
    if (!outer || !inner || !origin || !attributes)
        return {};
    // A window's position is its border's outer corner in its parent.
    const int outerRight = outer->x + outer->width + 2 * outer->border_width;
    const int outerBottom = outer->y + outer->height + 2 * outer->border_width;
    MappedFrame frame;
    frame.isFramed = top != client;
    frame.isViewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    frame.frame = top;
    frame.margins = QMargins(origin->dst_x - outer->x, origin->dst_y - outer->y,
        outerRight - (origin->dst_x + inner->width), outerBottom - (origin->dst_y + inner->height));
    frame.clientOrigin = QPoint(origin->dst_x, origin->dst_y);
    frame.clientSize = QSize(inner->width, inner->height);
    return frame;
}

bool IsWindowManagerRunning()
{
    const X11Session *session = X11Session::current();
    return session && session->isWindowManagerRunning();
}

void TakeKeyboardFocus(QWindow *window)
{
    xcb_connection_t *connection = connectionFor(window);
    // Where a window manager runs, handing out the focus is left to it.
    if (!connection || IsWindowManagerRunning())
        return;
    giveFocus(connection, window);
}

void TakeKeyboardFocusLeftWithNobody(QWindow *window)
{
    xcb_connection_t *connection = connectionFor(window);
    if (!connection || !window->isExposed())
        return;
    xcb_generic_error_t *error = nullptr;
    const auto focus = TakeReply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), &error), error);
    // A focus that rests on a real window is left there, whoever owns it. Only no focus at all, or
    // one that follows the pointer from the root, counts as nobody's.
    if (!focus || (focus->focus != XCB_NONE && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT))
        return;
    giveFocus(connection, window);
}

bool MapAgainIfUnmapped(QWindow *window)
{
    xcb_connection_t *connection = connectionFor(window);
    if (!connection || !window->isVisible())
        return false;
    const auto client = static_cast<xcb_window_t>(window->winId());
    xcb_generic_error_t *error = nullptr;
    const auto attributes = TakeReply(xcb_get_window_attributes_reply(connection,
                                          xcb_get_window_attributes(connection, client), &error),
        error);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED)
        return false;
    // A window that the window manager has taken (WM_STATE set, ICCCM
    // 4.1.3.1) and holds iconic was minimised: its map was not dropped.
    const X11Session *session = X11Session::current();
    const xcb_atom_t wmState = session->atom(X11Session::Atom::WmState);
    constexpr uint32_t IconicState = 3;
    if (const auto state = session->items32(client, wmState, wmState, 1);
        !state.empty() && state.front() == IconicState)
        return false;
    xcb_map_window(connection, client);
    xcb_flush(connection);
    return true;
}

void RequestClientGeometry(QWindow *window, const QRect &geometry)
{
    xcb_connection_t *connection = connectionFor(window);
    if (!connection)
        return;
    // The values must follow the order of the mask bits: x, y, width, height. A negative position
    // survives the cast, as the server reads it back as signed: -10 is sent as 0xFFFFFFF6 and
    // means -10 again.
    const uint32_t values[] { static_cast<uint32_t>(geometry.x()),
        static_cast<uint32_t>(geometry.y()), static_cast<uint32_t>(geometry.width()),
        static_cast<uint32_t>(geometry.height()) };
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
            | XCB_CONFIG_WINDOW_HEIGHT,
        values);
    xcb_flush(connection);
}

void SendRequestsNow()
{
    // xcb buffers requests until a flush or a wait for a reply; this sends them without waiting
    // for any answer.
    if (const X11Session *session = X11Session::current())
        xcb_flush(session->connection());
}

void PrepareBackingStore(QBackingStore *store, const QSize &size, const QColor &fill)
{
    if (!X11Session::current() || !store || size.isEmpty())
        return;
    store->resize(size);
    store->beginPaint(QRect(QPoint(), size));
    if (QPaintDevice *device = store->paintDevice();
        device && device->devType() == QInternal::Image)
        static_cast<QImage *>(device)->fill(fill);
    store->endPaint();
}

} // namespace rozvinka
