// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <Qt>

#include <memory>

class QWindow;

namespace rozvinka {

class FrameRequest;
class X11Session;

// The frame that the window manager gives the message boxes of one window,
// so that a box can stand centred with its frame the moment it opens,
// without waiting for the window manager. Some window managers give a box
// another frame than they told, or put it elsewhere than asked: what the
// first box gets is learnt for the next ones. It is asked for with a probe,
// a window that carries the boxes' type, decoration and size hints and is
// never shown; once the answer has come (or the request is given up), the
// probe goes, so that neither the window system nor assistive technology
// lists it. It is asked again whenever a window manager appears or another
// takes the place of the one before (the root's _NET_SUPPORTING_WM_CHECK or
// _NET_SUPPORTED change). It belongs to the window whose boxes it serves,
// and goes with it.
class BoxFrame : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    enum class State {
        Unknown, // no window manager that answers frame requests
        Asking, // the probe's request is out
        Told, // the window manager answered (or the request was given up)
        Learnt, // a box was seen mapped under this window manager (a
                // probe still out then goes when it is answered)
    };

    // How the window manager places a box, in the X server's pixels: the
    // frame it gives it, and how far from where it was asked it puts the
    // client area.
    struct Placement
    {
        QMargins frame;
        QPoint displacement;
    };

    // Starts following the window manager for the boxes of `owner`, dialogs
    // of it for the window manager, with these window flags. Call once the
    // owner's native window exists; later calls do nothing.
    static void prepare(QWindow *owner, Qt::WindowFlags boxFlags);
    // The box frame of `owner`, null if none was prepared.
    static BoxFrame *of(QWindow *owner);

    // How the window manager will place a box of `owner`: what was seen on
    // an earlier box under this window manager (learn()); before any, the
    // frame the window manager told for boxes or, while it has not (none
    // that answers such requests, as twm, or not yet), the owner's own frame
    // as mapped, and the client where it was asked. All null where the
    // owner stands unframed and no window manager runs (none ever did, or it
    // has gone).
    static Placement expectedFor(QWindow *owner);
    // What a box of `owner` was seen to get, once mapped: kept for the next
    // boxes, until another window manager takes over.
    static void learn(QWindow *owner, const Placement &seen);

    ~BoxFrame() override;
    State state() const { return m_state; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override;

private:
    BoxFrame(QWindow *owner, Qt::WindowFlags boxFlags);
    void ask();
    void takeAnswer();
    void windowManagerChanged();

    QWindow *m_owner;
    Qt::WindowFlags m_boxFlags;
    // Null off X11, where no window manager is followed.
    const X11Session *m_session;
    State m_state = State::Unknown;
    // Both are there while Asking, and go as the answer comes.
    std::unique_ptr<QWindow> m_probe;
    QPointer<FrameRequest> m_request;
    // A window manager sets both root properties as it starts: the changes
    // seen within one pass of the event loop are taken together.
    QTimer m_windowManagerChange;
    QMargins m_told;
    Placement m_seen;
};

} // namespace rozvinka
