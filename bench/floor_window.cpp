// SPDX-License-Identifier: MIT
// The floor for start-up: a minimal Qt 6 Widgets program with one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(995, 686);
    window.show();
    return app.exec();
}
