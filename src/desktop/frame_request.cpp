// SPDX-License-Identifier: MIT
#include "desktop/frame_request.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

// Xlib's macros (None, Status, ...) would clash with Qt's names: after Qt.
#include "desktop/x11_property.h"
#include "desktop/xcb_support.h"

#include <xcb/xcb.h>

#include <algorithm>

namespace rozvinka {

namespace {

// The X11 display, when the program runs on one.
Display *x11Display()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), null if unset.
QMargins frameExtents(Display *display, Window window, Atom extents)
{
    const std::vector<long> values = x11_property::cardinals(display, window, extents);
    if (values.size() != 4)
        return {};
    return { static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
        static_cast<int>(values[3]) };
}

} // namespace

// Sees the window's frame extents arrive: the toolkit selects property
// changes on its windows, and hands each event to native filters first.
class FrameRequest::Watch : public QAbstractNativeEventFilter
{
public:
    Watch(FrameRequest &request, Display *display, Window window)
        : m_request(request)
        , m_display(display)
        , m_window(window)
        , m_extents(XInternAtom(display, "_NET_FRAME_EXTENTS", False))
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
        const bool isAnswer = change->window == m_window && change->atom == m_extents
            && change->state == XCB_PROPERTY_NEW_VALUE;
        const auto look = [this] { lookAgain(); };
        if (isAnswer)
            QMetaObject::invokeMethod(&m_request, look, Qt::QueuedConnection);
        return false;
    }

    // Takes the answer if it is there.
    bool lookAgain()
    {
        const QMargins margins = frameExtents(m_display, m_window, m_extents);
        if (margins.isNull())
            return false;
        m_request.takeAnswer(margins);
        return true;
    }

private:
    FrameRequest &m_request;
    Display *m_display;
    Window m_window;
    Atom m_extents;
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
    Display *display = x11Display();
    if (!display)
        return false;
    const std::vector<long> supported = x11_property::items32(display, DefaultRootWindow(display),
        XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 4096);
    const long request
        = static_cast<long>(XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False));
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

void FrameRequest::ask(QWindow *window, std::chrono::milliseconds patience)
{
    Display *display = x11Display();
    if (!window || !display) {
        m_state = State::GivenUp;
        return;
    }
    m_state = State::Asked;
    // The window's type and decoration hints, set on its native window, tell
    // the window manager which frame it would give it.
    const auto native = static_cast<Window>(window->winId());
    m_watch = std::make_unique<Watch>(*this, display, native);
    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = native;
    message.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    message.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
    m_patience.start(patience);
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
    m_watch.reset();
    emit finished();
}

} // namespace rozvinka
