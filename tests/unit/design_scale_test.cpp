// SPDX-License-Identifier: MIT
#include "shell/design_scale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rozvinka {
namespace {

struct ScaleRow
{
    const char *name;
    int dotsPerInch;
    // The image area's design width, 561, as laid out at that density.
    int imageWidth;
};

const ScaleRow scaleRows[] = {
    // The window font rounds to 11 px up to 100 dpi: nothing scales.
    { "At96", 96, 561 },
    { "At100", 100, 561 },
    // 101 dpi: font 12 px, text 14: 14 / 13.
    { "At101", 101, 604 },
    { "At120", 120, 690 }, // 561 * 16 / 13
    { "At144", 144, 863 }, // 561 * 20 / 13
    { "At192", 192, 1122 },
    { "At72", 72, 388 }, // font 8, text 9
    // A screen that reports no density is taken to be at the design's.
    { "NoDensity", 0, 561 },
};

void PrintTo(const ScaleRow &row, std::ostream *out) { *out << row.name; }

class DesignScaleTest : public ::testing::TestWithParam<ScaleRow>
{
};

TEST_P(DesignScaleTest, ScalesByTheTextHeight)
{
    const ScaleRow &row = GetParam();
    const DesignScale scale(row.dotsPerInch);
    EXPECT_EQ(scale(561), row.imageWidth);
    EXPECT_EQ(scale.isIdentity(), row.imageWidth == 561);
}

INSTANTIATE_TEST_SUITE_P(Densities, DesignScaleTest, ::testing::ValuesIn(scaleRows),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rozvinka
