// SPDX-License-Identifier: MIT
// Writes the program's icon as a PNG, each of its pixels made a square of
// FACTOR x FACTOR pixels: the larger renditions that a desktop and a software
// centre ask for are the same 32 x 32 design, with no smoothing and no new
// colour. Run at build time; the compiled-in XPM stays the one source.
//
//   icon_rendition FACTOR OUTPUT.png
#include "ui/mainicon.xpm"

#include <QImage>
#include <QImageWriter>
#include <QString>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

QImage Enlarged(const QImage &design, int factor)
{
    QImage enlarged(design.size() * factor, design.format());
    enlarged.setColorTable(design.colorTable());
    for (int y = 0; y < enlarged.height(); ++y) {
        const uchar *source = design.constScanLine(y / factor);
        uchar *target = enlarged.scanLine(y);
        for (int x = 0; x < enlarged.width(); ++x)
            target[x] = source[x / factor];
    }
    return enlarged;
}

} // namespace

int main(int argumentCount, char *arguments[])
{
    int factor = 0;
    if (argumentCount == 3) {
        const char *text = arguments[1];
        const char *end = text + std::strlen(text);
        const auto [last, error] = std::from_chars(text, end, factor);
        if (error != std::errc() || last != end)
            factor = 0;
    }
    if (factor < 1 || factor > 16) {
        std::fprintf(stderr, "usage: icon_rendition FACTOR OUTPUT.png (FACTOR from 1 to 16)\n");
        return 2;
    }
    const QImage design(mainicon);
    // Each pixel is an index into the icon's few colours, one byte a pixel.
    if (design.format() != QImage::Format_Indexed8) {
        std::fprintf(stderr, "icon_rendition: the icon is not read as indexed colours\n");
        return 1;
    }
    QImageWriter writer(QString::fromLocal8Bit(arguments[2]), "png");
    if (!writer.write(Enlarged(design, factor))) {
        std::fprintf(stderr, "icon_rendition: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
