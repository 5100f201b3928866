// SPDX-License-Identifier: MIT
#include "shell/close_protocol.h"

namespace rozvinka {

CloseProtocol::Response CloseProtocol::request(bool isBoxOpen)
{
    if (m_state == State::Confirmed)
        return Response::Grant;
    if (m_state == State::Asking || isBoxOpen)
        return Response::Ignore;
    m_state = State::Asking;
    return Response::AskLater;
}

bool CloseProtocol::answer(bool isYes)
{
    // A log-off agreed to while the question was open stays agreed.
    if (isYes)
        m_state = State::Confirmed;
    else if (m_state == State::Asking)
        m_state = State::Idle;
    return m_state == State::Confirmed;
}

bool CloseProtocol::answerSessionEnd(bool isYes)
{
    // A refusal leaves a question that a close request opened as it was.
    if (isYes)
        m_state = State::Confirmed;
    return isYes;
}

} // namespace rozvinka
