// SPDX-License-Identifier: MIT
// A reference beside the floor: the empty window with one line of text on it.
// What it costs above the floor is the least any window that shows text pays
// for the font machinery (fontconfig's rules and caches, a font file, shaping).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Label"));
    window.resize(995, 686);
    auto *label = new QLabel(QStringLiteral("Rovnice popisující odvalování po kružnici"), &window);
    label->move(8, 17);
    label->adjustSize();
    window.show();
    return app.exec();
}
