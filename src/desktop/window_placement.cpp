// SPDX-License-Identifier: MIT
#include "desktop/window_placement.h"

#include "desktop/x11_session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace rozvinka {

namespace {

QRect nativeOf(const QRect &toolkit, qreal ratio)
{
    return { qRound(toolkit.x() * ratio), qRound(toolkit.y() * ratio),
        qRound(toolkit.width() * ratio), qRound(toolkit.height() * ratio) };
}

QRect toolkitOf(const QRect &native, qreal ratio)
{
    return { qRound(native.x() / ratio), qRound(native.y() / ratio), qRound(native.width() / ratio),
        qRound(native.height() / ratio) };
}

QMargins nativeOf(const QMargins &toolkit, qreal ratio)
{
    return { qRound(toolkit.left() * ratio), qRound(toolkit.top() * ratio),
        qRound(toolkit.right() * ratio), qRound(toolkit.bottom() * ratio) };
}

template <typename Event> const Event *as(const xcb_generic_event_t *event)
{
    return reinterpret_cast<const Event *>(event);
}

} // namespace

WindowPlacement::WindowPlacement(QWindow *window, Goal goal)
    : QObject(window)
    , m_window(window)
    , m_goal(std::move(goal))
    , m_session(X11Session::current())
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &WindowPlacement::deadlinePassed);
    // No base size: the toolkit would otherwise tell the window manager one
    // of -1 (times the scale factor) beside its size increment, from which
    // fluxbox at a scale factor at times makes the window 65534 pixels
    // square. Size hints are X11's; elsewhere the toolkit warns of them.
    if (m_session && !window->baseSize().isValid())
        window->setBaseSize(QSize(0, 0));
}

WindowPlacement::~WindowPlacement()
{
    if (m_isShown && isFollowing() && m_session)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowPlacement::isSettled() const
{
    return m_state == State::Standing || m_state == State::OwnRule || m_state == State::Unmanaged;
}

bool WindowPlacement::isFollowing() const
{
    return !isSettled() || (m_state == State::Standing && m_goal.keepsToFrame);
}

void WindowPlacement::shown()
{
    if (m_isShown)
        return;
    m_isShown = true;
    m_askedAtMap = nativeOf(m_window->geometry(), m_window->devicePixelRatio());
    if (!m_session) {
        // Only a fit is the program's to ask for here; the frame is known
        // once the window first appears.
        if (!m_goal.fitsSize) {
            enter(State::Unmanaged);
            return;
        }
        m_state = State::AwaitingFrame;
        m_window->installEventFilter(this);
        return;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    // A window manager that starts now says so on the root.
    m_session->watchRootProperties();
    enter(State::AwaitingMap, MapDeadline);
}

void WindowPlacement::enter(State state, std::chrono::milliseconds deadline)
{
    const bool wasFollowing = isFollowing();
    m_state = state;
    if (deadline.count() > 0)
        m_deadline.start(deadline);
    else
        m_deadline.stop();
    if (wasFollowing && !isFollowing()) {
        if (m_session)
            QCoreApplication::instance()->removeNativeEventFilter(this);
        else
            m_window->removeEventFilter(this);
    }
}

bool WindowPlacement::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const auto client = static_cast<xcb_window_t>(m_window->winId());
    const uint8_t kind = event->response_type & 0x7F;
    const auto *change = as<xcb_property_notify_event_t>(event);
    const bool isFrameChange = kind == XCB_PROPERTY_NOTIFY && change->window == client
        && change->atom == m_session->atom(X11Session::Atom::FrameExtents);
    // A window that stands follows only its frame: anything else that
    // moves it now is the user's.
    if (m_state == State::Standing || isFrameChange) {
        if (isFrameChange)
            weighSoon();
        return false;
    }
    switch (kind) {
    case XCB_MAP_NOTIFY:
        if (as<xcb_map_notify_event_t>(event)->window == client)
            weighSoon();
        break;
    case XCB_REPARENT_NOTIFY:
        if (as<xcb_reparent_notify_event_t>(event)->window == client)
            weighSoon();
        break;
    case XCB_CONFIGURE_NOTIFY:
        if (const xcb_window_t window = as<xcb_configure_notify_event_t>(event)->window;
            window == client || (m_frame != 0 && window == m_frame))
            weighSoon();
        break;
    case XCB_PROPERTY_NOTIFY:
        // The window manager that dropped the map has started by now.
        if (change->window == m_session->root()
            && change->atom == m_session->atom(X11Session::Atom::SupportingWmCheck)
            && (m_state == State::AwaitingMap || m_state == State::MapAskedAgain))
            QMetaObject::invokeMethod(this, &WindowPlacement::deadlinePassed, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

void WindowPlacement::weighSoon()
{
    // Weighed once the event (and whatever came with it) has been handled,
    // outside its dispatch.
    if (m_isWeighDue)
        return;
    m_isWeighDue = true;
    QMetaObject::invokeMethod(this, &WindowPlacement::weigh, Qt::QueuedConnection);
}

void WindowPlacement::weigh()
{
    m_isWeighDue = false;
    if (!m_isShown || !isFollowing() || !m_session)
        return;
    const MappedFrame mapped = MeasureMappedFrame(m_window);
    // Not mapped yet, or minimised: the map's deadline stands, and the next
    // map is weighed.
    if (!mapped.isViewable)
        return;
    if (!mapped.isFramed) {
        if (m_state == State::AwaitingMap || m_state == State::MapAskedAgain)
            enter(State::AwaitingFrame, FramePatience);
        return;
    }
    // A client larger than its frame is caught between two steps of the
    // window manager's: the next event, or the deadline, weighs what it
    // ends with; each such wait counts as a request.
    const QMargins &margins = mapped.margins;
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0) {
        if (m_deadline.isActive())
            return;
        if (++m_placeRequests > PlaceRequests)
            enter(State::OwnRule);
        else
            m_deadline.start(AnswerDeadline);
        return;
    }
    if (mapped.frame != m_frame) {
        // The frame's own moves are reported to whoever selects them on it.
        m_frame = mapped.frame;
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(
            m_session->connection(), static_cast<xcb_window_t>(m_frame), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_session->connection());
    }
    weighFramed(mapped);
}

void WindowPlacement::weighFramed(const MappedFrame &mapped)
{
    if (!m_wasFramed) {
        m_wasFramed = true;
        m_displacementAtMap = mapped.clientOrigin - m_askedAtMap.topLeft();
    }
    QRect goal = nativeOf(m_goal.clientFor(mapped.margins), m_window->devicePixelRatio());
    if (!m_goal.fitsSize)
        goal.setSize(mapped.clientSize);
    const QRect stands(mapped.clientOrigin, mapped.clientSize);
    const bool isAnswerOut
        = (m_state == State::Asked || m_state == State::AskedAgain) && m_deadline.isActive();
    // An answer still out is for the goal as it was asked; where the frame
    // has changed since (fluxbox builds a box's frame as it maps it), that
    // answer would still move a window that stands at the new goal now.
    const bool isAnswerOutForAnotherGoal = isAnswerOut && m_lastAsked != goal;
    if (stands == goal) {
        if (isAnswerOutForAnotherGoal && m_placeRequests < PlaceRequests)
            ask(goal);
        else
            enter(State::Standing);
    } else if (isOwnRule(mapped, goal)) {
        enter(State::OwnRule);
    } else if (isAnswerOut && !isAnswerOutForAnotherGoal) {
        // The answer may still come: it is weighed as it does, or at the
        // deadline.
    } else if (m_placeRequests >= PlaceRequests) {
        enter(State::OwnRule);
    } else {
        ask(goal);
    }
    emit framed(mapped, m_displacementAtMap);
}

bool WindowPlacement::isOwnRule(const MappedFrame &mapped, const QRect &goal) const
{
    if ((mapped.clientOrigin - goal.topLeft()).manhattanLength() > OwnRuleDistance)
        return true;
    if (!m_goal.fitsSize)
        return false;
    // A size within the screen that was asked for neither at the map nor
    // since is the window manager's own (a tiling one, one that fills the
    // screen): it would refuse another.
    const QSize size = mapped.clientSize;
    if (size == m_askedAtMap.size() || (m_lastAsked.isValid() && size == m_lastAsked.size()))
        return false;
    const QScreen *screen = m_window->screen();
    const QSize screenSize
        = screen ? nativeOf(screen->geometry(), m_window->devicePixelRatio()).size() : size;
    return size.boundedTo(screenSize) == size;
}

void WindowPlacement::ask(const QRect &client)
{
    ++m_placeRequests;
    m_lastAsked = client;
    if (m_placeRequests == 1) {
        // Through the toolkit, which tells the window manager first that
        // the position is the client's, not its frame's.
        enter(State::Asked, AnswerDeadline);
        m_window->setGeometry(toolkitOf(client, m_window->devicePixelRatio()));
        return;
    }
    enter(State::AskedAgain, AnswerDeadline);
    RequestClientGeometry(m_window, client);
}

void WindowPlacement::deadlinePassed()
{
    switch (m_state) {
    case State::AwaitingMap:
    case State::MapAskedAgain:
        if (m_mapRequests < MapRequests && MapAgainIfUnmapped(m_window)) {
            ++m_mapRequests;
            enter(State::MapAskedAgain, MapDeadline);
            return;
        }
        // Mapped meanwhile, or held minimised: weighed as it stands.
        m_deadline.stop();
        weigh();
        return;
    case State::AwaitingFrame:
        enter(State::Unmanaged);
        return;
    case State::Asked:
    case State::AskedAgain:
        weigh();
        return;
    case State::Standing:
    case State::OwnRule:
    case State::Unmanaged:
        return;
    }
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // The patience runs from the window's first appearance.
        if (event->type() == QEvent::Expose && m_window->isExposed() && !m_deadline.isActive()
            && m_state == State::AwaitingFrame)
            m_deadline.start(FramePatience);
        if (event->type() == QEvent::Expose || event->type() == QEvent::Move
            || event->type() == QEvent::Resize)
            fitToToolkitFrame();
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::fitToToolkitFrame()
{
    if (m_state != State::AwaitingFrame)
        return;
    const qreal ratio = m_window->devicePixelRatio();
    // A compositor that gave the window a size of its own within the
    // screen (a tiling one) has chosen it.
    const QSize given = nativeOf(QRect(QPoint(), m_window->size()), ratio).size();
    const QScreen *screen = m_window->screen();
    if (given != m_askedAtMap.size() && screen
        && given.boundedTo(nativeOf(screen->geometry(), ratio).size()) == given) {
        enter(State::OwnRule);
        return;
    }
    const QMargins frame = m_window->frameMargins();
    if (frame.isNull())
        return;
    enter(State::Standing);
    m_window->setGeometry(m_goal.clientFor(nativeOf(frame, ratio)));
}

} // namespace rozvinka
