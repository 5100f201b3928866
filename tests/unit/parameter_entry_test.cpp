// SPDX-License-Identifier: MIT
#include "commands/parameter_entry.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

// A state as it might stand in mid-curve, so that "unchanged" is visible.
CurveState MidCurve()
{
    CurveState state;
    // Not 30, so that the test can see AcceptParameters set the radius itself, even when it
    // rejects the entry.
    state.baseRadius = 0.0;
    state.distanceRatio = 2.0;
    // Matches the ratio above: 2 * 30 = 60. Rows that are not accepted expect both values back
    // untouched.
    state.pointDistance = 60.0;
    state.currentAngle = 100.0;
    state.angleLimit = 360.0;
    return state;
}

struct EntryCase
{
    const char *name;
    std::string_view d;
    std::string_view r;
    ParameterOutcome outcome;
    double distanceRatio; // expected afterwards
    double pointDistance;
};

// d is judged before r, so two bad texts give only the message for d. With r zero, a nonzero d is
// a division by zero, but 0 / 0 is an invalid operation. An accepted row stores d / r and that
// ratio times 30, for example 1 / -2 = -0.5 and -15. The distances are compared exactly, so -41 /
// 10 must keep its rounding error and not become -123.
const EntryCase entryCases[] = {
    { "DRejected", "1.5", "2", ParameterOutcome::DRejected, 2.0, 60.0 },
    { "BothEmptyGiveTheDMessage", "", "", ParameterOutcome::DRejected, 2.0, 60.0 },
    { "BothWrongGiveOnlyTheDMessage", "x", "y", ParameterOutcome::DRejected, 2.0, 60.0 },
    { "REmpty", "5", "", ParameterOutcome::RRejected, 2.0, 60.0 },
    { "RZeroWithDNonZero", "5", "0", ParameterOutcome::DivisionByZero, 2.0, 60.0 },
    { "RZeroWithDZero", "0", "0", ParameterOutcome::InvalidOperation, 2.0, 60.0 },
    { "RZeroAsHex", "-3", "$0", ParameterOutcome::DivisionByZero, 2.0, 60.0 },
    { "OneToOne", "1", "1", ParameterOutcome::Accepted, 1.0, 30.0 },
    { "OneToThree", "1", "3", ParameterOutcome::Accepted, 1.0 / 3.0, 10.0 },
    { "ZeroToFive", "0", "5", ParameterOutcome::Accepted, 0.0, 0.0 },
    { "OneToMinusTwo", "1", "-2", ParameterOutcome::Accepted, -0.5, -15.0 },
    { "MinusOneToTwo", "-1", "2", ParameterOutcome::Accepted, -0.5, -15.0 },
    { "MinusFortyOneToTen", "-41", "10", ParameterOutcome::Accepted, -4.1, -122.99999999999999 },
    { "Int32MaxToOne", "2147483647", "1", ParameterOutcome::Accepted, 2147483647.0, 64424509410.0 },
};

class AcceptParametersTest : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(AcceptParametersTest, ChangesStateAsItsOutcomeSays)
{
    const EntryCase &c = GetParam();
    CurveState state = MidCurve();
    EXPECT_EQ(AcceptParameters(state, c.d, c.r), c.outcome);
    EXPECT_EQ(state.baseRadius, 30.0);
    EXPECT_EQ(state.distanceRatio, c.distanceRatio);
    EXPECT_EQ(state.pointDistance, c.pointDistance);
    // Even an accepted entry leaves the angle alone: new parameters in mid-curve do not start the
    // curve again from 0.
    EXPECT_EQ(state.currentAngle, 100.0);
    EXPECT_EQ(state.angleLimit, 360.0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, AcceptParametersTest, ::testing::ValuesIn(entryCases),
    [](const auto &row) { return std::string(row.param.name); });

// One state goes through all three entries in turn. Neither a rejected text nor a zero r may raise
// the limit from 0; the first accepted entry raises it to 360.
TEST(AcceptParametersStateTest, IdleStaysIdleWhenRejectedAndStartsWhenAccepted)
{
    CurveState state;
    EXPECT_EQ(AcceptParameters(state, "", ""), ParameterOutcome::DRejected);
    EXPECT_EQ(state.baseRadius, 30.0);
    EXPECT_EQ(state.angleLimit, 0.0);
    EXPECT_EQ(AcceptParameters(state, "7", "0"), ParameterOutcome::DivisionByZero);
    EXPECT_EQ(state.angleLimit, 0.0);
    EXPECT_EQ(AcceptParameters(state, "7", "2"), ParameterOutcome::Accepted);
    EXPECT_EQ(state.angleLimit, 360.0);
    EXPECT_EQ(state.currentAngle, 0.0);
    // 7 / 2 * 30 = 105.
    EXPECT_EQ(state.pointDistance, 105.0);
}

// The two division texts carry no full stop, while the two rejection texts already end in one.
// Accepted has no message, so its text is empty.
TEST(AcceptParametersStateTest, OutcomeTexts)
{
    EXPECT_EQ(OutcomeText(ParameterOutcome::DRejected),
        "d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.");
    EXPECT_EQ(OutcomeText(ParameterOutcome::RRejected),
        "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.");
    EXPECT_EQ(OutcomeText(ParameterOutcome::DivisionByZero), "Floating point division by zero");
    EXPECT_EQ(OutcomeText(ParameterOutcome::InvalidOperation), "Invalid floating point operation");
    EXPECT_EQ(OutcomeText(ParameterOutcome::Accepted), "");
}

} // namespace
} // namespace rozvinka
