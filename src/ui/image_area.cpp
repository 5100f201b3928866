// SPDX-License-Identifier: MIT
#include "ui/image_area.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace rozvinka {

ImageArea::ImageArea(QWidget *parent, int width, int height)
    : QWidget(parent)
    , m_picture(width, height)
{
    resize(width, height);
}

void ImageArea::showChanges(const PixelRect &changed)
{
    if (!m_isShowingPicture && m_picture.existing()) {
        m_isShowingPicture = true;
        // From now on the picture covers the whole area, so the window's
        // background need not be painted beneath it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        update();
        return;
    }
    if (changed.isEmpty())
        return;
    update(QRect(changed.left, changed.top, changed.width(), changed.height()));
}

void ImageArea::paintEvent(QPaintEvent *event)
{
    const Picture *picture = m_picture.existing();
    if (!picture)
        return;
    // Wraps the picture's pixels; no copy, no conversion.
    const QImage image(reinterpret_cast<const uchar *>(picture->bits()), picture->width(),
        picture->height(), picture->bytesPerLine(), QImage::Format_RGB32);
    QPainter painter(this);
    const QRect area = event->rect() & image.rect();
    painter.drawImage(area.topLeft(), image, area);
}

} // namespace rozvinka
