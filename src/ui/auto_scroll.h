// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <utility>
#include <vector>

class QScrollBar;
class QWidget;

namespace rozvinka {

// Scrolls a window's controls: when the window is smaller than the extent of
// its visible controls, scroll bars appear at its edges, and scrolling moves
// the controls themselves. The controls stay direct
// children of the window, so repainting one of them stays cheap.
class AutoScroller : public QObject
{
public:
    explicit AutoScroller(QWidget *window);

    // Takes a control into the scrolled set at its present (unscrolled) position.
    void addControl(QWidget *control);
    // Recomputes the extent and the bars; due after a control is shown or hidden.
    void refresh();

    // The right-most and bottom-most edges of the visible controls.
    QSize extent() const { return m_extent; }
    QPoint offset() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveControls();

    QWidget *m_window;
    QScrollBar *m_horizontal;
    QScrollBar *m_vertical;
    std::vector<std::pair<QWidget *, QPoint>> m_controls;
    QSize m_extent;
};

} // namespace rozvinka
