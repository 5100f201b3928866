// SPDX-License-Identifier: MIT
#include "ui/caret_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace rozvinka {

CaretRest::CaretRest(QObject *parent, std::chrono::milliseconds patience)
    : QObject(parent)
    , m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(patience);
    connect(&m_patience, &QTimer::timeout, this, &CaretRest::rest);
    // On the application object the filter sees events bound for any object in its thread, so no
    // field has to report its input.
    QCoreApplication::instance()->installEventFilter(this);
    m_patience.start();
}

// The application forgets a filter that is deleted; at its own end it is
// gone, and the blinking with it.
CaretRest::~CaretRest()
{
    if (QCoreApplication::instance())
        wake();
}

bool CaretRest::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        wake();
        // Starting a running timer begins its count anew: with 10 s of patience, a key at 9 s puts
        // the rest off to 19 s.
        m_patience.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::rest()
{
    // At a flash time of 0 the caret does not blink anyway; m_isResting stays false, so wake() has
    // nothing to put back.
    if (m_isResting || m_flashTime <= 0)
        return;
    m_isResting = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::wake()
{
    if (!m_isResting)
        return;
    m_isResting = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

} // namespace rozvinka
