// SPDX-License-Identifier: MIT
// Wall time from pressing OK to the 360th segment, in the real window and its
// event loop, against the 3.6 s that 360 ticks of 10 ms take at the least.
// Prints the median over several traces. Run in an X display (or offscreen).
#include "model/curve_state.h"
#include "ui/application_setup.h"
#include "ui/controls.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    rozvinka::ConfigureApplication(app, QCoreApplication::applicationFilePath(), 96);
    rozvinka::CurveState state;
    rozvinka::TForm1 window(state, 96);
    window.show();

    constexpr int traces = 5;
    std::vector<double> ratios;
    QElapsedTimer clock;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (state.CurrentAngle < 360.0)
            return;
        ratios.push_back(static_cast<double>(clock.nsecsElapsed()) / 3.6e9);
        window.Button3->click();
        if (static_cast<int>(ratios.size()) == traces) {
            // exit(), not quit(): quit() would ask the window to close, and it asks the user.
            QCoreApplication::exit(0);
            return;
        }
        window.Edit1->setText(QStringLiteral("1"));
        window.Edit2->setText(QStringLiteral("1"));
        clock.start();
        window.Button1->click();
    });
    QTimer::singleShot(500, [&] {
        window.Edit1->setText(QStringLiteral("1"));
        window.Edit2->setText(QStringLiteral("1"));
        clock.start();
        window.Button1->click();
        watch.start(1);
    });
    app.exec();
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "trace OK -> 360th segment / 3.6 s: %.4f (median of %d)\n", ratios[traces / 2], traces);
    return 0;
}
