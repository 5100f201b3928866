// SPDX-License-Identifier: MIT
// The program's side of the window manager's frame protocol, against a
// window manager that this test plays on a connection of its own, on an X
// display with no other window manager: the requests reach it, its answers
// are taken whenever they come, and the boxes' frame follows it.
#include "desktop/box_frame.h"
#include "desktop/frame_request.h"
#include "played_window_manager.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

using namespace rozvinka;
using namespace std::chrono_literals;

namespace {

// Whether the program's own event loop has handled a change of one
// property of one window.
class PropertyWatch : public QAbstractNativeEventFilter
{
public:
    PropertyWatch(xcb_window_t window, xcb_atom_t property)
        : m_window(window)
        , m_property(property)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PropertyWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_property_notify_event_t *>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY
            && event->window == m_window && event->atom == m_property) {
            isSeen = true;
            ++changes;
        }
        return false;
    }
    bool isSeen = false;
    int changes = 0;

private:
    xcb_window_t m_window;
    xcb_atom_t m_property;
};

const QMargins Frame(3, 5, 4, 6);

} // namespace

class WindowManagerProtocolTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X display");
    }

    // The request leaves the program as it is asked, without waiting for
    // the event loop to flush it, and the answer is taken as it comes.
    void requestReachesTheWindowManagerAndItsAnswerIsTaken()
    {
        PlayedWindowManager manager;
        QVERIFY2(manager.isRedirecting(), "another window manager runs");
        QWindow window;
        window.create();
        FrameRequest request;
        request.ask(&window, 5s);
        QCOMPARE(request.state(), FrameRequest::State::Asked);
        const std::optional<xcb_window_t> asked = manager.nextRequest(1s);
        QVERIFY2(asked, "no request reached the window manager");
        QCOMPARE(*asked, xcb_window_t(window.winId()));
        manager.setFrame(*asked, Frame);
        // Well within the patience: taken as it came.
        QTRY_COMPARE_WITH_TIMEOUT(request.state(), FrameRequest::State::Answered, 2000);
        QCOMPARE(request.margins(), Frame);
    }

    // A window manager that writes the frame twice before the program's
    // event loop runs: the first change's look takes the answer and ends
    // the watch, and the second finds the request answered.
    void frameWrittenTwiceIsTakenOnce()
    {
        PlayedWindowManager manager;
        QVERIFY2(manager.isRedirecting(), "another window manager runs");
        QWindow window;
        window.create();
        FrameRequest request;
        int ends = 0;
        connect(&request, &FrameRequest::finished, this, [&ends] { ++ends; });
        PropertyWatch change(xcb_window_t(window.winId()), manager.frameAtom());
        request.ask(&window, 5s);
        const std::optional<xcb_window_t> asked = manager.nextRequest(1s);
        QVERIFY2(asked, "no request reached the window manager");
        manager.setFrame(*asked, Frame);
        manager.setFrame(*asked, Frame);
        QTRY_COMPARE(change.changes, 2);
        // Whatever either change queued runs now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(request.state(), FrameRequest::State::Answered);
        QCOMPARE(request.margins(), Frame);
        QCOMPARE(ends, 1);
    }

    // Only a frame of this window answers, and only one that is not empty:
    // all zeros, or another window's frame, leave the request asked.
    void onlyThisWindowsFrameAnswers()
    {
        PlayedWindowManager manager;
        QVERIFY2(manager.isRedirecting(), "another window manager runs");
        QWindow window;
        window.create();
        QWindow other;
        other.create();
        FrameRequest request;
        request.ask(&window, 5s);
        const std::optional<xcb_window_t> asked = manager.nextRequest(1s);
        QVERIFY2(asked, "no request reached the window manager");
        PropertyWatch change(*asked, manager.frameAtom());
        PropertyWatch otherChange(xcb_window_t(other.winId()), manager.frameAtom());
        manager.setFrame(*asked, QMargins());
        manager.setFrame(xcb_window_t(other.winId()), Frame);
        QTRY_VERIFY(change.isSeen && otherChange.isSeen);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(request.state(), FrameRequest::State::Asked);
        manager.setFrame(*asked, Frame);
        QTRY_COMPARE(request.state(), FrameRequest::State::Answered);
        QCOMPARE(request.margins(), Frame);
    }

    // A frame already on the window when the request is made (its change
    // handled before anyone watched for it) is the answer, found once the
    // patience is over.
    void answerAlreadyOnTheWindowCounts()
    {
        PlayedWindowManager manager;
        QWindow window;
        window.create();
        PropertyWatch change(xcb_window_t(window.winId()), manager.frameAtom());
        manager.setFrame(xcb_window_t(window.winId()), Frame);
        QTRY_VERIFY(change.isSeen);
        FrameRequest request;
        request.ask(&window, 100ms);
        QTRY_VERIFY_WITH_TIMEOUT(request.state() != FrameRequest::State::Asked, 3000);
        QCOMPARE(request.state(), FrameRequest::State::Answered);
        QCOMPARE(request.margins(), Frame);
    }

    // A window manager that says it runs before it lists what it supports:
    // the boxes' frame is asked for once it lists frame requests, and what
    // it tells is what the boxes expect.
    void boxFrameIsAskedOnceTheWindowManagerListsTheRequest()
    {
        PlayedWindowManager manager;
        QVERIFY2(manager.isRedirecting(), "another window manager runs");
        QWindow owner;
        owner.create();
        BoxFrame::prepare(&owner, Qt::Dialog);
        BoxFrame *boxFrame = BoxFrame::of(&owner);
        QVERIFY(boxFrame);
        QCOMPARE(boxFrame->state(), BoxFrame::State::Unknown);

        // Each change is handled before the next is made.
        PropertyWatch change(manager.root(), manager.checkAtom());
        manager.sayRunning();
        QTRY_VERIFY(change.isSeen);
        QTest::qWait(0);
        QCOMPARE(boxFrame->state(), BoxFrame::State::Unknown);
        manager.sayItAnswersFrameRequests();

        // The probe's request is answered as the event loop runs.
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&manager] {
            if (const std::optional<xcb_window_t> probe = manager.nextRequest(0ms))
                manager.setFrame(*probe, Frame);
        });
        answering.start(5);
        QTRY_COMPARE_WITH_TIMEOUT(boxFrame->state(), BoxFrame::State::Told, 2000);
        QCOMPARE(BoxFrame::expectedFor(&owner).frame, Frame);
        QCOMPARE(BoxFrame::expectedFor(&owner).displacement, QPoint());
    }

    // What was told or learnt under one window manager is dropped when
    // another takes its place: the next box expects the new one's frame.
    void boxFrameFollowsAReplacedManager()
    {
        QWindow owner;
        owner.create();
        const auto answerProbes = [](PlayedWindowManager &manager, const QMargins &frame) {
            auto *answering = new QTimer;
            QObject::connect(answering, &QTimer::timeout, [&manager, frame] {
                if (const std::optional<xcb_window_t> probe = manager.nextRequest(0ms))
                    manager.setFrame(*probe, frame);
            });
            answering->start(5);
            return std::unique_ptr<QTimer>(answering);
        };
        const QMargins otherFrame(1, 30, 2, 4);
        BoxFrame *boxFrame = nullptr;
        {
            PlayedWindowManager first;
            QVERIFY2(first.isRedirecting(), "another window manager runs");
            first.sayRunning();
            first.sayItAnswersFrameRequests();
            const auto answering = answerProbes(first, Frame);
            BoxFrame::prepare(&owner, Qt::Dialog);
            boxFrame = BoxFrame::of(&owner);
            QTRY_COMPARE_WITH_TIMEOUT(boxFrame->state(), BoxFrame::State::Told, 2000);
            QCOMPARE(BoxFrame::expectedFor(&owner).frame, Frame);
            BoxFrame::learn(&owner, { Frame, QPoint(9, 4) });
            QCOMPARE(BoxFrame::expectedFor(&owner).displacement, QPoint(9, 4));
        }
        PlayedWindowManager second;
        QVERIFY2(second.isRedirecting(), "the first window manager is still there");
        const auto answering = answerProbes(second, otherFrame);
        second.sayRunning();
        second.sayItAnswersFrameRequests();
        QTRY_COMPARE_WITH_TIMEOUT(BoxFrame::expectedFor(&owner).frame, otherFrame, 2000);
        QCOMPARE(BoxFrame::expectedFor(&owner).displacement, QPoint());
        QCOMPARE(boxFrame->state(), BoxFrame::State::Told);
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    WindowManagerProtocolTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_manager_protocol_test.moc"
