// SPDX-License-Identifier: MIT
#include "desktop/window_retirement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace rozvinka {

// Holds a window back from going until its last paint is dealt with, and tells by platform name
// where windows are treated so. retire() sets an event filter, a frame request and a timer going;
// the first of frame, expose or timeout leads to release(), which ends the watching and then runs
// the callback. KeepUntilNextRetired() holds one object at a time.
bool RetiresWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WindowRetirement::WindowRetirement(std::function<void()> release, int fallbackMilliseconds)
    : m_release(std::move(release))
    , m_isActive(RetiresWindows())
{
    m_fallback.setSingleShot(true);
    m_fallback.setInterval(fallbackMilliseconds);
    connect(&m_fallback, &QTimer::timeout, this, &WindowRetirement::release);
}

void WindowRetirement::retire(QWindow *window)
{
    if (m_state == State::AwaitingFrame)
        return;
    // Set before the null check: release() returns at its guard in any other state.
    m_state = State::AwaitingFrame;
    if (!window) {
        release();
        return;
    }
    m_window = window;
    window->installEventFilter(this);
    window->requestUpdate();
    m_fallback.start();
}

void WindowRetirement::reset()
{
    if (m_state == State::AwaitingFrame)
        return;
    m_state = State::Idle;
}

bool WindowRetirement::eventFilter(QObject *watched, QEvent *event)
{
    if (m_state == State::AwaitingFrame && watched == m_window.data()
        && (event->type() == QEvent::UpdateRequest
            || (event->type() == QEvent::Expose && m_window->isExposed()))) {
        release();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowRetirement::release()
{
    if (m_state != State::AwaitingFrame)
        return;
    m_fallback.stop();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    // Set before the callback, so that a retire() made from inside it starts anew.
    m_state = State::Released;
    m_release();
}

void KeepUntilNextRetired(QObject *window)
{
    static QPointer<QObject> kept;
    delete kept.data();
    kept = window;
}

} // namespace rozvinka
