// SPDX-License-Identifier: MIT
// The icons that the package installs are the program's own 32 x 32 design,
// enlarged by whole factors without smoothing: every pixel of a rendition is
// the colour of the design's pixel it covers.
#include "ui/mainicon.xpm"

#include <QColor>
#include <QImage>
#include <QTest>

class IconRenditionsTest : public QObject
{
    Q_OBJECT

private slots:
    void renditionRepeatsTheDesign_data();
    void renditionRepeatsTheDesign();
};

void IconRenditionsTest::renditionRepeatsTheDesign_data()
{
    QTest::addColumn<int>("factor");
    QTest::newRow("32x32") << 1;
    QTest::newRow("64x64") << 2;
    QTest::newRow("128x128") << 4;
}

void IconRenditionsTest::renditionRepeatsTheDesign()
{
    QFETCH(int, factor);
    const QImage design(mainicon);
    QCOMPARE(design.size(), QSize(32, 32));
    const int side = 32 * factor;
    const QString path = QStringLiteral(ROZVINKA_ICON_DIR "/%1x%1/cz.rozvinka.rozvinka.png");
    const QImage rendition(path.arg(side));
    QVERIFY2(!rendition.isNull(), qPrintable(path.arg(side)));
    QCOMPARE(rendition.size(), QSize(side, side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QColor expected = design.pixelColor(x / factor, y / factor);
            if (rendition.pixelColor(x, y) != expected) {
                const QString where
                    = QStringLiteral("pixel (%1, %2) is %3, the design's colour there %4");
                QFAIL(qPrintable(
                    where.arg(x).arg(y).arg(rendition.pixelColor(x, y).name(), expected.name())));
            }
        }
    }
}

QTEST_APPLESS_MAIN(IconRenditionsTest)
#include "icon_renditions_test.moc"
