// SPDX-License-Identifier: MIT
// The application title, from the executable's file name.
#include "ui/application_title.h"

#include <QTest>

// Feeds paths from a table to ApplicationTitle and compares the titles. The rows expect the folder
// to be dropped, the name to be cut at its first stop, and the letters after the first to become
// lower case while the first keeps its case.
class ApplicationTitleTest : public QObject
{
    Q_OBJECT

private slots:
    void fromTheExecutablesName_data()
    {
        // The column names must match the QFETCH names in the test below.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("UpperCaseWithExtension") << "/opt/KRIVKA.EXE"
                                                << "Krivka";
        QTest::newRow("LowerCase") << "/opt/krivka.exe"
                                   << "krivka";
        // Cutting at the last stop would leave "V2" in the title.
        QTest::newRow("TwoStops") << "/skola/KRIVKA.V2.EXE"
                                  << "Krivka";
        QTest::newRow("NoStop") << "/usr/bin/ROZVINKA"
                                << "Rozvinka";
        QTest::newRow("DotInFolder") << "/home/a.b/rozvinka"
                                     << "rozvinka";
        // Lowering must work beyond ASCII too.
        QTest::newRow("CzechLetters") << "/x/ŘÍZENÍ"
                                      << "Řízení";
        QTest::newRow("BareName") << "rozvinka"
                                  << "rozvinka";
    }

    void fromTheExecutablesName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(rozvinka::ApplicationTitle(path), title);
    }
};

QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
