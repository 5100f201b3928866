// SPDX-License-Identifier: MIT
#include "desktop/frame_request.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>

#include "desktop/x11_session.h"

namespace rozvinka {

// Sees the window's frame extents arrive: the toolkit selects property
// changes on its windows, and hands each event to native filters first.
class FrameRequest::Watch : public QAbstractNativeEventFilter
{
public:
    Watch(FrameRequest &request, const X11Session &session, xcb_window_t window)
        : m_request(request)
        , m_session(session)
        , m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Watch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const xcb_property_notify_event_t *change = PropertyChange(type, message);
        if (!change)
            return false;
        // Read once the event is handled: the answer ends the watch, and
        // whoever waits for it should not run inside the event's dispatch.
        // The call goes to the request, which looks through the watch only
        // while it still has one: an earlier change's look may have taken
        // the answer and ended this watch meanwhile.
        const bool isAnswer = change->window == m_window
            && change->atom == m_session.atom(X11Session::Atom::FrameExtents)
            && change->state == XCB_PROPERTY_NEW_VALUE;
        FrameRequest *request = &m_request;
        if (isAnswer)
            QMetaObject::invokeMethod(
                request, [request] { request->lookNow(); }, Qt::QueuedConnection);
        return false;
    }

    // Takes the answer if it is there: the window's _NET_FRAME_EXTENTS
    // (left, right, top, bottom).
    bool lookAgain()
    {
        const std::vector<uint32_t> extents = m_session.items32(
            m_window, m_session.atom(X11Session::Atom::FrameExtents), XCB_ATOM_CARDINAL, 4);
        if (extents.size() != 4)
            return false;
        const QMargins margins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
            static_cast<int>(extents[1]), static_cast<int>(extents[3]));
        if (margins.isNull())
            return false;
        m_request.takeAnswer(margins);
        return true;
    }

private:
    FrameRequest &m_request;
    const X11Session &m_session;
    xcb_window_t m_window;
};

FrameRequest::FrameRequest(QObject *parent)
    : QObject(parent)
{
    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, [this] {
        // An answer already on the window counts, seen or not.
        if (!m_watch || !m_watch->lookAgain())
            giveUp();
    });
}

FrameRequest::~FrameRequest() = default;

bool FrameRequest::isPossible()
{
    const X11Session *session = X11Session::current();
    return session && session->isSupported(X11Session::Atom::RequestFrameExtents);
}

void FrameRequest::ask(QWindow *window, std::chrono::milliseconds patience)
{
    const X11Session *session = X11Session::current();
    m_state = State::Asked;
    if (!window || !session) {
        // Nobody to ask: given up as the event loop runs, as an answer
        // would come, so that whoever asked hears of it once and in one way.
        QMetaObject::invokeMethod(this, &FrameRequest::giveUp, Qt::QueuedConnection);
        return;
    }
    // The window's type and decoration hints, set on its native window, tell
    // the window manager which frame it would give it.
    const auto native = static_cast<xcb_window_t>(window->winId());
    m_watch = std::make_unique<Watch>(*this, *session, native);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = session->atom(X11Session::Atom::RequestFrameExtents);
    xcb_send_event(session->connection(), 0, session->root(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(session->connection());
    m_patience.start(patience);
}

bool FrameRequest::lookNow()
{
    if (m_state == State::Asked && m_watch)
        m_watch->lookAgain();
    return m_state == State::Answered;
}

void FrameRequest::finishNow()
{
    if (!lookNow())
        giveUp();
}

void FrameRequest::takeAnswer(const QMargins &margins)
{
    if (m_state != State::Asked)
        return;
    m_margins = margins;
    m_state = State::Answered;
    m_patience.stop();
    m_watch.reset();
    emit finished();
}

void FrameRequest::giveUp()
{
    if (m_state != State::Asked)
        return;
    m_state = State::GivenUp;
    m_patience.stop();
    m_watch.reset();
    emit finished();
}

} // namespace rozvinka
