// SPDX-License-Identifier: MIT
#include "ui/first_show.h"

#include "desktop/frame_request.h"
#include "desktop/x11_window.h"
#include "ui/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace rozvinka {

FirstShow::FirstShow(QWidget *window, QSize outerSize)
    : QObject(window)
    , m_window(window)
    , m_outerSize(outerSize)
    , m_request(new FrameRequest(this))
{
    m_fitPatience.setSingleShot(true);
    m_fitPatience.setInterval(FitPatience);
    connect(&m_fitPatience, &QTimer::timeout, this, &FirstShow::settle);
    m_mapCheck.setInterval(MapCheckInterval);
    connect(&m_mapCheck, &QTimer::timeout, this, &FirstShow::checkMapped);
    m_placementCheck.setSingleShot(true);
    connect(&m_placementCheck, &QTimer::timeout, this, [this] {
        checkCentred();
        if (++m_placementChecksMade < std::ssize(PlacementChecks))
            m_placementCheck.start(PlacementChecks[m_placementChecksMade]);
    });
}

bool FirstShow::ask()
{
    if (m_state != State::Unasked || !FrameRequest::isPossible())
        return false;
    // The native window, unmapped, with its type and decoration hints.
    m_window->winId();
    m_state = State::AwaitingAnswer;
    m_request->ask(m_window->windowHandle(), FitPatience);
    return true;
}

void FirstShow::show()
{
    m_request->finishNow();
    m_state = State::Unplaced;
    if (const QMargins frame = m_request->margins(); !frame.isNull()) {
        // The client's own geometry: once the native window exists, the
        // toolkit no longer turns a frame position into the client's by itself.
        // The frame is told in the window system's pixels, which a scale
        // factor makes smaller than the toolkit's.
        m_window->setGeometry(CentredClientGeometry(
            QRect(QPoint(), QGuiApplication::primaryScreen()->virtualGeometry().size()),
            m_outerSize, frame, m_window->devicePixelRatioF()));
        m_state = State::Placed;
    }
    m_window->show();
    // The window manager gets the map now, and maps the window while the
    // program goes on.
    SendRequestsNow();
    m_mapCheck.start();
    m_placementChecksMade = 0;
    m_placementCheck.start(PlacementChecks[0]);
}

void FirstShow::checkCentred()
{
    QWindow *window = m_window->windowHandle();
    if (!window || !window->isVisible())
        return;
    const MappedFrame mapped = MeasureMappedFrame(window);
    if (!mapped.isFramed)
        return;
    const qreal ratio = m_window->devicePixelRatioF();
    const auto native = [ratio](int length) { return qRound(length * ratio); };
    // A fit that the window manager dropped (openbox, busy as it maps the
    // window) leaves the window at the size it was shown at, which the X
    // server reports, while the toolkit takes the size asked for as given:
    // it is asked for once more, past the toolkit.
    const auto nativeSize
        = [&native](QSize size) { return QSize(native(size.width()), native(size.height())); };
    if (m_fitRequest.isValid() && m_fitRequest.size() != m_shownSize
        && mapped.clientSize == nativeSize(m_shownSize)) {
        RequestClientGeometry(window,
            QRect(QPoint(native(m_fitRequest.x()), native(m_fitRequest.y())),
                nativeSize(m_fitRequest.size())));
        return;
    }
    const QSize screen = QGuiApplication::primaryScreen()->virtualGeometry().size();
    const QSize outer
        = QSize(native(window->width()), native(window->height())).grownBy(mapped.margins);
    const QPoint centred
        = CentredFramePosition(QSize(native(screen.width()), native(screen.height())), outer);
    const QPoint frame = mapped.clientOrigin - QPoint(mapped.margins.left(), mapped.margins.top());
    if (frame == centred || (frame - centred).manhattanLength() > OwnRuleDistance)
        return;
    // The client's position alone: the size is the window manager's or
    // the fit's, and stays.
    const QPoint client = centred + QPoint(mapped.margins.left(), mapped.margins.top());
    window->setPosition(qRound(client.x() / ratio), qRound(client.y() / ratio));
}

void FirstShow::checkMapped()
{
    // Once the window is mapped, it is left alone: unmapped later, it was
    // minimised or hidden on purpose.
    if (++m_mapChecksMade >= MapChecks || !MapAgainIfUnmapped(m_window->windowHandle()))
        m_mapCheck.stop();
}

void FirstShow::shown()
{
    if (m_state == State::Placed || m_state == State::FittingAfterShow || m_state == State::Settled)
        return;
    // Shown as it stood, also where the window was shown past show().
    m_request->finishNow();
    // The frame is the window manager's (or on Wayland the toolkit's own);
    // only once it is known can the client size be chosen so that frame and
    // client together are the design size. It is looked for now, and again
    // whenever the window is exposed, moved or resized, until it is seen or
    // the wait is given up.
    m_state = State::FittingAfterShow;
    m_shownSize = m_window->size();
    m_window->windowHandle()->installEventFilter(this);
    fit();
}

void FirstShow::fit()
{
    if (m_state != State::FittingAfterShow)
        return;
    // A window manager that gave the window a size of its own within the
    // screen (a tiling one, one that fills the screen) has chosen it: it
    // would refuse another, and report only the size the window already
    // has, so that the widget, resized meanwhile, would never learn it and
    // the rest of the window would stay unpainted. Its size stands.
    const QSize given = m_window->windowHandle()->size();
    const QScreen *screen = m_window->screen();
    if (given != m_shownSize && screen && given.boundedTo(screen->geometry().size()) == given) {
        settle();
        return;
    }
    const QMargins frame = m_window->windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    settle();
    // Placed again with the size: a window manager that got no position it
    // took for the program's own (openbox, for a window shown before its
    // frame was told) placed the window by its own rule; a mapped window is
    // moved as asked. On Wayland the compositor places the window, and the
    // toolkit does not pass the position on.
    m_fitRequest = CentredClientGeometry(
        QRect(QPoint(), QGuiApplication::primaryScreen()->virtualGeometry().size()), m_outerSize,
        frame, m_window->devicePixelRatioF());
    m_window->setGeometry(m_fitRequest);
}

void FirstShow::settle()
{
    if (m_state != State::FittingAfterShow)
        return;
    m_state = State::Settled;
    m_fitPatience.stop();
    if (QWindow *window = m_window->windowHandle())
        window->removeEventFilter(this);
}

bool FirstShow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window->windowHandle())
        return QObject::eventFilter(watched, event);
    // The patience runs from the window's first appearance: a busy or
    // stopped window manager can take seconds to map it, and frames it as
    // it does.
    if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed() && !m_wasExposed) {
        m_wasExposed = true;
        m_fitPatience.start();
    }
    if (event->type() == QEvent::Expose || event->type() == QEvent::Move
        || event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

} // namespace rozvinka
