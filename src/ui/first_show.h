// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <chrono>

class QWidget;

namespace rozvinka {

class FrameRequest;

// The main window's first show: sized and placed so that, with the window
// manager's frame around it, it has its design outer size, centred on the
// virtual desktop. Nothing waits for the window manager. Where one says it
// tells frames before a window is mapped, the frame is asked for as the
// window is made, and a window manager that answers does so while the
// controls are made: the window is then placed with the frame before it is
// shown, which spares it a second size and a second paint. Elsewhere (no
// window manager, one that has not answered by the show, Wayland) it is
// shown as it stands, and its client area is fitted to the frame as soon as
// the frame is seen.
class FirstShow : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Unasked, // nothing asked
        AwaitingAnswer, // the frame is asked for; what is in by the show counts
        Placed, // placed with the frame told before the show
        Unplaced, // shown as it stands: no frame was told by the show
        FittingAfterShow, // shown without the frame: fitted once it is seen
        Settled, // fitted after the show, or the wait for the frame given up
    };

    // How long after the window first appears the frame may still come to
    // fit the client to it.
    static constexpr std::chrono::milliseconds FitPatience { 1000 };
    // After the show, the window is looked at this often, at most so many
    // times, until it is mapped: where a window manager starting at that
    // moment dropped the request, it is asked again.
    static constexpr std::chrono::milliseconds MapCheckInterval { 250 };
    static constexpr int MapChecks = 40;
    // When, after the show, the window is looked at: one that the window
    // manager placed off the centre (fluxbox, at times, with its title bar
    // above the asked place) is asked again to stand there.
    static constexpr std::chrono::milliseconds PlacementChecks[] { std::chrono::milliseconds(300),
        std::chrono::milliseconds(1000), std::chrono::milliseconds(3000),
        std::chrono::milliseconds(6000) };
    // Farther than this from the centre, in the window system's pixels, the
    // window manager placed the window by a rule of its own (tiled it,
    // filled the screen with it), which stands.
    static constexpr int OwnRuleDistance = 64;

    FirstShow(QWidget *window, QSize outerSize);

    // Asks the window manager for the frame where one says it tells it; this
    // makes the window's native window, unmapped. True when it asked.
    bool ask();
    // Places the window with the frame if the answer is on the window by
    // now (one round trip to the X server, no waiting for the window
    // manager), and shows it; the map request leaves at once.
    void show();
    // The window's first show event: without a frame placed before, the
    // client is fitted to the frame once it is seen.
    void shown();

    State state() const { return m_state; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void settle();
    void checkMapped();
    void checkCentred();

    QWidget *m_window;
    QSize m_outerSize;
    FrameRequest *m_request;
    QTimer m_fitPatience;
    QTimer m_mapCheck;
    int m_mapChecksMade = 0;
    QTimer m_placementCheck;
    int m_placementChecksMade = 0;
    // The size the window was shown at, before any window manager's, and
    // the geometry the fit asked for.
    QSize m_shownSize;
    QRect m_fitRequest;
    State m_state = State::Unasked;
    bool m_wasExposed = false;
};

} // namespace rozvinka
