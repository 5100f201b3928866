// SPDX-License-Identifier: MIT
// Where a shown window ends, and where it first appears, under a window
// manager that this test plays on a connection of its own, on an X display
// with no other: each way a window manager answers (in time or late, with a
// dropped map or a dropped request, frames one or two levels deep, a place
// or size of its own), and none at all.
#include "desktop/frame_request.h"
#include "desktop/window_placement.h"
#include "desktop/x11_window.h"
#include "played_window_manager.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace rozvinka;
using namespace std::chrono_literals;
using Placing = PlayedWindowManager::Placing;
using Managing = PlayedWindowManager::Managing;
using State = WindowPlacement::State;

Q_DECLARE_METATYPE(Managing)

namespace {

const QMargins Frame(3, 21, 5, 7);
// The window's outer size, frame included, when its goal fits the size; a
// box's client size otherwise.
const QSize Outer(400, 300);
const QSize BoxSize(200, 100);

// Centred on the root with its frame: the outer size, or the box's own size
// within the frame.
QRect centredClient(const QSize &root, const QMargins &frame, bool fitsSize)
{
    const QSize outer = fitsSize ? Outer : BoxSize.grownBy(frame);
    const QPoint frameAt((root.width() - outer.width()) / 2, (root.height() - outer.height()) / 2);
    return { frameAt + QPoint(frame.left(), frame.top()), outer.shrunkBy(frame) };
}

// A window under the played manager, served from the test's own event loop.
struct Scene
{
    explicit Scene(const Managing &managing)
    {
        manager.manage(managing);
        notifier.emplace(manager.fileDescriptor(), QSocketNotifier::Read);
        QObject::connect(&*notifier, &QSocketNotifier::activated, [this] { manager.serve(); });
        // What the manager's connection read while it waited for a reply.
        serving.callOnTimeout([this] { manager.serve(); });
        serving.start(5);
    }
    PlayedWindowManager manager;
    std::optional<QSocketNotifier> notifier;
    QTimer serving;
};

// A window to stand centred on the root with its frame, shown at first
// where a frame of `expected` would centre it, and the placement that
// follows it once shown.
struct CentredWindow
{
    CentredWindow(const QSize &rootSize, bool isFitted, const QMargins &expected = QMargins())
        : root(rootSize)
        , fitsSize(isFitted)
    {
        window.setGeometry(centredClient(root, expected, fitsSize));
        window.create();
    }
    void show()
    {
        placement.emplace(&window,
            WindowPlacement::Goal { [root = root, fitsSize = fitsSize](const QMargins &frame) {
                                       return centredClient(root, frame, fitsSize);
                                   },
                fitsSize, !fitsSize });
        window.show();
        placement->shown();
    }
    QRect stands()
    {
        const MappedFrame mapped = MeasureMappedFrame(&window);
        return { mapped.clientOrigin, mapped.clientSize };
    }

    QSize root;
    bool fitsSize;
    QWindow window;
    std::optional<WindowPlacement> placement;
};

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X display");
    }

    void placement_data()
    {
        QTest::addColumn<Managing>("managing");
        QTest::addColumn<bool>("isFrameToldAhead");
        QTest::addColumn<bool>("fitsSize");
        QTest::addColumn<State>("settled");
        QTest::addColumn<bool>("isFirstMapWhereItEnds");

        Managing honours;
        honours.frame = Frame;
        QTest::newRow("answered before the show")
            << honours << true << true << State::Standing << true;
        QTest::newRow("not answered by the show")
            << honours << false << true << State::Standing << false;
        Managing dropsMap = honours;
        dropsMap.mapsToDrop = 1;
        QTest::newRow("map dropped") << dropsMap << true << true << State::Standing << true;
        Managing dropsFit = honours;
        dropsFit.configuresToDrop = 1;
        QTest::newRow("fit dropped") << dropsFit << false << true << State::Standing << false;
        Managing nests = honours;
        nests.nestsTwoLevels = true;
        QTest::newRow("nested two levels deep")
            << nests << false << true << State::Standing << false;
        Managing ownPlace = honours;
        ownPlace.placing = Placing::OwnPlace;
        ownPlace.ownPlace = QPoint(0, 0);
        QTest::newRow("placed far by its own rule")
            << ownPlace << true << true << State::OwnRule << true;
        Managing ownSize = honours;
        ownSize.ownSize = QSize(640, 480);
        QTest::newRow("sized by its own rule") << ownSize << true << true << State::OwnRule << true;
        Managing displaces = honours;
        displaces.placing = Placing::Displaced;
        displaces.displacement = QPoint(9, 4);
        QTest::newRow("box displaced at the map")
            << displaces << true << false << State::Standing << false;
        QTest::newRow("box answered before the show")
            << honours << true << false << State::Standing << true;
        Managing outgrows = honours;
        outgrows.framesTooSmall = true;
        QTest::newRow("frame smaller than its client")
            << outgrows << true << true << State::OwnRule << true;
    }

    // The window ends where its goal says, or where the manager's own rule
    // keeps it, in the state that says which; it is asked for nothing more
    // once it stands, and where the frame was told before the show it
    // appears where it ends.
    void placement()
    {
        QFETCH(Managing, managing);
        QFETCH(bool, isFrameToldAhead);
        QFETCH(bool, fitsSize);
        QFETCH(State, settled);
        QFETCH(bool, isFirstMapWhereItEnds);

        Scene scene(managing);
        QVERIFY2(scene.manager.isRedirecting(), "another window manager runs");
        const QSize root = scene.manager.rootSize();
        CentredWindow shown(root, fitsSize);
        QWindow &window = shown.window;
        if (isFrameToldAhead) {
            FrameRequest request;
            request.ask(&window, 5s);
            const std::optional<xcb_window_t> asked = scene.manager.nextRequest(2s);
            QVERIFY2(asked, "no frame request reached the window manager");
            scene.manager.setFrame(*asked, managing.frame);
            QTRY_COMPARE(request.state(), FrameRequest::State::Answered);
            window.setGeometry(centredClient(root, request.margins(), fitsSize));
        }
        const QRect goal = centredClient(root, managing.frame, fitsSize);
        shown.show();
        WindowPlacement &placement = *shown.placement;
        std::optional<QPoint> displacement;
        connect(&placement, &WindowPlacement::framed, this,
            [&displacement](const MappedFrame &, const QPoint &seen) { displacement = seen; });
        QTRY_VERIFY_WITH_TIMEOUT(placement.isSettled(), 8000);
        QCOMPARE(placement.state(), settled);

        const PlayedWindowManager::Client *client
            = scene.manager.client(xcb_window_t(window.winId()));
        QVERIFY(client && client->clientAtMap);
        const MappedFrame mapped = MeasureMappedFrame(&window);
        QVERIFY(mapped.isFramed && mapped.isViewable);
        if (!managing.framesTooSmall)
            QCOMPARE(mapped.margins, managing.frame);
        const QRect stands(mapped.clientOrigin, mapped.clientSize);
        if (settled == State::Standing)
            QCOMPARE(stands, goal);
        else
            QCOMPARE(stands, *client->clientAtMap);
        QCOMPARE(*client->clientAtMap == stands, isFirstMapWhereItEnds);
        QCOMPARE(client->mapRequests, 1 + managing.mapsToDrop);
        if (managing.configuresToDrop > 0)
            QCOMPARE(client->configuresAfterMap, 1 + managing.configuresToDrop);
        // A frame that does not hold its client is not one to learn from.
        QCOMPARE(displacement.has_value(), !managing.framesTooSmall);
        if (managing.placing == Placing::Displaced)
            QCOMPARE(*displacement, managing.displacement);

        // Settled, it is left alone: a move of the user's stays.
        const int requests = client->configuresAfterMap;
        if (isFirstMapWhereItEnds)
            QCOMPARE(requests, 0);
        QTest::qWait(50);
        QCOMPARE(client->configuresAfterMap, requests);
    }

    // A frame that changes while a request for the frame before is still
    // out (fluxbox, still building a box's frame as it maps it): the window
    // may stand where the new frame puts it for a moment, but the answer
    // to the request still comes and moves it. It is asked for the new
    // place, and ends there.
    void frameChangedWhileARequestIsOut()
    {
        const QMargins building(0, 18, 2, 6);
        Managing managing;
        managing.frame = building;
        managing.holdsConfigures = true;
        Scene scene(managing);
        QVERIFY2(scene.manager.isRedirecting(), "another window manager runs");
        const QSize root = scene.manager.rootSize();
        CentredWindow shown(root, false, Frame);
        shown.show();
        QTRY_COMPARE(scene.manager.heldRequests(), 1);
        scene.manager.reframe(xcb_window_t(shown.window.winId()), Frame);
        QTRY_COMPARE(scene.manager.heldRequests(), 2);
        scene.manager.releaseHeld();
        QTRY_COMPARE(shown.placement->state(), State::Standing);
        QCOMPARE(shown.stands(), centredClient(root, Frame, false));
    }

    // When the window manager changes the frame of a window that stands
    // (fluxbox drops a box's bottom handle after the map), a box is placed
    // again with the new frame; the main window, which the user may have
    // maximised, is not.
    void newFrameAfterTheWindowStands_data()
    {
        QTest::addColumn<bool>("fitsSize");
        QTest::newRow("box") << false;
        QTest::newRow("main window") << true;
    }
    void newFrameAfterTheWindowStands()
    {
        QFETCH(bool, fitsSize);
        Managing managing;
        managing.frame = Frame;
        Scene scene(managing);
        QVERIFY2(scene.manager.isRedirecting(), "another window manager runs");
        const QSize root = scene.manager.rootSize();
        CentredWindow shown(root, fitsSize, Frame);
        shown.show();
        QTRY_COMPARE(shown.placement->state(), State::Standing);
        const QMargins handleless(Frame.left(), Frame.top(), Frame.right(), 0);
        scene.manager.reframe(xcb_window_t(shown.window.winId()), handleless);
        if (!fitsSize) {
            QTRY_COMPARE(shown.stands(), centredClient(root, handleless, fitsSize));
            QTRY_COMPARE(shown.placement->state(), State::Standing);
            return;
        }
        QTest::qWait(200);
        QCOMPARE(shown.stands(), centredClient(root, Frame, fitsSize));
    }

    // Without a window manager the window stands where it was put, and the
    // policy ends once the wait for a frame is over.
    void unmanagedWithoutWindowManager()
    {
        QWindow window;
        window.setGeometry(QRect(QPoint(10, 20), Outer));
        WindowPlacement placement(
            &window, { [](const QMargins &) { return QRect(); }, true, false });
        window.show();
        placement.shown();
        QTRY_COMPARE_WITH_TIMEOUT(placement.state(), State::Unmanaged, 5000);
        const MappedFrame mapped = MeasureMappedFrame(&window);
        QVERIFY(mapped.isViewable && !mapped.isFramed);
        QCOMPARE(QRect(mapped.clientOrigin, mapped.clientSize), QRect(QPoint(10, 20), Outer));
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
