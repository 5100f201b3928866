// SPDX-License-Identifier: MIT
#include "desktop/box_frame.h"

#include "desktop/frame_request.h"
#include "desktop/x11_session.h"
#include "desktop/x11_window.h"

#include <QCoreApplication>
#include <QWindow>

#include <chrono>

namespace rozvinka {

namespace {

// The window manager usually answers within milliseconds; a busy machine, or
// one that holds the window manager back, can take seconds. Boxes opened
// meanwhile take the owner's frame; the probe window goes at the latest then.
constexpr std::chrono::milliseconds ProbePatience { 10000 };

} // namespace

void BoxFrame::prepare(QWindow *owner, Qt::WindowFlags boxFlags)
{
    if (owner && !of(owner))
        new BoxFrame(owner, boxFlags);
}

BoxFrame *BoxFrame::of(QWindow *owner)
{
    return owner ? owner->findChild<BoxFrame *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

BoxFrame::BoxFrame(QWindow *owner, Qt::WindowFlags boxFlags)
    : QObject(owner)
    , m_owner(owner)
    , m_boxFlags(boxFlags)
    , m_session(X11Session::current())
{
    m_windowManagerChange.setSingleShot(true);
    m_windowManagerChange.setInterval(0);
    connect(&m_windowManagerChange, &QTimer::timeout, this, &BoxFrame::windowManagerChanged);
    if (m_session) {
        m_session->watchRootProperties();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ask();
}

BoxFrame::~BoxFrame()
{
    if (m_session)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

BoxFrame::Placement BoxFrame::expectedFor(QWindow *owner)
{
    const MappedFrame mapped = MeasureMappedFrame(owner);
    if (!mapped.isFramed && !IsWindowManagerRunning())
        return {};
    BoxFrame *frame = of(owner);
    // An answer on the probe whose change is not handled yet counts (it is
    // taken as the request finishes): a box opened the moment its owner is
    // mapped comes before it.
    if (FrameRequest *request = frame ? frame->m_request.data() : nullptr;
        request && frame->m_state == State::Asking)
        request->lookNow();
    if (frame && frame->m_state == State::Learnt)
        return frame->m_seen;
    const QMargins told = frame && frame->m_state == State::Told ? frame->m_told : QMargins();
    return { told.isNull() ? mapped.margins : told, QPoint() };
}

void BoxFrame::learn(QWindow *owner, const Placement &seen)
{
    BoxFrame *frame = of(owner);
    if (!frame)
        return;
    frame->m_seen = seen;
    frame->m_state = State::Learnt;
}

bool BoxFrame::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    const xcb_property_notify_event_t *change = PropertyChange(type, message);
    if (change && change->window == m_session->root()
        && (change->atom == m_session->atom(X11Session::Atom::SupportingWmCheck)
            || change->atom == m_session->atom(X11Session::Atom::Supported)))
        m_windowManagerChange.start();
    return false;
}

void BoxFrame::ask()
{
    if (!FrameRequest::isPossible())
        return;
    m_state = State::Asking;
    m_probe = std::make_unique<QWindow>();
    m_probe->setFlags(m_boxFlags);
    m_probe->setTransientParent(m_owner);
    // A box's size is fixed, as the probe's is.
    m_probe->setMinimumSize(QSize(100, 100));
    m_probe->setMaximumSize(QSize(100, 100));
    m_probe->resize(100, 100);
    m_probe->create();
    auto *request = new FrameRequest(this);
    m_request = request;
    connect(request, &FrameRequest::finished, this, &BoxFrame::takeAnswer);
    request->ask(m_probe.get(), ProbePatience);
}

void BoxFrame::takeAnswer()
{
    FrameRequest *request = m_request.data();
    if (!request)
        return;
    // A box seen meanwhile tells more than the answer.
    if (m_state == State::Asking) {
        m_told = request->margins();
        m_state = State::Told;
    }
    // The request is the sender: it goes once its signal has been handled.
    request->deleteLater();
    m_request = nullptr;
    m_probe.reset();
}

void BoxFrame::windowManagerChanged()
{
    // What was told or seen is for the window manager that told it: a new
    // one starts with nothing known, and is asked as soon as it says it
    // answers. A request still out to the one before is dropped with its
    // probe.
    m_probe.reset();
    if (FrameRequest *request = m_request.data())
        request->deleteLater();
    m_request = nullptr;
    m_told = QMargins();
    m_seen = {};
    m_state = State::Unknown;
    ask();
}

} // namespace rozvinka
