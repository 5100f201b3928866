// SPDX-License-Identifier: MIT
// Ticks with their repaint, for counting instructions under callgrind (which
// is repeatable where seconds are not), in an X display, so that the flush to
// the X server is counted too.
//
//   tick_repaint_bench rozvinka <d> <r>  the real window: its tick timer's
//                                        signal, then the repaint of what
//                                        it changed
//   tick_repaint_bench baseline          only what a tick must do: one 2-pixel
//                                        segment with QPainter on a 561 x 577
//                                        QImage and update() of its rectangle
//
// By default the 360 ticks of one curve are driven one by one, each followed
// by the event processing that paints and flushes; only the function
// measured_ticks is collected (--toggle-collect=measured_ticks). With
// "trace" as the last argument the 10 ms timer drives them instead, and the
// whole process, every thread, is instrumented from the first tick to the
// 360th only (--instr-atstart=no): event loop, timers and X traffic included.
#include "model/curve_point.h"
#include "model/curve_state.h"
#include "ui/application_setup.h"
#include "ui/controls.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr int Ticks = 360;

// The baseline's image area: shows its image, repainting what update() asked for.
class BaselineArea : public QWidget
{
public:
    BaselineArea()
        : m_image(561, 577, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(561, 577);
    }

    void tick(int angle)
    {
        const rozvinka::PixelPoint from = point(angle);
        const rozvinka::PixelPoint to = point(angle + 1);
        QPainter painter(&m_image);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(from.x, from.y, to.x, to.y);
        const QRect segment(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)),
            QPoint(std::max(from.x, to.x), std::max(from.y, to.y)));
        update(segment.adjusted(-2, -2, 2, 2));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), m_image, event->rect());
    }

private:
    rozvinka::PixelPoint point(int angle) const
    {
        rozvinka::CurveState state;
        state.baseRadius = 30.0;
        state.pointDistance = 30.0;
        return rozvinka::CurvePoint(state, angle, 280, 288);
    }

    QImage m_image;
};

// Processes events for a while of wall time: on X11 the map, the exposure and
// the first paint arrive in their own time, and none of it is to be counted.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

extern "C" __attribute__((noinline)) void measured_ticks(const std::function<void(int)> *tick)
{
    for (int angle = 0; angle < Ticks; ++angle) {
        (*tick)(angle);
        QCoreApplication::processEvents();
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    rozvinka::ConfigureApplication(app, QCoreApplication::applicationFilePath(), 96);
    const bool isBaseline = argc > 1 && std::strcmp(argv[1], "baseline") == 0;
    const bool isTrace = argc > 1 && std::strcmp(argv[argc - 1], "trace") == 0;
    const int numbers = argc - 2 - (isTrace ? 1 : 0);

    rozvinka::CurveState state;
    std::unique_ptr<rozvinka::MainWindow> window;
    std::unique_ptr<BaselineArea> baseline;
    std::function<void(int)> tick;
    if (isBaseline) {
        baseline = std::make_unique<BaselineArea>();
        baseline->show();
        tick = [&](int angle) { baseline->tick(angle); };
    } else {
        window = std::make_unique<rozvinka::MainWindow>(state, 96);
        window->show();
        // The one activation resets the tracing: let it happen before OK.
        settle();
        // The controls by their names, as assistive technology finds them.
        auto *timer = window->findChild<QTimer *>(QStringLiteral("tickTimer"));
        auto *dField = window->findChild<QLineEdit *>(QStringLiteral("dField"));
        auto *rField = window->findChild<QLineEdit *>(QStringLiteral("rField"));
        auto *okButton = window->findChild<QPushButton *>(QStringLiteral("okButton"));
        if (!timer || !dField || !rField || !okButton) {
            std::fprintf(stderr, "the window's controls are not found\n");
            return 1;
        }
        timer->stop();
        dField->setText(QString::fromLatin1(numbers > 0 ? argv[2] : "1"));
        rField->setText(QString::fromLatin1(numbers > 1 ? argv[3] : "1"));
        okButton->click();
        // The timer's own signal, as its clock would send it; found once,
        // so that a tick costs no look-up by name.
        const QMetaMethod timeout = QMetaMethod::fromSignal(&QTimer::timeout);
        tick = [timer, timeout](int) { timeout.invoke(timer, Qt::DirectConnection); };
    }
    // Let the first show and the scene be painted before counting.
    settle();
    if (!isBaseline && state.angleLimit != 360.0) {
        std::fprintf(stderr, "the tracing did not start\n");
        return 1;
    }
    if (isTrace) {
        // The clock drives the ticks, as in the program; the count runs from
        // the first tick to the 360th.
        int ticks = 0;
        QTimer clock;
        clock.setTimerType(Qt::PreciseTimer);
        QObject::connect(&clock, &QTimer::timeout, [&] {
            tick(ticks);
            if (++ticks == Ticks) {
                CALLGRIND_STOP_INSTRUMENTATION;
                clock.stop();
                QCoreApplication::exit(0);
            }
        });
        CALLGRIND_START_INSTRUMENTATION;
        clock.start(10);
        app.exec();
    } else {
        measured_ticks(&tick);
    }
    if (!isBaseline && state.currentAngle != 360.0) {
        std::fprintf(stderr, "the curve was not traced\n");
        return 1;
    }
    std::printf("%d ticks done\n", Ticks);
    return 0;
}
