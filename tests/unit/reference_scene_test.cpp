// SPDX-License-Identifier: MIT
#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace rozvinka {
namespace {

using rozvinka::PrintTo; // table rows print as their names

using testing::BoundsOf;

constexpr int W = 561;
constexpr int H = 577;

Picture SceneFor(std::string_view d, std::string_view r)
{
    CurveState state;
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A rejected ratio
    // is thus reported, but the scene is still drawn from the state as it is.
    EXPECT_EQ(AcceptParameters(state, d, r), ParameterOutcome::Accepted);
    Picture picture(W, H);
    DrawReferenceScene(picture, state);
    return picture;
}

// Half-open like PixelRect itself: the right column and the bottom row are outside.
bool Inside(int x, int y, PixelRect box)
{
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

TEST(ReferenceSceneTest, OneToOneMatchesThePixelTable)
{
    const Picture picture = SceneFor("1", "1");
    // The centre is (561 / 2, 577 / 2) = (280, 288) and the radius 30. The rolling line stands at
    // 280 + 30 + 30 = 340, the last 30 being d at the scale of r.
    const PixelRect circle { 250, 258, 310, 318 };
    const PixelRect horizontalAxis { 11, 288, 552, 289 };
    const PixelRect verticalAxis { 280, 11, 281, 568 };
    const PixelRect rollingLine { 340, 51, 341, 528 };
    const PixelRect marker { 337, 285, 342, 291 };

    // Nothing is drawn outside the five items.
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool isDrawn = Inside(x, y, circle) || Inside(x, y, horizontalAxis)
                || Inside(x, y, verticalAxis) || Inside(x, y, rollingLine) || Inside(x, y, marker);
            if (!isDrawn) {
                ASSERT_EQ(picture.pixel(x, y), White) << x << ", " << y;
            }
        }
    }

    // The circle touches every side of its box; its inside is white.
    EXPECT_EQ(BoundsOf(picture, Red), circle);
    EXPECT_EQ(picture.pixel(270, 300), White);

    // The axes, drawn after the circle, run through it from end to end.
    for (int x = 11; x <= 551; ++x) {
        // The marker is drawn after the axis and hides it in columns 337 to 341.
        if (!Inside(x, 288, marker)) {
            EXPECT_EQ(picture.pixel(x, 288), Yellow) << x;
        }
    }
    for (int y = 11; y <= 567; ++y)
        EXPECT_EQ(picture.pixel(280, y), Yellow) << y;

    // The rolling line, rows 527 up to 51, under the marker where they meet.
    for (int y = 51; y <= 527; ++y) {
        if (!Inside(340, y, marker)) {
            EXPECT_EQ(picture.pixel(340, y), Blue) << y;
        }
    }

    // The marker covers columns 337 to 341 and rows 285 to 290, and its white
    // inside covers the line and the axis.
    int blueInMarker = 0;
    // The scan reaches two pixels past the marker on each side to catch stray blue. Column 340 is
    // left out, since the rolling line is blue there above and below the marker.
    for (int y = 283; y <= 292; ++y)
        for (int x = 335; x <= 343; ++x)
            if (x != 340 && picture.pixel(x, y) == Blue) {
                EXPECT_TRUE(Inside(x, y, marker)) << x << ", " << y;
                ++blueInMarker;
            }
    // Without any blue found, the loop above would pass on a missing marker.
    EXPECT_GT(blueInMarker, 0);
    for (int y = 285; y <= 290; ++y) {
        bool rowHasOutline = false;
        for (int x = 337; x <= 341; ++x)
            rowHasOutline = rowHasOutline || picture.pixel(x, y) == Blue;
        EXPECT_TRUE(rowHasOutline) << y;
    }
    EXPECT_EQ(picture.pixel(337, 288), Blue);
    EXPECT_EQ(picture.pixel(341, 288), Blue);
    EXPECT_EQ(picture.pixel(339, 288), White);
    EXPECT_EQ(picture.pixel(340, 288), White);
}

TEST(ReferenceSceneTest, LeavesTheFreeEdgesAndThePenAsTheyShouldBe)
{
    CurveState state;
    AcceptParameters(state, "1", "1");
    Picture picture(W, H);
    DrawReferenceScene(picture, state);
    // The pixels just beyond both ends of each line. The axes end at 552 and 568 and the rolling
    // line starts at 50 or ends at 528 without painting those points.
    EXPECT_EQ(picture.pixel(10, 288), White);
    EXPECT_EQ(picture.pixel(552, 288), White);
    EXPECT_EQ(picture.pixel(280, 10), White);
    EXPECT_EQ(picture.pixel(280, 568), White);
    EXPECT_EQ(picture.pixel(340, 50), White);
    EXPECT_EQ(picture.pixel(340, 528), White);
    EXPECT_EQ(picture.currentPenColor(), Blue);
    EXPECT_EQ(picture.currentPenWidth(), 1);
    EXPECT_EQ(picture.currentBrushColor(), White);
}

struct StartColumnCase
{
    const char *name;
    const char *d;
    const char *r;
    int column; // -1: off the picture
};

// The column is 310 + 30 * d / r: 1 : 3 gives 320, 2 : 1 gives 370, and 10 : 1 gives 610, past the
// last column, 560. For -41 : 10 exact arithmetic gives 187; the expected 188 fits an offset from
// the centre that falls just short of -93 in floating point and is cut towards zero. The 32-bit
// extremes, times 30, must stay off the picture instead of wrapping into it.
const StartColumnCase startColumns[] = {
    { "ZeroToOne", "0", "1", 310 },
    { "OneToThree", "1", "3", 320 },
    { "OneToOne", "1", "1", 340 },
    { "TwoToOne", "2", "1", 370 },
    { "MinusOneToOneOnTheVerticalAxis", "-1", "1", 280 },
    { "MinusFortyOneToTenTruncated", "-41", "10", 188 },
    { "TenToOneBeyondTheRightEdge", "10", "1", -1 },
    { "MinusTwentyToOneBeyondTheLeftEdge", "-20", "1", -1 },
    { "Int32MaxToOne", "2147483647", "1", -1 },
    { "Int32MinToOne", "-2147483648", "1", -1 },
};

class StartColumnTest : public ::testing::TestWithParam<StartColumnCase>
{
};

TEST_P(StartColumnTest, RollingLineStandsInTheStartColumn)
{
    const Picture picture = SceneFor(GetParam().d, GetParam().r);
    const PixelRect blue = BoundsOf(picture, Blue);
    if (GetParam().column < 0) {
        // No blue at all means that the marker is off the picture along with the line.
        EXPECT_TRUE(blue.isEmpty());
        return;
    }
    EXPECT_EQ(blue.top, 51);
    EXPECT_EQ(blue.bottom, 528);
    // The sampled rows, 51, 104 and so on to 475, step over the marker at rows 285 to 290, whose
    // white inside hides the line.
    for (int y = 51; y <= 527; y += 53)
        EXPECT_EQ(picture.pixel(GetParam().column, y), Blue) << y;
    // Only the marker reaches beside the line: three columns left, one right.
    EXPECT_EQ(blue.left, GetParam().column - 3);
    // The bound is exclusive: for 1 : 1 the blue runs from column 337 to 341, so right is 342.
    EXPECT_EQ(blue.right, GetParam().column + 2);
}

INSTANTIATE_TEST_SUITE_P(Ratios, StartColumnTest, ::testing::ValuesIn(startColumns),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ReferenceSceneTest, SecondOkKeepsTheFirstRollingLine)
{
    CurveState state;
    Picture picture(W, H);
    AcceptParameters(state, "1", "1");
    DrawReferenceScene(picture, state);
    // The second ratio replaces the first in the state, but drawing a scene does not wipe the
    // picture, so the old blue has to survive.
    AcceptParameters(state, "2", "1");
    DrawReferenceScene(picture, state);
    EXPECT_EQ(picture.pixel(340, 100), Blue);
    EXPECT_EQ(picture.pixel(370, 100), Blue);
    // Both markers too, off the row that the second scene's axis repaints.
    EXPECT_EQ(picture.pixel(337, 286), Blue);
    EXPECT_EQ(picture.pixel(367, 286), Blue);
}

} // namespace
} // namespace rozvinka
