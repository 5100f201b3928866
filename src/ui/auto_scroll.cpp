// SPDX-License-Identifier: MIT
#include "ui/auto_scroll.h"

#include <QEvent>
#include <QRect>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace rozvinka {

// Keeps every control's unscrolled position and places the control at that position minus the
// bars' values, so repeated scrolling adds up no error. A resize of the window, caught by the
// event filter, runs refresh(), which measures the controls, sets up the bars and moves the
// controls. A change of a bar's value runs the move alone.
AutoScroller::AutoScroller(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_horizontal(new QScrollBar(Qt::Horizontal, window))
    , m_vertical(new QScrollBar(Qt::Vertical, window))
{
    for (QScrollBar *bar : { m_horizontal, m_vertical }) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, &AutoScroller::moveControls);
    }
    m_horizontal->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_vertical->setObjectName(QStringLiteral("VerticalScrollBar"));
    window->installEventFilter(this);
}

void AutoScroller::addControl(QWidget *control)
{
    m_controls.emplace_back(control, control->pos());
}

QPoint AutoScroller::offset() const { return { m_horizontal->value(), m_vertical->value() }; }

void AutoScroller::refresh()
{
    QRect covered;
    // isHidden() stays false for a control that merely waits for its window to be shown, so the
    // extent can be measured before that.
    for (const auto &[control, origin] : m_controls)
        if (!control->isHidden())
            covered = covered.united(QRect(origin, control->size()));
    // QRect::right() is left + width - 1, hence the 1: a control at x 10, 20 wide, reaches 30.
    m_extent = covered.isValid() ? QSize(covered.right() + 1, covered.bottom() + 1) : QSize();

    // A bar takes room from the other direction, which may call for the other bar.
    const int width = m_window->width();
    const int height = m_window->height();
    const int barHeight = m_horizontal->sizeHint().height();
    const int barWidth = m_vertical->sizeHint().width();
    bool needsHorizontal = width < m_extent.width();
    bool needsVertical = height < m_extent.height();
    // With 16-pixel bars, a 200 x 100 window and a 210 x 95 extent, the width calls for the
    // horizontal bar; the 84 pixels left below 95 then call for the vertical one, and the
    // horizontal range ends at 210 - 184 = 26.
    needsVertical = needsVertical || (needsHorizontal && height - barHeight < m_extent.height());
    needsHorizontal = needsHorizontal || (needsVertical && width - barWidth < m_extent.width());
    const int viewWidth = width - (needsVertical ? barWidth : 0);
    const int viewHeight = height - (needsHorizontal ? barHeight : 0);

    m_horizontal->setRange(0, needsHorizontal ? m_extent.width() - viewWidth : 0);
    m_horizontal->setPageStep(std::max(viewWidth, 1));
    m_horizontal->setGeometry(0, height - barHeight, viewWidth, barHeight);
    m_horizontal->setVisible(needsHorizontal);
    m_vertical->setRange(0, needsVertical ? m_extent.height() - viewHeight : 0);
    m_vertical->setPageStep(std::max(viewHeight, 1));
    m_vertical->setGeometry(width - barWidth, 0, barWidth, viewHeight);
    m_vertical->setVisible(needsVertical);
    // The bars are siblings of the controls, and one stacked higher would cover them.
    m_horizontal->raise();
    m_vertical->raise();
    // The bars signal only a changed value, so controls are also placed here when both values stay
    // the same.
    moveControls();
}

bool AutoScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        refresh();
    return QObject::eventFilter(watched, event);
}

void AutoScroller::moveControls()
{
    const QPoint shift = offset();
    for (const auto &[control, origin] : m_controls)
        control->move(origin - shift);
}

} // namespace rozvinka
