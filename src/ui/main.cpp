// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Rozvinka: okno zatím není zapojeno."));
    label.show();
    return app.exec();
}
