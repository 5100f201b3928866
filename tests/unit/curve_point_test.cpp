// SPDX-License-Identifier: MIT
#include "commands/parameter_entry.h"
#include "model/curve_point.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

constexpr std::int32_t cx = 280; // centre of the 561 x 577 image area
constexpr std::int32_t cy = 288;

CurveState StateFor(std::string_view d, std::string_view r)
{
    CurveState state;
    EXPECT_EQ(AcceptParameters(state, d, r), ParameterOutcome::Accepted);
    return state;
}

// Truncated offsets (x, y) at the angles 0, 1, 45, 90, 180, 359, 360.
constexpr std::array<double, 7> angles { 0, 1, 45, 90, 180, 359, 360 };
struct Offset
{
    int x;
    int y;
};
struct WorkedRow
{
    const char *name;
    const char *d;
    const char *r;
    double pointDistance;
    std::array<Offset, 7> offsets;
};

const WorkedRow workedRows[] = {
    { "ZeroToOne", "0", "1", 0,
        { { { 30, 0 }, { 30, 0 }, { 37, 4 }, { 47, 30 }, { -30, 94 }, { 26, -188 },
            { 30, -188 } } } },
    { "OneToOne", "1", "1", 30,
        { { { 60, 0 }, { 59, 0 }, { 59, 25 }, { 47, 60 }, { -60, 94 }, { 56, -188 },
            { 60, -188 } } } },
    { "MinusOneToOne", "-1", "1", -30,
        { { { 0, 0 }, { 0, 0 }, { 16, -16 }, { 47, 0 }, { 0, 94 }, { -3, -187 }, { 0, -188 } } } },
    { "TwoToOne", "2", "1", 60,
        { { { 90, 0 }, { 89, 1 }, { 80, 46 }, { 47, 90 }, { -90, 94 }, { 86, -189 },
            { 90, -188 } } } },
    { "OneToThree", "1", "3", 10,
        { { { 40, 0 }, { 40, 0 }, { 44, 11 }, { 47, 40 }, { -40, 94 }, { 36, -188 },
            { 40, -188 } } } },
    { "MinusThreeToTwo", "-3", "2", -45,
        { { { -15, 0 }, { -14, 0 }, { 6, -27 }, { 47, -14 }, { 14, 94 }, { -18, -187 },
            { -14, -188 } } } },
};

class WorkedValuesTest : public ::testing::TestWithParam<WorkedRow>
{
};

TEST_P(WorkedValuesTest, GivesTheWorkedPixelAtEachAngle)
{
    const WorkedRow &row = GetParam();
    const CurveState state = StateFor(row.d, row.r);
    EXPECT_EQ(state.pointDistance, row.pointDistance);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const PixelPoint p = CurvePoint(state, angles[i], cx, cy);
        EXPECT_EQ(p.x, cx + row.offsets[i].x) << "t = " << angles[i];
        EXPECT_EQ(p.y, cy - row.offsets[i].y) << "t = " << angles[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, WorkedValuesTest, ::testing::ValuesIn(workedRows),
    [](const auto &row) { return std::string(row.param.name); });

TEST(CurvePointTest, OneToOneStartsAndEndsAtItsWorkedPixels)
{
    const CurveState state = StateFor("1", "1");
    EXPECT_EQ(CurvePoint(state, 0, cx, cy), (PixelPoint { 340, 288 }));
    EXPECT_EQ(CurvePoint(state, 360, cx, cy), (PixelPoint { 340, 476 }));
}

// The stored ratio times 30 is one ulp short of -123, so the curve starts at -92.
TEST(CurvePointTest, MinusFortyOneToTenStartsNinetyTwoLeftOfTheCentre)
{
    const CurveState state = StateFor("-41", "10");
    EXPECT_EQ(state.pointDistance, -122.99999999999999);
    EXPECT_NE(state.pointDistance, -123.0);
    EXPECT_EQ(CurvePoint(state, 0, cx, cy), (PixelPoint { cx - 92, cy }));
}

// Ratios whose start lies just below a whole pixel only in extended precision:
// the stored distance is a little short of a whole number, and distance + 30
// crosses a power of two, so the same sum in double rounds up to the whole
// number and the truncated pixel is one further out. The sums need a wider
// significand than double's: the x87's 64 bits give it, and so does arm64's
// 113-bit quad.
struct ExtendedSumRow
{
    const char *name;
    const char *d;
    const char *r;
    int startOffset;
};

const ExtendedSumRow extendedSumRows[] = {
    { "FortyOneToTen", "41", "10", 152 },
    { "EightyTwoToTwenty", "82", "20", 152 },
    { "FortyNineToThree", "49", "3", 519 },
    { "HundredOneToThree", "101", "3", 1039 },
    { "HundredNinetyNineToSix", "199", "6", 1024 },
};

class ExtendedSumTest : public ::testing::TestWithParam<ExtendedSumRow>
{
};

TEST_P(ExtendedSumTest, StartPixelKeepsTheBitsThatDoubleWouldRoundAway)
{
    const ExtendedSumRow &row = GetParam();
    const CurveState state = StateFor(row.d, row.r);
    const long double start = static_cast<long double>(state.pointDistance) + 30.0L;
    ASSERT_LT(start, row.startOffset + 1.0L);
    ASSERT_EQ(state.pointDistance + 30.0, row.startOffset + 1.0); // what double would give
    EXPECT_EQ(CurvePoint(state, 0, cx, cy), (PixelPoint { cx + row.startOffset, cy }));
}

INSTANTIATE_TEST_SUITE_P(Ratios, ExtendedSumTest, ::testing::ValuesIn(extendedSumRows),
    [](const auto &row) { return std::string(row.param.name); });

TEST(CurvePointTest, BeforeTheFirstOkEveryAngleGivesTheCentre)
{
    const CurveState state;
    for (double t : angles)
        EXPECT_EQ(CurvePoint(state, t, cx, cy), (PixelPoint { cx, cy })) << "t = " << t;
}

// Offsets are truncated toward zero, never rounded or floored.
struct TruncationCase
{
    const char *name;
    long double offset;
    std::int32_t expected;
};
const TruncationCase truncationCases[] = {
    { "JustBelowSixty", 59.9999998L, 59 },
    { "NegativeFraction", -14.989L, -14 },
    { "NegativeZero", -0.0L, 0 },
    { "NegativeWhole", -92.0L, -92 },
    { "AtTheClamp", 1073741824.0L, MaxPixelOffset },
    { "BeyondTheClamp", 6.4424509440e10L, MaxPixelOffset },
    { "FarNegative", -6.4424509440e10L, -MaxPixelOffset },
    { "JustInsideTheClamp", 1073741823.9L, 1073741823 },
};

class TruncateOffsetTest : public ::testing::TestWithParam<TruncationCase>
{
};

TEST_P(TruncateOffsetTest, TruncatesTowardZeroAndClamps)
{
    EXPECT_EQ(TruncateOffset(GetParam().offset), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, TruncateOffsetTest, ::testing::ValuesIn(truncationCases),
    [](const auto &row) { return std::string(row.param.name); });

// The processor's own sine and cosine must give the pixels that the library's
// correctly rounded ones give, at every angle of the curve, for ratios near and far.
// On x86 this holds the x87's FSINCOS to the library's sinl and cosl; other
// processors use the library's functions on both sides.
TEST(CurvePointTest, AgreesWithTheLibrarySineAndCosineAtEveryAngle)
{
    constexpr long double p = 3.141592654L;
    const std::pair<const char *, const char *> ratios[] = { { "0", "1" }, { "1", "1" },
        { "-1", "1" }, { "2", "1" }, { "1", "3" }, { "-3", "2" }, { "-41", "10" }, { "7", "-13" },
        { "1000", "1" }, { "-123456", "7" }, { "2147483647", "1000" } };
    for (const auto &[d, r] : ratios) {
        const CurveState state = StateFor(d, r);
        for (int t = 0; t <= 360; ++t) {
            const long double a = (p * t) / 180;
            const long double f = ((static_cast<long double>(state.baseRadius) * t) * p) / 180;
            const long double u = static_cast<long double>(state.pointDistance) + state.baseRadius;
            const long double y = sinl(a) * u - cosl(a) * f;
            const long double x = cosl(a) * u + sinl(a) * f;
            const PixelPoint expected { cx + TruncateOffset(x), cy - TruncateOffset(y) };
            ASSERT_EQ(CurvePoint(state, t, cx, cy), expected) << d << " : " << r << " at " << t;
        }
    }
}

// The extreme ratios the parser admits give offsets far beyond 32 bits; every
// angle must still give a point whose coordinates leave room for later sums.
TEST(CurvePointTest, ExtremeRatiosStayWithinTheClamp)
{
    for (const auto &[d, r] : { std::pair { "2147483647", "1" }, std::pair { "-2147483648", "1" },
             std::pair { "1", "-2147483648" } }) {
        const CurveState state = StateFor(d, r);
        for (int t = 0; t <= 360; ++t) {
            const PixelPoint p = CurvePoint(state, t, cx, cy);
            EXPECT_LE(std::abs(std::int64_t { p.x } - cx), MaxPixelOffset);
            EXPECT_LE(std::abs(std::int64_t { p.y } - cy), MaxPixelOffset);
        }
    }
    EXPECT_EQ(CurvePoint(StateFor("2147483647", "1"), 0, cx, cy).x, cx + MaxPixelOffset);
    EXPECT_EQ(CurvePoint(StateFor("-2147483648", "1"), 0, cx, cy).x, cx - MaxPixelOffset);
}

} // namespace
} // namespace rozvinka
