// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QToolButton;

namespace rozvinka {

// A message box's own title bar, for where the toolkit would draw the bar
// itself (Wayland without the compositor's decorations): the toolkit's bar
// offers minimise and maximise, which a box does not have, and cuts a title
// longer than the room its buttons leave. This one shows the whole title,
// centred, and the close box alone; dragging it moves the box, as the
// window system moves a window. The title is painted, not a label: assistive
// technology reads it once, as the box's name.
class BoxTitleBar : public QWidget
{
    Q_OBJECT
public:
    BoxTitleBar(const QString &title, QWidget *parent);

    QToolButton *closeButton() const { return m_close; }
    // Where the title is painted: never narrower than the title.
    QRect titleRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void closeClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFont titleFont() const;
    int margin() const;

    QString m_title;
    QToolButton *m_close;
};

} // namespace rozvinka
