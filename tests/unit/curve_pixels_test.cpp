// SPDX-License-Identifier: MIT
// Whole curves, pixel for pixel, as the x86 build draws them. There the
// curve is computed in the x87's 80-bit extended format with its FSINCOS;
// other processors use their own long double and the library's sinl and
// cosl (on arm64 a 128-bit quad), and must come to the same pixels. Each row
// is a hash of every point from 0 to 360 degrees, recorded from the x86
// build; the last row sweeps many ratios at once.
#include "commands/parameter_entry.h"
#include "model/curve_point.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

constexpr std::int32_t cx = 280; // centre of the 561 x 577 image area
constexpr std::int32_t cy = 288;

// FNV-1a over the coordinates, low byte first.
class PixelHash
{
public:
    void add(std::int32_t value)
    {
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i, bits >>= 8) {
            m_hash ^= bits & 0xFF;
            m_hash *= 0x100000001B3;
        }
    }
    void addCurve(std::string_view d, std::string_view r)
    {
        CurveState state;
        ASSERT_EQ(AcceptParameters(state, d, r), ParameterOutcome::Accepted) << d << " : " << r;
        for (int t = 0; t <= 360; ++t) {
            const PixelPoint point = CurvePoint(state, t, cx, cy);
            add(point.x);
            add(point.y);
        }
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325;
};

struct CurveRow
{
    const char *name;
    const char *d;
    const char *r;
    std::uint64_t hash;
};

const CurveRow curveRows[] = {
    { "OneToOne", "1", "1", 0xA7FC30E95B54AACB },
    { "ZeroToOne", "0", "1", 0x0872995881889A9C },
    { "MinusThreeToTwo", "-3", "2", 0xCE5B5162F1912C70 },
    { "MinusFortyOneToTen", "-41", "10", 0xD144E1BA9FCCF576 },
    { "SevenToMinusThirteen", "7", "-13", 0x2A2827114847E47B },
    // The ratios whose start pixel needs the extended format's sums.
    { "FortyOneToTen", "41", "10", 0x5EB54BAE9116F5AD },
    { "EightyTwoToTwenty", "82", "20", 0x5EB54BAE9116F5AD },
    { "FortyNineToThree", "49", "3", 0xD5EC07B200D89849 },
    { "HundredOneToThree", "101", "3", 0xC32F2FEC944D0F4B },
    { "HundredNinetyNineToSix", "199", "6", 0x77CA7215DF6B913A },
    // Far outside the picture, clamped.
    { "Int32MaxToOne", "2147483647", "1", 0x0C4E7F19961CB201 },
    { "OneToInt32Min", "1", "-2147483648", 0x83C59B3362912BEA },
    { "MinusHundredTwentyThreeThousandToSeven", "-123456", "7", 0x396B977161A40B8B },
};

class CurvePixelsTest : public ::testing::TestWithParam<CurveRow>
{
};

TEST_P(CurvePixelsTest, AreThoseOfTheX86Build)
{
    const CurveRow &row = GetParam();
    PixelHash hash;
    hash.addCurve(row.d, row.r);
    EXPECT_EQ(hash.value(), row.hash) << std::hex << hash.value();
}

INSTANTIATE_TEST_SUITE_P(Ratios, CurvePixelsTest, ::testing::ValuesIn(curveRows),
    [](const auto &row) { return std::string(row.param.name); });

// d from -300 to 300 in steps of 7, r = 1, 2, 3, 6, 7, 10, 60.
TEST(CurvePixelsTest, SweepIsThatOfTheX86Build)
{
    PixelHash hash;
    for (int d = -300; d <= 300; d += 7)
        for (int r : { 1, 2, 3, 6, 7, 10, 60 })
            hash.addCurve(std::to_string(d), std::to_string(r));
    EXPECT_EQ(hash.value(), 0xD2001E47B58074D1u) << std::hex << hash.value();
}

} // namespace
} // namespace rozvinka
