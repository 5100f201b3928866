// SPDX-License-Identifier: MIT
// A window manager that a test plays on a connection of its own, on an X
// display with no other window manager: it redirects the root's
// substructure, says it runs and what it supports when told to, answers
// frame requests with the frame it is given, and, when it manages windows,
// frames each window it maps (one level deep or two), places it as asked or
// by a rule of its own, and honours or drops the requests it is told to
// drop. It takes back what it set on the root as it goes.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

class PlayedWindowManager
{
public:
    // How it places a window as it maps it: where the window asked to be
    // (its client area, as a window of static gravity asks), that far from
    // it, or with its frame at a place of its own.
    enum class Placing { AsAsked, Displaced, OwnPlace };

    PlayedWindowManager()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
        , m_request(intern("_NET_REQUEST_FRAME_EXTENTS"))
        , m_extents(intern("_NET_FRAME_EXTENTS"))
        , m_supported(intern("_NET_SUPPORTED"))
        , m_check(intern("_NET_SUPPORTING_WM_CHECK"))
    {
        const uint32_t mask
            = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t *error = xcb_request_check(m_connection,
            xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
        m_isRedirecting = !error;
        std::free(error);
    }
    ~PlayedWindowManager()
    {
        xcb_delete_property(m_connection, m_root, m_check);
        xcb_delete_property(m_connection, m_root, m_supported);
        xcb_disconnect(m_connection);
    }
    PlayedWindowManager(const PlayedWindowManager &) = delete;
    PlayedWindowManager &operator=(const PlayedWindowManager &) = delete;

    bool isRedirecting() const { return m_isRedirecting; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t frameAtom() const { return m_extents; }
    xcb_atom_t checkAtom() const { return m_check; }
    int fileDescriptor() const { return xcb_get_file_descriptor(m_connection); }
    QSize rootSize() const
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        return { screen->width_in_pixels, screen->height_in_pixels };
    }

    // EWMH's sign of a running window manager: the root names a window
    // that names itself.
    void sayRunning()
    {
        const xcb_window_t check = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, check, m_root, -1, -1, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const xcb_window_t window : { check, m_root })
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_check,
                XCB_ATOM_WINDOW, 32, 1, &check);
        xcb_flush(m_connection);
    }
    void sayItAnswersFrameRequests()
    {
        const xcb_atom_t supported[] { m_request, m_extents };
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_supported, XCB_ATOM_ATOM,
            32, 2, supported);
        xcb_flush(m_connection);
    }
    void setFrame(xcb_window_t window, const QMargins &frame)
    {
        const uint32_t extents[] { uint32_t(frame.left()), uint32_t(frame.right()),
            uint32_t(frame.top()), uint32_t(frame.bottom()) };
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_extents,
            XCB_ATOM_CARDINAL, 32, 4, extents);
        xcb_flush(m_connection);
    }

    // The window of the next frame request that reaches it within `patience`,
    // read on its own connection alone: the program's event loop does not
    // run meanwhile, so only what the program itself sent can arrive. Other
    // requests that come meanwhile are served.
    std::optional<xcb_window_t> nextRequest(std::chrono::milliseconds patience)
    {
        const auto end = std::chrono::steady_clock::now() + patience;
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const std::optional<xcb_window_t> asked = frameRequestIn(event);
                if (!asked)
                    handle(event);
                std::free(event);
                if (asked)
                    return asked;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left <= std::chrono::milliseconds(0))
                return std::nullopt;
            pollfd connection { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
            poll(&connection, 1, static_cast<int>(left.count()));
        }
    }

    // From now on it frames, maps and configures the windows it is asked
    // to, with this frame; frame requests it answers at once with the same
    // frame when `answersFrameRequests`.
    struct Managing
    {
        QMargins frame;
        Placing placing = Placing::AsAsked;
        QPoint displacement; // Displaced: how far from the asked place
        QPoint ownPlace; // OwnPlace: where the frame goes
        QSize ownSize; // if valid, the size it gives every window
        bool nestsTwoLevels = false;
        // A frame of the client's own size, which the client outgrows.
        bool framesTooSmall = false;
        bool answersFrameRequests = true;
        int mapsToDrop = 0;
        int configuresToDrop = 0;
        // Requests of managed clients wait until released.
        bool holdsConfigures = false;
    };
    void manage(const Managing &managing) { m_managing = managing; }

    // Handles whatever has come: called from the test's event loop.
    void serve()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if (const std::optional<xcb_window_t> asked = frameRequestIn(event)) {
                if (m_managing && m_managing->answersFrameRequests)
                    setFrame(*asked, m_managing->frame);
            } else {
                handle(event);
            }
            std::free(event);
        }
        xcb_flush(m_connection);
    }

    // What it did with one client.
    struct Client
    {
        xcb_window_t frame = XCB_WINDOW_NONE;
        xcb_window_t inner = XCB_WINDOW_NONE; // the second level, if nested
        QRect client; // on the root, as it stands
        std::optional<QRect> clientAtMap; // where it first mapped it
        int configuresAfterMap = 0;
        int mapRequests = 0;
    };
    const Client *client(xcb_window_t window) const
    {
        const auto found = m_clients.find(window);
        return found == m_clients.end() ? nullptr : &found->second;
    }

    // The requests held so far, and their answer now, in order.
    int heldRequests() const { return int(m_held.size()); }
    void releaseHeld()
    {
        m_managing->holdsConfigures = false;
        const std::vector<xcb_configure_request_event_t> held = std::move(m_held);
        m_held.clear();
        for (const xcb_configure_request_event_t &request : held) {
            --m_clients[request.window].configuresAfterMap;
            configureRequested(request);
        }
    }

    // Gives a managed client another frame, the client staying where it
    // stands on the screen.
    void reframe(xcb_window_t window, const QMargins &frame)
    {
        Client &client = m_clients[window];
        m_managing->frame = frame;
        const QRect outer = client.client.marginsAdded(frame);
        configure(client.frame, outer);
        const uint32_t inFrame[] { uint32_t(frame.left()), uint32_t(frame.top()) };
        xcb_configure_window(m_connection, client.inner != XCB_WINDOW_NONE ? client.inner : window,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, inFrame);
        setFrame(window, frame);
        tellClient(window, client.client);
        xcb_flush(m_connection);
    }

private:
    std::optional<xcb_window_t> frameRequestIn(const xcb_generic_event_t *event) const
    {
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return std::nullopt;
        const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (message->type != m_request)
            return std::nullopt;
        return message->window;
    }

    void handle(const xcb_generic_event_t *event)
    {
        if (!m_managing)
            return;
        switch (event->response_type & 0x7F) {
        case XCB_MAP_REQUEST:
            mapRequested(reinterpret_cast<const xcb_map_request_event_t *>(event)->window);
            break;
        case XCB_CONFIGURE_REQUEST:
            configureRequested(*reinterpret_cast<const xcb_configure_request_event_t *>(event));
            break;
        default:
            break;
        }
    }

    QRect geometryOf(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *reply
            = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const QRect geometry
            = reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
        std::free(reply);
        return geometry;
    }

    void mapRequested(xcb_window_t window)
    {
        Client &client = m_clients[window];
        ++client.mapRequests;
        if (m_managing->mapsToDrop > 0) {
            --m_managing->mapsToDrop;
            return;
        }
        if (client.frame != XCB_WINDOW_NONE)
            return;
        const QMargins &frame = m_managing->frame;
        QRect asked = geometryOf(window);
        switch (m_managing->placing) {
        case Placing::AsAsked:
            break;
        case Placing::Displaced:
            asked.translate(m_managing->displacement);
            break;
        case Placing::OwnPlace:
            asked.moveTopLeft(m_managing->ownPlace + QPoint(frame.left(), frame.top()));
            break;
        }
        if (m_managing->ownSize.isValid()) {
            asked.setSize(m_managing->ownSize);
            const uint32_t size[] { uint32_t(asked.width()), uint32_t(asked.height()) };
            xcb_configure_window(
                m_connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        }
        client.frame = xcb_generate_id(m_connection);
        const QRect outer = m_managing->framesTooSmall
            ? QRect(asked.topLeft() - QPoint(frame.left(), frame.top()), asked.size())
            : asked.marginsAdded(frame);
        // The client's own requests come to the manager from its frame, too.
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, client.frame, m_root,
            int16_t(outer.x()), int16_t(outer.y()), uint16_t(outer.width()),
            uint16_t(outer.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
            XCB_CW_EVENT_MASK, &redirect);
        xcb_window_t parent = client.frame;
        if (m_managing->nestsTwoLevels) {
            client.inner = xcb_generate_id(m_connection);
            xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, client.inner, client.frame,
                int16_t(frame.left()), int16_t(frame.top()), uint16_t(asked.width()),
                uint16_t(asked.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                XCB_CW_EVENT_MASK, &redirect);
            xcb_map_window(m_connection, client.inner);
            parent = client.inner;
        }
        const QPoint inParent
            = m_managing->nestsTwoLevels ? QPoint(0, 0) : QPoint(frame.left(), frame.top());
        xcb_change_save_set(m_connection, XCB_SET_MODE_INSERT, window);
        xcb_reparent_window(
            m_connection, window, parent, int16_t(inParent.x()), int16_t(inParent.y()));
        setFrame(window, frame);
        xcb_map_window(m_connection, window);
        xcb_map_window(m_connection, client.frame);
        client.client = asked;
        client.clientAtMap = asked;
        tellClient(window, client.client);
        xcb_flush(m_connection);
    }

    void configureRequested(const xcb_configure_request_event_t &request)
    {
        const auto found = m_clients.find(request.window);
        if (found == m_clients.end() || found->second.frame == XCB_WINDOW_NONE) {
            // Not managed yet: as asked.
            std::vector<uint32_t> values;
            uint16_t mask = 0;
            const auto add = [&](uint16_t bit, int value) {
                if (request.value_mask & bit) {
                    mask |= bit;
                    values.push_back(uint32_t(value));
                }
            };
            add(XCB_CONFIG_WINDOW_X, request.x);
            add(XCB_CONFIG_WINDOW_Y, request.y);
            add(XCB_CONFIG_WINDOW_WIDTH, request.width);
            add(XCB_CONFIG_WINDOW_HEIGHT, request.height);
            xcb_configure_window(m_connection, request.window, mask, values.data());
            xcb_flush(m_connection);
            return;
        }
        Client &client = found->second;
        ++client.configuresAfterMap;
        if (m_managing->holdsConfigures) {
            m_held.push_back(request);
            return;
        }
        if (m_managing->configuresToDrop > 0) {
            --m_managing->configuresToDrop;
            return;
        }
        QRect wanted = client.client;
        // Its own size stands too.
        if ((request.value_mask & XCB_CONFIG_WINDOW_WIDTH) && !m_managing->ownSize.isValid())
            wanted.setWidth(request.width);
        if ((request.value_mask & XCB_CONFIG_WINDOW_HEIGHT) && !m_managing->ownSize.isValid())
            wanted.setHeight(request.height);
        // Its own place stands; elsewhere the client goes where it asked.
        if (m_managing->placing != Placing::OwnPlace) {
            if (request.value_mask & XCB_CONFIG_WINDOW_X)
                wanted.moveLeft(request.x);
            if (request.value_mask & XCB_CONFIG_WINDOW_Y)
                wanted.moveTop(request.y);
        }
        const QMargins &frame = m_managing->frame;
        const QRect outer = wanted.marginsAdded(frame);
        configure(client.frame, outer);
        const uint32_t size[] { uint32_t(wanted.width()), uint32_t(wanted.height()) };
        if (client.inner != XCB_WINDOW_NONE)
            xcb_configure_window(m_connection, client.inner,
                XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_configure_window(
            m_connection, request.window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        client.client = wanted;
        tellClient(request.window, wanted);
        xcb_flush(m_connection);
    }

    void configure(xcb_window_t window, const QRect &geometry)
    {
        const uint32_t values[] { uint32_t(geometry.x()), uint32_t(geometry.y()),
            uint32_t(geometry.width()), uint32_t(geometry.height()) };
        xcb_configure_window(m_connection, window,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                | XCB_CONFIG_WINDOW_HEIGHT,
            values);
    }

    // The synthetic configure event by which a reparented client learns
    // where it stands on the root (ICCCM 4.1.5).
    void tellClient(xcb_window_t window, const QRect &geometry)
    {
        xcb_configure_notify_event_t told {};
        told.response_type = XCB_CONFIGURE_NOTIFY;
        told.event = window;
        told.window = window;
        told.x = int16_t(geometry.x());
        told.y = int16_t(geometry.y());
        told.width = uint16_t(geometry.width());
        told.height = uint16_t(geometry.height());
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&told));
    }

    xcb_atom_t intern(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_request;
    xcb_atom_t m_extents;
    xcb_atom_t m_supported;
    xcb_atom_t m_check;
    bool m_isRedirecting = false;
    std::optional<Managing> m_managing;
    std::map<xcb_window_t, Client> m_clients;
    std::vector<xcb_configure_request_event_t> m_held;
};
