// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWindow;

namespace rozvinka {

// Whether the program's windows are retired rather than closed: so it is on
// every Wayland platform of Qt ("wayland", "wayland-egl", ...). There a
// window that is destroyed, or hidden, while the toolkit's Wayland event
// thread is still handling the frame callback of its last paint races with
// that thread (Qt 6.4 aborts on a mutex destroyed locked, or frees the
// callback twice). So a closing box is hidden only once no frame callback of
// it is outstanding (WindowRetirement), keeps its native window until the
// next box has gone (KeepUntilNextRetired), and the main window is never
// closed: the event loop ends and the process leaves with its windows open
// (EndAfterEventLoop).
bool RetiresWindows();

// The retirement of one window: it stops painting, asks for one more frame,
// and lets the window go (calls `release`, which hides it) when that frame
// is delivered, which the toolkit does only once no frame callback of the
// window is outstanding. A callback that comes later than the toolkit's
// frame timeout makes the toolkit take the window for hidden meanwhile and
// answer the late callback with an expose instead: that expose lets it go
// too. A compositor that stops showing the window may never answer: the
// window goes after `fallback` then. Swallows the frame and the expose that
// end the wait, so nothing more is painted.
class WindowRetirement : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Idle, // not retiring: the window is shown, or was never retired
        AwaitingFrame, // retiring: waiting for the frame that lets it go
        Released, // let go: `release` has been called
    };
    static constexpr int DefaultFallbackMilliseconds = 2000;

    // Active where RetiresWindows(); a test may turn it on or off.
    explicit WindowRetirement(
        std::function<void()> release, int fallbackMilliseconds = DefaultFallbackMilliseconds);

    bool isActive() const { return m_isActive; }
    void setActive(bool isActive) { m_isActive = isActive; }
    State state() const { return m_state; }
    bool isAwaitingFrame() const { return m_state == State::AwaitingFrame; }

    // Retires the window: asks for its next frame, or lets it go at once when
    // it has no native window. Ignored while a retirement is under way.
    void retire(QWindow *window);
    // The window is shown again: a later close retires it anew.
    void reset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    std::function<void()> m_release;
    bool m_isActive;
    State m_state = State::Idle;
    QPointer<QWindow> m_window;
    QTimer m_fallback;
};

// Disposes of a retired window: it is kept (hidden) until the next one
// comes, and the one kept before goes now, long after its last paint; the
// last one goes with the process.
void KeepUntilNextRetired(QObject *window);

} // namespace rozvinka
