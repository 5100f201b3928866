// SPDX-License-Identifier: MIT
// How the window closes: Konec, the close box, log-off, a close behind a box, the exit code.
#include "widget_support.h"

using namespace widget_support;

// Drives a real main window through its ways of ending and checks who may close it. A close
// request is refused at first and leads to a question box; the answer decides whether the window
// goes. Helper objects answer or count the boxes, so each must exist before the step that opens a
// box. The session's end takes the same question through a recorded query, and the last part of
// the path, from the confirmed close to the process's exit code, runs through RunApplication.
class ClosingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { configureApplication(); }

    // Waits rather than checks once, so that a window or box still going away is not met by the
    // next test, whose helpers would see it.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void twoCloseRequestsAskOnce()
    {
        // Declared before the window that works on it: locals are destroyed in reverse order, so
        // the state outlives the window.
        CurveState state;
        auto window = makeWindow(state);
        BoxCounter counter;
        QVERIFY(!requestCloseAsTheWindowManager(*window));
        QVERIFY(!window->close());
        // This wait ends as soon as the count reads 1, so it would miss a second box; hence the
        // second reading below, once the protocol is idle again.
        QTRY_COMPARE(counter.count(), 1);
        QTRY_COMPARE(window->closeProtocol().state(), CloseProtocol::State::Idle);
        // Whatever was queued by the requests has run by now.
        QCoreApplication::processEvents();
        QCOMPARE(counter.count(), 1);
        QVERIFY(window->isVisible());
    }

    void sessionEnd_data()
    {
        QTest::addColumn<bool>("interaction");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("Yes") << true << int(Qt::Key_Return) << true << false;
        QTest::newRow("NoCancels") << true << int(Qt::Key_Escape) << true << true;
        // Escape is passed although no box is expected: if one did open, it would be answered No
        // and the row would fail.
        QTest::newRow("NoInteraction") << false << int(Qt::Key_Escape) << false << false;
    }

    void sessionEnd()
    {
        // Log-off asks the same question; No cancels the log-off, Yes lets
        // the session's end close the window without asking again.
        QFETCH(bool, interaction);
        QFETCH(int, key);
        QFETCH(bool, asks);
        QFETCH(bool, cancels);
        CurveState state;
        auto window = makeWindow(state);
        BoxSeen seen;
        RecordedSessionQuery query(interaction);
        {
            // The block ends the closer's life before the BoxCounter below is made, so the two
            // never handle the same box.
            BoxCloser closer([&](MessageBox *box) { seen = describeBox(box); }, key);
            window->answerSessionEnd(query);
        }
        QCOMPARE(seen.text, asks ? QStringLiteral("Opravdu chcete skončit?") : QString());
        QCOMPARE(query.isReleased, asks);
        QCOMPARE(query.isCancelled, cancels);
        // Only the row Yes leaves a consent behind. After No, and equally after a log-off that
        // allowed no interaction, an ordinary close is refused and asks.
        if (asks && !cancels) {
            QVERIFY(window->close());
        } else {
            BoxCounter counter;
            QVERIFY(!window->close());
            QTRY_COMPARE(counter.count(), 1);
        }
    }

    void runEndsWithTheExitCode_data()
    {
        QTest::addColumn<bool>("windowFails");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("ConfirmedClose") << false << 0;
        QTest::newRow("WindowCannotBeMade") << true << 1;
    }

    void runEndsWithTheExitCode()
    {
        QFETCH(bool, windowFails);
        QFETCH(int, exitCode);
        CurveState state;
        BoxSeen seen;
        // Must stand before RunApplication, which returns only when the application has ended.
        // Return accepts either box: Yes in the question, OK in the error box.
        BoxCloser closer([&](MessageBox *box) { seen = describeBox(box); }, Qt::Key_Return);
        LoopDeadline deadline;
        const int code = RunApplication(*qApp, [&] {
            if (windowFails)
                throw std::runtime_error("Not enough timers available");
            auto window = std::make_unique<MainWindow>(state, 96);
            // The click waits for the event loop, by when the factory has returned the window. The
            // lambda takes the raw pointer because the return moves the unique_ptr away; the
            // window as context drops the click if it is destroyed first.
            QTimer::singleShot(
                0, window.get(), [form = window.get()] { Controls(*form).quitButton->click(); });
            return window;
        });
        // Checked before the exit code, so that a hang is reported as such.
        QVERIFY2(!deadline.hasExpired(),
            windowFails ? "the application did not end after its error box"
                        : "the application did not end after Konec and Yes");
        QCOMPARE(code, exitCode);
        QVERIFY(closer.hasSeenBox());
        if (!windowFails) {
            QCOMPARE(seen.title, QStringLiteral("Confirm"));
            return;
        }
        QCOMPARE(seen.title, QStringLiteral("Application Error"));
        QCOMPARE(seen.text, QStringLiteral("Not enough timers available"));
        QCOMPARE(seen.icon, MessageBox::Icon::Critical);
        QCOMPARE(seen.buttons, QStringList { QStringLiteral("OK") });
    }

    void closeBoxAsksTheSameQuestion()
    {
        CurveState state;
        auto window = makeWindow(state);
        BoxCloser closer([](MessageBox *) {}, Qt::Key_Escape);
        QVERIFY(!requestCloseAsTheWindowManager(*window));
        QTRY_VERIFY(closer.hasSeenBox());
        QVERIFY(window->isVisible());
    }

    void closeWhileABoxIsOpenIsIgnored_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Konec") << "quitButton";
        QTest::newRow("OkWithX") << "okButton";
    }

    void closeWhileABoxIsOpenIsIgnored()
    {
        // A close request that arrives while any box is open (the window
        // manager's, after Konec) is held back; the box's answer No keeps the
        // program going.
        QFETCH(QString, button);
        CurveState state;
        auto window = makeWindow(state);
        pressOk(*window, QStringLiteral("1"), QStringLiteral("1"));
        Controls(*window).dField->setText(QStringLiteral("x"));
        // Starts as true, so the test also fails if the closer's callback never runs.
        bool closedBehindTheBox = true;
        BoxCloser closer(
            [&](MessageBox *) {
                closedBehindTheBox = requestCloseAsTheWindowManager(*window) || window->close();
            },
            Qt::Key_Escape);
        QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
        QTRY_VERIFY(closer.hasSeenBox());
        QVERIFY(!closedBehindTheBox);
        QVERIFY(window->isVisible());
        const double angle = state.currentAngle;
        QTRY_VERIFY(state.currentAngle > angle); // the curve still grows
        state.angleLimit = 0;
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
