// SPDX-License-Identifier: MIT
#include "ui/first_show.h"

#include "desktop/frame_request.h"
#include "ui/screen_placement.h"

#include <QEvent>
#include <QEventLoop>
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
    connect(m_request, &FrameRequest::finished, this, [this] {
        if (m_state == State::AwaitingAnswer)
            m_state = State::Answered;
    });
}

bool FirstShow::ask()
{
    if (m_state != State::Unasked || !FrameRequest::isPossible())
        return false;
    // The native window, unmapped, with its type and decoration hints.
    m_window->winId();
    m_state = State::AwaitingAnswer;
    m_request->ask(m_window->windowHandle(), AnswerPatience);
    return true;
}

void FirstShow::show()
{
    if (m_state == State::AwaitingAnswer) {
        QEventLoop answer;
        connect(m_request, &FrameRequest::finished, &answer, &QEventLoop::quit);
        answer.exec();
    }
    if (const QMargins frame = m_request->margins(); !frame.isNull()) {
        // The client's own geometry: once the native window exists, the
        // toolkit no longer turns a frame position into the client's by itself.
        m_window->setGeometry(CentredClientGeometry(
            QRect(QPoint(), QGuiApplication::primaryScreen()->virtualGeometry().size()),
            m_outerSize.shrunkBy(frame), frame));
        m_state = State::Placed;
    }
    m_window->show();
}

void FirstShow::shown()
{
    if (m_state == State::Placed || m_state == State::FittingAfterShow || m_state == State::Settled)
        return;
    // The frame is the window manager's (or on Wayland the toolkit's own);
    // only once it is known can the client size be chosen so that frame and
    // client together are the design size. It is looked for now, and again
    // whenever the window is exposed, moved or resized, until it is seen or
    // the wait is given up.
    m_state = State::FittingAfterShow;
    m_window->windowHandle()->installEventFilter(this);
    m_fitPatience.start();
    fit();
}

void FirstShow::fit()
{
    const QMargins frame = m_window->windowHandle()->frameMargins();
    if (m_state != State::FittingAfterShow || frame.isNull())
        return;
    settle();
    m_window->resize(m_outerSize.shrunkBy(frame));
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
    // Fitted after the event, not inside it: a resize asked for while the
    // window's own resize is being delivered leaves the widget at the size
    // asked, and a window manager that refuses it (a tiling one) reports
    // only the size the window already has, so the widget would never learn
    // it and the rest of the window would stay unpainted.
    if (watched == m_window->windowHandle()
        && (event->type() == QEvent::Expose || event->type() == QEvent::Move
            || event->type() == QEvent::Resize))
        QMetaObject::invokeMethod(this, &FirstShow::fit, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

} // namespace rozvinka
