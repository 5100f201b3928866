// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/x11_window.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <chrono>
#include <functional>

class QWindow;

namespace rozvinka {

class X11Session;

// Brings a top-level window, once shown, to where it is to stand with the
// frame that the window manager gives it, by what the window system
// reports: the window's map, its reparenting into a frame, its own and its
// frame's configure events and its _NET_FRAME_EXTENTS, each weighed once
// the event has been handled. Nothing looks on a schedule: each request (the
// map, a place) has one deadline, by which a window manager that dropped it
// is asked once more. Once the window stands where it should, or where the
// window manager keeps it by a rule of its own, the policy is done, and
// whatever moves the window later (the user) is left alone.
//
// The goal is the caller's: where the client area is to stand, given the
// frame. The frame is in the window system's pixels, which a scale factor
// makes smaller than the toolkit's; the client area in the toolkit's, so
// that it is a place the toolkit can ask for. A goal that fits the size makes frame and client
// together an outer size (the main window); otherwise the window keeps its
// size and only its place is asked for (a box).
//
// Off X11 the window system places the window (Wayland's compositor); the
// toolkit draws the frame there and knows it once the window is shown: a
// goal that fits the size resizes the client once to it, and nothing else
// is asked.
class WindowPlacement : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    enum class State {
        AwaitingMap, // shown: the window manager has not mapped it yet
        MapAskedAgain, // not mapped by the deadline: a window manager that
                       // started as the window was shown may have dropped
                       // the map, which is asked for again
        AwaitingFrame, // mapped without a frame: a window manager may still
                       // frame it (off X11: the toolkit's frame is awaited)
        Asked, // asked to stand where it should; the answer is awaited
        AskedAgain, // the answer did not come by the deadline (a busy
                    // window manager dropped it): asked again, past the
                    // toolkit, which takes a request for honoured
        Standing, // stands where it should, frame included
        OwnRule, // the window manager placed or sized it by a rule of its
                 // own (tiled it, filled the screen, centred a dialog on its
                 // parent), or kept it where it was asked to leave: that stands
        Unmanaged, // no window manager frames it: where the toolkit put it stands
    };
    Q_ENUM(State)

    struct Goal
    {
        // Where the client area is to stand, in the toolkit's pixels, with
        // a frame of these margins, in the window system's.
        std::function<QRect(const QMargins &frame)> clientFor;
        // Whether the goal's size is asked for too, or the window keeps its own.
        bool fitsSize = false;
        // Whether a window that stands is placed again when the window
        // manager changes its frame (fluxbox drops a box's bottom handle a
        // moment after the map): for a box, which the user neither resizes
        // nor maximises, and which lives briefly. The main window is left
        // alone once it stands, so that a window manager that drops the
        // frame of a maximised window keeps it maximised.
        bool keepsToFrame = false;
    };

    // How long each request may take before it is asked again, and how
    // often at most. A busy or stopped window manager can take seconds to
    // map a window; asking again meanwhile only gives it a request it
    // answers anyway.
    static constexpr std::chrono::milliseconds MapDeadline { 1000 };
    static constexpr int MapRequests = 10;
    static constexpr std::chrono::milliseconds AnswerDeadline { 1000 };
    static constexpr int PlaceRequests = 3;
    // How long a window mapped without a frame waits for one.
    static constexpr std::chrono::milliseconds FramePatience { 1000 };
    // Farther than this from where it should stand, in the window system's
    // pixels, the window manager placed the window by a rule of its own.
    static constexpr int OwnRuleDistance = 64;

    // Follows `window`, whose native window must exist, from its show on.
    WindowPlacement(QWindow *window, Goal goal);
    ~WindowPlacement() override;

    // The window's map has been asked for (it is shown): from now on what
    // the window system reports is weighed. Where the client was asked to
    // be for the map is the window's geometry now.
    void shown();

    State state() const { return m_state; }
    // Whether the policy is done: the window stands, by the goal, the
    // window manager's rule or the toolkit's.
    bool isSettled() const;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override;

signals:
    // The window was seen mapped in the frame that the window manager
    // gave it, as it is now, with how far from where it was asked the
    // client first appeared; after state() has been updated.
    void framed(const MappedFrame &mapped, const QPoint &displacementAtMap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether what the window system reports is still weighed.
    bool isFollowing() const;
    void weighSoon();
    void weigh();
    void weighFramed(const MappedFrame &mapped);
    bool isOwnRule(const MappedFrame &mapped, const QRect &goal) const;
    void ask(const QRect &client);
    void deadlinePassed();
    void enter(State state, std::chrono::milliseconds deadline = {});
    void fitToToolkitFrame();

    QWindow *m_window;
    Goal m_goal;
    // Null off X11.
    const X11Session *m_session;
    State m_state = State::AwaitingMap;
    bool m_isShown = false;
    bool m_isWeighDue = false;
    QTimer m_deadline;
    int m_mapRequests = 0;
    int m_placeRequests = 0;
    QRect m_askedAtMap;
    QRect m_lastAsked;
    // The frame window whose configure events are followed.
    WId m_frame = 0;
    bool m_wasFramed = false;
    QPoint m_displacementAtMap;
};

} // namespace rozvinka
