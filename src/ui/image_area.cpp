// SPDX-License-Identifier: MIT
#include "ui/image_area.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace rozvinka {

namespace {

// Shows pixels that other code draws and describes them to assistive technology. After drawing,
// callers use showChanges(), which wraps the pixels once and requests paints; paintEvent() draws
// from that wrapper alone, so a picture not yet announced there stays unseen.
class ImageAreaAccessible : public QAccessibleWidget
{
public:
    explicit ImageAreaAccessible(ImageArea *area)
        : QAccessibleWidget(area, QAccessible::Graphic)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<const ImageArea *>(widget())->description();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *imageAreaAccessible(const QString &className, QObject *object)
{
    // Qt passes the meta-object's qualified name, so renaming the class or its namespace must be
    // matched here, or the description is silently lost.
    if (className == QLatin1String("rozvinka::ImageArea") && object->isWidgetType())
        return new ImageAreaAccessible(static_cast<ImageArea *>(object));
    return nullptr;
}

} // namespace

void ImageArea::installAccessibility() { QAccessible::installFactory(imageAreaAccessible); }

ImageArea::ImageArea(QWidget *parent, int width, int height)
    : QWidget(parent)
    , m_picture(width, height)
{
    resize(width, height);
}

void ImageArea::showChanges(const PixelRect &changed)
{
    const Picture *picture = m_picture.existing();
    if (m_shown.isNull() && picture) {
        // The image borrows the pixels without owning them; m_picture is declared before m_shown
        // and so outlives it.
        m_shown = QImage(reinterpret_cast<const uchar *>(picture->bits()), picture->width(),
            picture->height(), picture->bytesPerLine(), QImage::Format_RGB32);
        // From now on the picture covers the whole area, so the window's
        // background need not be painted beneath it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Covers the whole area, so `changed` needs no paint of its own.
        update();
        return;
    }
    if (changed.isEmpty())
        return;
    repaint(QRect(changed.left, changed.top, changed.width(), changed.height()));
}

void ImageArea::paintEvent(QPaintEvent *event)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    // Unscaled at the origin, one rectangle serves as source and target: an exposed (10, 20) shows
    // picture pixel (10, 20).
    const QRect area = event->rect() & m_shown.rect();
    painter.drawImage(area.topLeft(), m_shown, area);
}

} // namespace rozvinka
