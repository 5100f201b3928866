// SPDX-License-Identifier: MIT
#pragma once

#include "picture/lazy_picture.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace rozvinka {

// The image area: shows its picture unscaled at its top-left corner. Until the
// picture exists it paints nothing, so the window's background shows through.
// It owns the picture, which is made at the area's size by its first use.
class ImageArea : public QWidget
{
    Q_OBJECT
public:
    ImageArea(QWidget *parent, int width, int height);

    LazyPicture &picture() { return m_picture; }

    // What assistive technology reads as the area's description, asked for only
    // when it is read, so the tracing tick does no work for it.
    void setDescriber(std::function<QString()> describer) { m_describer = std::move(describer); }
    QString description() const { return m_describer ? m_describer() : QString(); }

    // Makes the image areas describe themselves through description(); once per program.
    static void installAccessibility();
    const LazyPicture &picture() const { return m_picture; }

    // Repaints at once just the pixels a drawing operation changed; nothing
    // when it changed none. A tick makes one change, so painting it straight
    // away costs less than a posted update request and paints the same. The
    // first call after the picture came into being schedules a repaint of the
    // whole area, which turns from background to picture.
    void showChanges(const PixelRect &changed);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LazyPicture m_picture;
    // Wraps the picture's pixels once it exists (they never move): no copy, no conversion.
    QImage m_shown;
    std::function<QString()> m_describer;
};

} // namespace rozvinka
