// SPDX-License-Identifier: MIT
#include "ui/design_font.h"

#include <QStringList>

namespace rozvinka {

QFont DesignFont(const DesignScale &scale, int designPixels, bool isBold)
{
    static const QStringList faces { QStringLiteral("MS Sans Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial") };
    QFont font;
    font.setFamilies(faces);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(scale(designPixels));
    font.setBold(isBold);
    return font;
}

} // namespace rozvinka
