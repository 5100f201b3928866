// SPDX-License-Identifier: MIT
#include "shell/session_end.h"

namespace rozvinka {

// Turns one user answer into calls on the query; the protocol's result, not the raw answer,
// decides whether cancel() follows.
void AnswerSessionEnd(
    CloseProtocol &protocol, SessionEndQuery &query, const std::function<bool()> &ask)
{
    if (!query.allowsInteraction())
        return;
    const bool mayEnd = protocol.answerSessionEnd(ask());
    query.release();
    if (!mayEnd)
        query.cancel();
}

} // namespace rozvinka
