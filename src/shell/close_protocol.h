// SPDX-License-Identifier: MIT
#pragma once

namespace rozvinka {

// The rules by which the main window closes, in one state. Every way of
// closing it (Konec, the close box, Alt+F4, the window manager's close) is a
// close request. A request is answered with the question once it has
// returned, one question at a time; while any box of the program is open,
// requests are ignored, since only the box's answer counts. Yes closes the
// window and the close that follows passes without a further question; any
// other answer leaves everything as it was. Log-off and shut-down ask the
// same question, and Yes lets the session's end close the window.
class CloseProtocol
{
public:
    enum class State {
        Idle, // no question for a close request is open or due
        Asking, // the question is due or open
        Confirmed, // Yes was answered: the window closes
    };
    enum class Response {
        Grant, // let the window close now
        Ignore, // leave the request unanswered
        AskLater, // refuse it for now, and ask once it has returned
    };

    State state() const { return m_state; }

    // A close request; `isBoxOpen` when a box of the program is open.
    Response request(bool isBoxOpen);
    // The answer to the question asked for a request: true when the window
    // is to close now.
    bool answer(bool isYes);
    // The answer to the same question at log-off or shut-down: true when
    // the session may end.
    bool answerSessionEnd(bool isYes);

private:
    State m_state = State::Idle;
};

} // namespace rozvinka
