// SPDX-License-Identifier: MIT
#pragma once

#include "shell/close_protocol.h"

#include <functional>

namespace rozvinka {

// What the session manager offers when it asks whether the session may end
// (log-off or shut-down).
class SessionEndQuery
{
public:
    virtual ~SessionEndQuery() = default;
    // Whether the program may ask the user now; when it may, it is done
    // with release().
    virtual bool allowsInteraction() = 0;
    virtual void release() = 0;
    // Refuses the session's end.
    virtual void cancel() = 0;
};

// Answers the session's end as a close request is answered: the same
// question, put by `ask` (true for Yes), when the session manager lets the
// program ask. The interaction is released once the question is answered,
// and a refusal then cancels the session's end. Yes lets the close that the
// session's end brings pass without a second question (CloseProtocol).
// Without leave to ask, nothing is asked and the session may end.
void AnswerSessionEnd(
    CloseProtocol &protocol, SessionEndQuery &query, const std::function<bool()> &ask);

} // namespace rozvinka
