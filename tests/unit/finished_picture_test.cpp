// SPDX-License-Identifier: MIT
// Whole finished pictures, pixel for pixel, as the x86-64 Linux build draws
// them: every build (arm64, Windows under Wine) must come to the same. The
// Windows program's end-to-end test compares its screen with these pictures.
#include "finished_picture.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

struct PictureRow
{
    const char *name;
    const char *d;
    const char *r;
    std::uint64_t hash;
};

class FinishedPictureTest : public ::testing::TestWithParam<PictureRow>
{
};

TEST_P(FinishedPictureTest, IsThatOfTheLinuxBuild)
{
    const PictureRow &row = GetParam();
    const auto picture = testing::FinishedPicture(row.d, row.r);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(testing::PictureHash(*picture), row.hash)
        << std::hex << testing::PictureHash(*picture);
}

INSTANTIATE_TEST_SUITE_P(Ratios, FinishedPictureTest,
    ::testing::Values(PictureRow { "OneToOne", "1", "1", 0xe699845b6fbc6b0f },
        PictureRow { "PlainCurve", "0", "1", 0xd2a79e3e83e6939f },
        PictureRow { "MinusOneToOne", "-1", "1", 0x4b0082d82dd6757a },
        PictureRow { "TwoToOne", "2", "1", 0x748a6308a2ac500a },
        PictureRow { "OneToThree", "1", "3", 0xfd8caf9487217edf },
        PictureRow { "MinusThreeToTwo", "-3", "2", 0x2764f90e109e9817 },
        PictureRow { "MinusFortyOneToTen", "-41", "10", 0x27e65cdaa67c2229 },
        PictureRow { "LineOffThePicture", "10", "1", 0x43c28baaf86c2d62 }),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rozvinka
