// SPDX-License-Identifier: MIT
#include "ui/design_font.h"

#include <QFontDatabase>

namespace rozvinka {

namespace {

// The first of the design's faces that is installed, looked up once. Qt then
// gets that one family: given a list, it would work out the fallback faces of
// every font up front, one of the dearest steps of start-up, where with one
// family it looks them up only if a character is missing. When none of them is
// installed under its own name, Qt gets the whole list and resolves aliases.
const QStringList &designFamilies()
{
    static const QStringList families = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &face : DesignFaces())
            if (installed.contains(face, Qt::CaseInsensitive))
                return QStringList { face };
        return DesignFaces();
    }();
    return families;
}

} // namespace

const QStringList &DesignFaces()
{
    static const QStringList faces { QStringLiteral("MS Sans Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial") };
    return faces;
}

QFont DesignFont(const DesignScale &scale, int designPixels, bool isBold)
{
    QFont font;
    font.setFamilies(designFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(scale(designPixels));
    font.setBold(isBold);
    return font;
}

} // namespace rozvinka
