// SPDX-License-Identifier: MIT
#include "desktop/box_frame.h"

#include "desktop/frame_request.h"
#include "desktop/x11_window.h"
#include "desktop/xcb_support.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace rozvinka {

namespace {

// The window manager usually answers within milliseconds; a busy machine can
// take a second. Boxes opened meanwhile take the owner's frame.
constexpr std::chrono::milliseconds ProbePatience { 2000 };

// The probe window and its request; goes once the request has finished,
// telling the frame it learnt (null margins if none).
class Probe : public QObject
{
public:
    Probe(QWindow *owner, Qt::WindowFlags boxFlags, std::function<void(QMargins)> done)
        : QObject(owner)
        , m_window(new QWindow)
        , m_request(new FrameRequest(this))
        , m_done(std::move(done))
    {
        m_window->setFlags(boxFlags);
        m_window->setTransientParent(owner);
        // A box's size is fixed, as the probe's is.
        m_window->setMinimumSize(QSize(100, 100));
        m_window->setMaximumSize(QSize(100, 100));
        m_window->resize(100, 100);
        m_window->create();
        connect(m_request, &FrameRequest::finished, this, &Probe::finish);
        m_request->ask(m_window, ProbePatience);
        if (m_request->state() != FrameRequest::State::Asked)
            QMetaObject::invokeMethod(this, &Probe::finish, Qt::QueuedConnection);
    }
    ~Probe() override { delete m_window; }

private:
    void finish()
    {
        if (!m_window)
            return;
        delete m_window;
        m_window = nullptr;
        m_done(m_request->margins());
        deleteLater();
    }

    QWindow *m_window;
    FrameRequest *m_request;
    std::function<void(QMargins)> m_done;
};

// Follows the window manager on the root and keeps what it told of the
// boxes' frame, for the one owner.
class Follower : public QObject, public QAbstractNativeEventFilter
{
public:
    Follower(QWindow *owner, Qt::WindowFlags boxFlags)
        : QObject(owner)
        , m_owner(owner)
        , m_boxFlags(boxFlags)
    {
        // Offscreen, Qt may offer the X11 interface without a connection.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr) {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            m_check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
            m_supported = InternAtom(connection, "_NET_SUPPORTED");
            watchRoot(connection);
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
        ask();
    }
    ~Follower() override
    {
        if (m_root != XCB_WINDOW_NONE)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    QMargins known() const { return m_known; }
    const std::optional<BoxFrame::Placement> &seen() const { return m_seen; }
    void learn(const BoxFrame::Placement &seen) { m_seen = seen; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const xcb_property_notify_event_t *change = PropertyChange(type, message);
        if (!change)
            return false;
        // A window manager sets both as it starts: they are taken together.
        if (change->window == m_root && (change->atom == m_check || change->atom == m_supported)
            && !m_isChangeSeen) {
            m_isChangeSeen = true;
            QMetaObject::invokeMethod(this, &Follower::windowManagerChanged, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The toolkit selects property changes on the root for its own use; this
    // adds them to the program's selection in case it does not.
    void watchRoot(xcb_connection_t *connection)
    {
        xcb_generic_error_t *error = nullptr;
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, m_root), &error);
        std::free(error);
        if (!attributes)
            return;
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    // What was told is for the window manager that told it: a new one
    // starts with nothing known, and is asked as soon as it says it answers.
    void windowManagerChanged()
    {
        m_isChangeSeen = false;
        ++m_generation;
        m_known = QMargins();
        m_seen.reset();
        m_isAsked = false;
        ask();
    }

    void ask()
    {
        if (m_isAsked || !m_owner || !FrameRequest::isPossible())
            return;
        m_isAsked = true;
        const unsigned generation = m_generation;
        new Probe(m_owner, m_boxFlags, [this, generation](QMargins margins) {
            if (generation == m_generation)
                m_known = margins;
        });
    }

    QPointer<QWindow> m_owner;
    Qt::WindowFlags m_boxFlags;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_check = XCB_ATOM_NONE;
    xcb_atom_t m_supported = XCB_ATOM_NONE;
    unsigned m_generation = 0;
    bool m_isAsked = false;
    bool m_isChangeSeen = false;
    QMargins m_known;
    std::optional<BoxFrame::Placement> m_seen;
};

// Made for the first owner only, and gone with it.
QPointer<Follower> follower;
bool isPrepared = false;

} // namespace

void BoxFrame::prepare(QWindow *owner, Qt::WindowFlags boxFlags)
{
    if (isPrepared || !owner)
        return;
    isPrepared = true;
    follower = new Follower(owner, boxFlags);
}

BoxFrame::Placement BoxFrame::expectedFor(QWindow *owner)
{
    const MappedFrame mapped = MeasureMappedFrame(owner);
    if (!mapped.isFramed && !IsWindowManagerRunning())
        return {};
    const Follower *current = follower.data();
    if (current && current->seen())
        return *current->seen();
    const QMargins told = current ? current->known() : QMargins();
    return { told.isNull() ? mapped.margins : told, QPoint() };
}

void BoxFrame::learn(QWindow *owner, const Placement &seen)
{
    if (Follower *current = follower.data(); current && current->parent() == owner)
        current->learn(seen);
}

} // namespace rozvinka
