// SPDX-License-Identifier: MIT
#include "ui/box_title_bar.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace rozvinka {

BoxTitleBar::BoxTitleBar(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("titleBar"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_close->setAutoRaise(true);
    // The keyboard stays on the box's buttons; Esc is the close box's key.
    m_close->setFocusPolicy(Qt::NoFocus);
    // The toolkit's own word, in the user's language.
    m_close->setAccessibleName(QCoreApplication::translate("QMdiSubWindow", "Close"));
    connect(m_close, &QToolButton::clicked, this, &BoxTitleBar::closeClicked);
}

QFont BoxTitleBar::titleFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

int BoxTitleBar::margin() const { return style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing); }

QSize BoxTitleBar::sizeHint() const
{
    // As wide on the left as the close box on the right, so that the title
    // stands in the middle.
    const QSize close = m_close->sizeHint();
    const QFontMetrics metrics(titleFont());
    return { metrics.horizontalAdvance(m_title) + 2 * (close.width() + 2 * margin()),
        qMax(close.height(), metrics.height()) + 4 };
}

QRect BoxTitleBar::titleRect() const
{
    const int side = m_close->sizeHint().width() + 2 * margin();
    return rect().adjusted(side, 0, -side, 0);
}

void BoxTitleBar::resizeEvent(QResizeEvent *)
{
    const QSize close = m_close->sizeHint();
    m_close->setGeometry(width() - margin() - close.width(), (height() - close.height()) / 2,
        close.width(), close.height());
}

void BoxTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && window()->windowHandle()
        && window()->windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void BoxTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    painter.setFont(titleFont());
    painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    painter.drawText(titleRect(), Qt::AlignCenter | Qt::TextSingleLine, m_title);
}

} // namespace rozvinka
