// SPDX-License-Identifier: MIT
#include "shell/session_end.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rozvinka {
namespace {

// A session manager's query that records, in order, what was done with it:
// a asked, r released, c cancelled.
class RecordedQuery : public SessionEndQuery
{
public:
    RecordedQuery(bool allowsInteraction, std::string &record)
        : m_allowsInteraction(allowsInteraction)
        , m_record(record)
    {}
    bool allowsInteraction() override { return m_allowsInteraction; }
    void release() override { m_record += 'r'; }
    void cancel() override { m_record += 'c'; }

private:
    bool m_allowsInteraction;
    // The test's own string, held by reference: the asking callback appends to it too, which puts
    // all the letters in one order. It must outlive the query.
    std::string &m_record;
};

struct SessionEndRow
{
    const char *name;
    bool allowsInteraction;
    // The answer the callback gives; it has no effect in a row where nothing is asked.
    bool isYes;
    // The close question open before the session's end asks.
    bool isAskingBefore;
    // The expected letters in order: "arc" means asked, then released, then cancelled.
    const char *record;
    CloseProtocol::State state;
};

using State = CloseProtocol::State;

// No never changes the state: an idle protocol stays Idle and an open close question stays Asking.
// Yes confirms in both cases.
const SessionEndRow sessionEndRows[] = {
    { "YesLetsTheSessionEnd", true, true, false, "ar", State::Confirmed },
    { "NoCancelsAfterTheRelease", true, false, false, "arc", State::Idle },
    { "NothingAskedWithoutInteraction", false, true, false, "", State::Idle },
    { "NoKeepsAnOpenCloseQuestion", true, false, true, "arc", State::Asking },
    { "YesWhileTheCloseQuestionIsOpen", true, true, true, "ar", State::Confirmed },
};

// gtest finds this by the row's type, so it has to stay in the same namespace as the row.
void PrintTo(const SessionEndRow &row, std::ostream *out) { *out << row.name; }

class SessionEndTest : public ::testing::TestWithParam<SessionEndRow>
{
};

TEST_P(SessionEndTest, AsksTheCloseQuestionWhenAllowed)
{
    const SessionEndRow &row = GetParam();
    CloseProtocol protocol;
    // Opens the close question first, so that the session's end meets a protocol in state Asking.
    if (row.isAskingBefore) {
        ASSERT_EQ(protocol.request(false), CloseProtocol::Response::AskLater);
    }
    std::string record;
    RecordedQuery query(row.allowsInteraction, record);
    // The callback plays the user. When interaction is not allowed it must not run, and the record
    // stays empty.
    AnswerSessionEnd(protocol, query, [&] {
        record += 'a';
        return row.isYes;
    });
    EXPECT_EQ(record, row.record);
    EXPECT_EQ(protocol.state(), row.state);
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionEndTest, ::testing::ValuesIn(sessionEndRows),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rozvinka
