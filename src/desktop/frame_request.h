// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class QWindow;

namespace rozvinka {

// Asks the window manager for the frame it will put around a window that is
// not shown yet, so that the window can be given its final outer size and
// position before it is mapped, and painted once. On X11 that is EWMH's
// _NET_REQUEST_FRAME_EXTENTS; the answer is the window's _NET_FRAME_EXTENTS,
// seen as its property changes, in the event loop: nothing waits for it.
//
// Where nobody answers such requests (no window manager, one that does not
// list the request as supported, a platform without outer frames that a
// client can measure: Wayland, where the compositor places the window and Qt
// draws its frame; offscreen), isPossible() says so and nothing is asked.
class FrameRequest : public QObject
{
    Q_OBJECT
public:
    enum class State {
        NotAsked,
        Asked, // the answer is awaited
        Answered, // margins() holds the frame
        GivenUp, // nobody answers, or the answer did not come in time
    };

    explicit FrameRequest(QObject *parent = nullptr);
    ~FrameRequest() override;

    // Whether a window manager is there that says it answers such requests.
    static bool isPossible();

    // Asks for the frame of this window, whose native window must exist and
    // must not be mapped yet; call it where isPossible(), which the caller
    // checks before it makes the native window. Gives up after `patience`
    // without an answer, and as soon as the event loop runs where there is
    // no X11 display; finished() tells either end, once.
    void ask(QWindow *window, std::chrono::milliseconds patience);

    // Takes the answer of an asked request if it is on the window by now,
    // whether or not its change has been handled yet (one round trip to the
    // X server); true once answered.
    bool lookNow();
    // Ends an asked request at once: takes the answer if it is on the window
    // by now, and otherwise gives up. For a caller that will not wait.
    void finishNow();

    State state() const { return m_state; }
    // The frame once answered; null margins in any other state.
    QMargins margins() const { return m_margins; }

signals:
    // An asked request was answered or given up.
    void finished();

private:
    class Watch;
    friend class Watch;
    void takeAnswer(const QMargins &margins);
    void giveUp();

    State m_state = State::NotAsked;
    QMargins m_margins;
    QTimer m_patience;
    std::unique_ptr<Watch> m_watch;
};

} // namespace rozvinka
