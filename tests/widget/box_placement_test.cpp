// SPDX-License-Identifier: MIT
// Where the program's boxes first appear under a window manager that this
// test plays on an X display with no other: one that puts a window a few
// pixels from where it was asked as it maps it (fvwm does, by 9). The first
// box is mapped there and moved to the centre; what it saw is learnt, and
// the next box is mapped at the centre at once.
#include "desktop/window_placement.h"
#include "desktop/x11_window.h"
#include "played_window_manager.h"
#include "ui/message_box.h"
#include "ui/standard_boxes.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace rozvinka;
using State = WindowPlacement::State;

class BoxPlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X display");
    }

    void nextBoxIsMappedWhereItStands()
    {
        PlayedWindowManager manager;
        QVERIFY2(manager.isRedirecting(), "another window manager runs");
        PlayedWindowManager::Managing managing;
        managing.frame = QMargins(2, 19, 2, 2);
        managing.placing = PlayedWindowManager::Placing::Displaced;
        managing.displacement = QPoint(9, 4);
        manager.manage(managing);
        QSocketNotifier notifier(manager.fileDescriptor(), QSocketNotifier::Read);
        connect(&notifier, &QSocketNotifier::activated, this, [&manager] { manager.serve(); });
        QTimer serving;
        serving.callOnTimeout([&manager] { manager.serve(); });
        serving.start(5);
        manager.sayRunning();
        manager.sayItAnswersFrameRequests();

        QWidget owner;
        owner.resize(400, 300);
        owner.winId();
        PrepareBoxFrame(&owner);
        owner.show();
        QTRY_VERIFY(MeasureMappedFrame(owner.windowHandle()).isFramed);

        // Each box, once it stands, is answered; where it stood and where
        // it first appeared are kept.
        struct Seen
        {
            QRect stands;
            QRect atMap;
            int movesAfterMap = 0;
        };
        const auto openBox = [&manager, &owner]() -> std::optional<Seen> {
            MessageBox box(&owner, QStringLiteral("rozvinka"), MessageBox::Icon::None,
                QStringLiteral("Zadejte celé číslo."));
            QPushButton *ok = box.addButton(QStringLiteral("OK"));
            box.setDefaultButton(ok);
            std::optional<Seen> seen;
            QTimer answering;
            answering.callOnTimeout([&] {
                QWindow *window = box.windowHandle();
                const auto *placement = window ? window->findChild<WindowPlacement *>() : nullptr;
                if (!placement || placement->state() != State::Standing)
                    return;
                const PlayedWindowManager::Client *client
                    = manager.client(xcb_window_t(window->winId()));
                const MappedFrame mapped = MeasureMappedFrame(window);
                if (client && client->clientAtMap)
                    seen = Seen { QRect(mapped.clientOrigin, mapped.clientSize),
                        *client->clientAtMap, client->configuresAfterMap };
                box.done(0);
            });
            answering.start(10);
            QTimer patience;
            patience.setSingleShot(true);
            patience.callOnTimeout([&box] { box.done(0); });
            patience.start(10000);
            box.run();
            return seen;
        };

        const std::optional<Seen> first = openBox();
        QVERIFY2(first, "the first box did not come to stand");
        QCOMPARE(first->atMap, first->stands.translated(managing.displacement));
        const std::optional<Seen> second = openBox();
        QVERIFY2(second, "the second box did not come to stand");
        QCOMPARE(second->stands, first->stands);
        QCOMPARE(second->atMap, second->stands);
        QCOMPARE(second->movesAfterMap, 0);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BoxPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "box_placement_test.moc"
