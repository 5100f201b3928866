// SPDX-License-Identifier: MIT
#include "shell/close_protocol.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace rozvinka {
namespace {

using State = CloseProtocol::State;

// Steps, separated by blanks: r a close request, b one while a box is open,
// y / n the question's answer, Y / N the answer at log-off. Then what each
// request got (G grant, I ignore, A ask later), what each answer to the
// question returned (1 close now, 0 not), and the last state.
struct ProtocolRow
{
    const char *name;
    const char *steps;
    const char *responses;
    const char *closes;
    State state;
};

const ProtocolRow protocolRows[] = {
    { "AskThenYes", "r y r", "AG", "1", State::Confirmed },
    { "AskThenNo", "r n r", "AA", "0", State::Asking },
    { "SecondWhileAsking", "r r", "AI", "", State::Asking },
    { "BehindABox", "b r", "IA", "", State::Asking },
    { "BehindABoxAfterNo", "r n b", "AI", "0", State::Idle },
    { "LogOffYes", "Y r", "G", "", State::Confirmed },
    { "LogOffNo", "N r", "A", "", State::Asking },
    { "LogOffNoWhileAsking", "r N r", "AI", "", State::Asking },
    // Yes at log-off while the close question is open: No to the question
    // no longer keeps the window.
    { "LogOffYesWhileAsking", "r Y n r", "AG", "1", State::Confirmed },
    { "NoThenYes", "r n r y", "AA", "01", State::Confirmed },
};

void PrintTo(const ProtocolRow &row, std::ostream *out) { *out << row.name; }

class CloseProtocolTest : public ::testing::TestWithParam<ProtocolRow>
{
};

TEST_P(CloseProtocolTest, AnswersEachStep)
{
    const ProtocolRow &row = GetParam();
    CloseProtocol protocol;
    std::string responses;
    std::string closes;
    std::istringstream steps(row.steps);
    for (std::string step; steps >> step;) {
        switch (step[0]) {
        case 'r':
        case 'b':
            switch (protocol.request(step[0] == 'b')) {
            case CloseProtocol::Response::Grant:
                responses += 'G';
                break;
            case CloseProtocol::Response::Ignore:
                responses += 'I';
                break;
            case CloseProtocol::Response::AskLater:
                responses += 'A';
                break;
            }
            break;
        case 'y':
        case 'n':
            closes += protocol.answer(step[0] == 'y') ? '1' : '0';
            break;
        default:
            EXPECT_EQ(protocol.answerSessionEnd(step[0] == 'Y'), step[0] == 'Y');
        }
    }
    EXPECT_EQ(responses, row.responses);
    EXPECT_EQ(closes, row.closes);
    EXPECT_EQ(protocol.state(), row.state);
}

INSTANTIATE_TEST_SUITE_P(Steps, CloseProtocolTest, ::testing::ValuesIn(protocolRows),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rozvinka
