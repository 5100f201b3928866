// SPDX-License-Identifier: MIT
// The program's side of the window manager's frame protocol, against a
// window manager that this test plays on a connection of its own, on an X
// display with no other window manager: the requests reach it, its answers
// are taken whenever they come, and the boxes' frame follows it.
#include "desktop/box_frame.h"
#include "desktop/frame_request.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace rozvinka;
using namespace std::chrono_literals;

namespace {

// A window manager as far as frames go, on its own connection: it redirects
// the root's substructure (so it receives the requests sent there), says it
// runs and what it supports when told to, and answers with the frame it is
// given. It takes back what it set on the root as it goes.
class PlayedWindowManager
{
public:
    PlayedWindowManager()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
        , m_request(intern("_NET_REQUEST_FRAME_EXTENTS"))
        , m_extents(intern("_NET_FRAME_EXTENTS"))
        , m_supported(intern("_NET_SUPPORTED"))
        , m_check(intern("_NET_SUPPORTING_WM_CHECK"))
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t *error = xcb_request_check(m_connection,
            xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
        m_isRedirecting = !error;
        std::free(error);
    }
    ~PlayedWindowManager()
    {
        xcb_delete_property(m_connection, m_root, m_check);
        xcb_delete_property(m_connection, m_root, m_supported);
        xcb_disconnect(m_connection);
    }
    PlayedWindowManager(const PlayedWindowManager &) = delete;
    PlayedWindowManager &operator=(const PlayedWindowManager &) = delete;

    bool isRedirecting() const { return m_isRedirecting; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t frameAtom() const { return m_extents; }
    xcb_atom_t checkAtom() const { return m_check; }

    // EWMH's sign of a running window manager: the root names a window
    // that names itself.
    void sayRunning()
    {
        const xcb_window_t check = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, check, m_root, -1, -1, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const xcb_window_t window : { check, m_root })
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_check,
                XCB_ATOM_WINDOW, 32, 1, &check);
        xcb_flush(m_connection);
    }
    void sayItAnswersFrameRequests()
    {
        const xcb_atom_t supported[] { m_request, m_extents };
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_supported, XCB_ATOM_ATOM,
            32, 2, supported);
        xcb_flush(m_connection);
    }
    void setFrame(xcb_window_t window, const QMargins &frame)
    {
        const uint32_t extents[] { uint32_t(frame.left()), uint32_t(frame.right()),
            uint32_t(frame.top()), uint32_t(frame.bottom()) };
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_extents,
            XCB_ATOM_CARDINAL, 32, 4, extents);
        xcb_flush(m_connection);
    }

    // The window of the next frame request that reaches it within `patience`,
    // read on its own connection alone: the program's event loop does not
    // run meanwhile, so only what the program itself sent can arrive.
    std::optional<xcb_window_t> nextRequest(std::chrono::milliseconds patience)
    {
        const auto end = std::chrono::steady_clock::now() + patience;
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                std::optional<xcb_window_t> asked;
                if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                    const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                    if (message->type == m_request)
                        asked = message->window;
                }
                std::free(event);
                if (asked)
                    return asked;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left <= 0ms)
                return std::nullopt;
            pollfd connection { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
            poll(&connection, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_atom_t intern(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_request;
    xcb_atom_t m_extents;
    xcb_atom_t m_supported;
    xcb_atom_t m_check;
    bool m_isRedirecting = false;
};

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
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    WindowManagerProtocolTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_manager_protocol_test.moc"
